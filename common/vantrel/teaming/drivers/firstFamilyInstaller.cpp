/*
 * Installs and removes the driver by running mvvt.exe from the installation directory, with "-i"
 * or "-u", and learns the outcome from driver queries and, for an install, the install log. An
 * install copies the package there, runs the installer, polls for the expected version and lets
 * the log overrule a success. A removal polls until the driver is gone and then deletes the copied
 * files and the log. It works with the mvvt.exe that lies in that directory, so the copy has to
 * stay there for as long as the driver does.
 */
#include "vantrel/teaming/drivers/firstFamilyInstaller.h"

#include "core/ossimpl.h"
#include "os/files.h"
#include "os/folders.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/installLog.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/driverFlow.h"
#include "vantrel/teaming/drivers/packageFiles.h"
#include "vantrel/teaming/drivers/packages.h"

namespace {

constexpr std::string_view kInstaller = "mvvt.exe";
constexpr std::string_view kFilePrefix = "mvvt";
// Serves messages and traces only; the files themselves are found by kFilePrefix.
constexpr std::string_view kFilePattern = "mvvt*.*";
constexpr int kInstallSeconds = 6;
constexpr int kUninstallSeconds = 31;
// If the installer runs both times and the driver stays, the waits alone add up to 2 x 31 = 62
// seconds.
constexpr int kUninstallAttempts = 2;

constexpr Format kUnableToCopy = "Unable to copy file %s to %s\n";

std::string installedFile(std::string_view name)
{
    return findInFolder(get_vantrel_path(), name);
}

bool copyIntoInstallation(const std::string& packageFolder, std::string_view name)
{
    const std::string from = findInFolder(packageFolder, name);
    const std::string to = installedFile(name);
    const bool copied = copyPackageFile(from, to);
    // Both outcomes are logged. Neither wording contains "ERROR", the word that judgedByLog looks
    // for, so a failed copy counts through the returned value.
    appendToInstallLog(formatText(copied ? Format{"Successfully copied file %s to %s\n"} : kUnableToCopy, from, to));
    return copied;
}

bool copyInstaller(const std::string& packageFolder)
{
    // Only a file that was copied is made executable; a failure of either step is reported as a
    // failed copy.
    if (copyIntoInstallation(packageFolder, kInstaller) && os::makeExecutable(installedFile(kInstaller)))
        return true;
    printError(kUnableToCopy, findInFolder(packageFolder, kInstaller), installedFile(kInstaller));
    return false;
}

bool copyDriverFiles(const std::string& packageFolder)
{
    const std::vector<std::string> names = namesInFolder(packageFolder, kFilePrefix);
    // A package folder without a matching file counts as a failure, which the loop alone would not
    // notice.
    bool copied = !names.empty();
    for (const std::string& name : names)
        if (!equalsIgnoreCase(name, kInstaller))
            copied &= copyIntoInstallation(packageFolder, name);
    if (!copied)
        printError(kUnableToCopy, os::joinPath(packageFolder, kFilePattern), get_vantrel_path());
    return copied;
}

Status checkInstalledVersion(const std::optional<DriverVersion>& installed, const DriverVersion& expected)
{
    if (!installed) {
        trace("Failed to install the driver. Please try again or use a different method.\n");
        return kFailed;
    }
    // Only equality passes: a newer installed version fails just as an older one does. The reason
    // is merely traced; the user hears of the failure from reportInstall.
    if (vtdriver_compare_versions(expected, *installed) == 0)
        return CLI_ERR_NONE;
    trace(
        "Failed to install the driver version: %s. Installed version: %s Please try again or use a different method.\n",
        vtdriver_version_to_text(expected), vtdriver_version_to_text(*installed));
    return kFailed;
}

// The installer tells of its errors and of a reboot that it needs only in the log, which takes its output.
SetupResult judgedByLog(Status status)
{
    const std::optional<InstallLog> log = vtdriver_check_install_log();
    // Without a log the status stands as it came, and no reboot is assumed.
    if (!log)
        return {.status = status};
    // The log can turn a success into a failure but not the reverse. A wish for a reboot is noted
    // in either case.
    if (log->reportsError()) {
        log->show();
        status = kFailed;
    }
    if (log->asksForReboot())
        print(kRebootAfterInstall);
    return {.status = status, .rebootRequired = log->asksForReboot()};
}

// The defaults describe an installer that did not run. `ran` decides whether the log is worth
// reading, `status` whether the driver is in place.
struct InstallerRun {
    bool ran = false;
    Status status = kFailed;
};

InstallerRun copyAndRun(const std::string& packageFolder, const DriverVersion& expected)
{
    const bool installerCopied = copyInstaller(packageFolder);
    const bool filesCopied = copyDriverFiles(packageFolder);
    OSSSleep(1);
    // A failed copy does not prevent the run, which takes whatever mvvt.exe is in the installation
    // directory.
    if (runInstaller(installerCommand(installedFile(kInstaller), {"-i"}), TraceLevel::Error) != CLI_ERR_NONE)
        return {};
    // An incomplete copy keeps the default kFailed whatever the installer achieved, but `ran` lets
    // its log be read.
    if (!installerCopied || !filesCopied)
        return {.ran = true};

    // A query that fails tells no version, and the wait goes on.
    std::optional<DriverVersion> installed;
    // The result of the wait is not needed, since `installed` tells the same: still empty after 6
    // looks, it makes checkInstalledVersion fail.
    pollEachSecond(kInstallSeconds, [&] {
        const Answered<std::optional<DriverVersion>> answer = vtdriver_get_installed_vtdriver_version();
        installed = answer.answered() ? *answer : std::nullopt;
        return installed.has_value();
    });
    return {.ran = true, .status = checkInstalledVersion(installed, expected)};
}

// Traced as the command that would do the same. Answers the number of failures, 0 or 1.
int deleteFiles(const std::string& pattern, std::span<const std::string> paths)
{
    // This text is only traced; the files are removed one by one below, and each is tried even
    // after a failure.
    const std::string command = formatText("del \"%s\"", pattern);
    trace("About to execute: %s\n", command);
    bool deleted = true;
    for (const std::string& path : paths)
        deleted &= os::removeFile(path);
    if (deleted)
        return 0;
    trace("sysRet=%lld\n", 1);
    trace(kUnableToExecute, command);
    return 1;
}

int deletePackageCopy()
{
    int errors = 0;
    // Either INF file marks a package copy. Without one the mvvt files stay; with one they all go,
    // the installer included.
    if (os::pathExists(installedFile(kFirstFamilyInf)) || os::pathExists(installedFile("mvvtidp.inf"))) {
        std::vector<std::string> paths;
        for (const std::string& name : namesInFolder(get_vantrel_path(), kFilePrefix))
            paths.push_back(installedPath(name));
        errors += deleteFiles(installedPath(kFilePattern), paths);
    }
    if (const std::string log = installLogPath(); os::pathExists(log))
        errors += deleteFiles(log, {&log, 1});
    return errors;
}

// Whether the installer took the driver away, and the number of failures, among them those of the clean-up after it.
struct Removal {
    bool driverGone = false;
    int errors = 0;
};

// Only a query that answered tells that the driver is gone.
bool driverGone()
{
    const Answered<std::optional<DriverVersion>> installed = vtdriver_get_installed_vtdriver_version();
    // A failed query gives false, so pollEachSecond keeps looking instead of taking it for
    // success.
    return installed.answered() && !*installed;
}

Removal uninstall()
{
    const os::Command command = installerCommand(installedFile(kInstaller), {"-u"});
    Status ran = CLI_ERR_NONE;
    for (int attempt = 0; attempt < kUninstallAttempts; ++attempt) {
        ran = runInstaller(command, TraceLevel::Debug);
        // An installer that could not run changed nothing that is worth waiting for, so the next
        // attempt follows at once.
        if (ran != CLI_ERR_NONE)
            continue;
        if (pollEachSecond(kUninstallSeconds, driverGone))
            return {.driverGone = true, .errors = deletePackageCopy()};
        trace(kStillInstalled);
    }
    trace("sysRet=%lld\n", ran);
    trace(kUnableToExecute, os::commandLine(command));
    // The last attempt decides: 2 if it ran and the driver stayed, 1 if it could not run. A first
    // attempt that timed out and a second that did not start give 1.
    return {.errors = ran == CLI_ERR_NONE ? 2 : 1};
}

} // namespace

SetupResult vtdriver_install_new_vtdriver(const std::string& packageFolder, const DriverVersion& expected)
{
    // Where the query cannot tell, the installer runs, and the version that a query then answers judges it.
    if (const Answered<bool> present = vtdriver_isVTDriverInstalled(false); present.answered() && *present) {
        // Nothing is copied or run over a driver that is present. It passes only with the expected
        // version, which is how an update notices that its removal did not work.
        trace("The driver is present already.\n");
        nutils_set_console_title();
        const Answered<std::optional<DriverVersion>> installed = vtdriver_get_installed_vtdriver_version();
        return {.status = checkInstalledVersion(installed.answered() ? *installed : std::nullopt, expected)};
    }
    trace("Did not find file CNA_MVVT_FILE");
    log_install_date_time();
    print("Installing VLAN and Teaming drivers ... ");
    const InstallerRun run = copyAndRun(packageFolder, expected);
    concludeInstallerRun();
    // If the installer did not run, the log cannot speak of this install, so it is not consulted.
    const SetupResult result = run.ran ? judgedByLog(run.status) : SetupResult{.status = run.status};
    if (result.status == CLI_ERR_NONE)
        trace("Successfully pre-installed files\n");
    return result;
}

Status vtdriver_uninstall_vtdriver()
{
    const Removal removal = uninstall();
    // Files of the package that could not be deleted leave the removal made.
    if (removal.errors != 0)
        trace("Ignoring return code rc=%lld for vtdriver uninstall (%s).\n", removal.errors,
              cliret_getDescription(removal.errors));
    // Only the driver's state counts. If it is gone but the log could not be deleted, `errors` is
    // 1 and the result is still CLI_ERR_NONE.
    return removal.driverGone ? CLI_ERR_NONE : kFailed;
}
