/*
 * Supplies the steps from which a driver update or removal is put together: asking, saving and
 * removing teams, running an installer, waiting for its effect and restoring. A DriverUpdate
 * carries the family's texts and both versions through an update, while the install log and the
 * saved teaming state pass from step to step as files. An update confirms, announces, takes down,
 * installs, reports and finishes, in that order. Announcing has to precede the take-down, because
 * it is the step that turns away a package without a version while the teams still stand.
 */
#include "vantrel/teaming/drivers/driverFlow.h"

#include "core/modes.h"
#include "core/ossimpl.h"
#include "core/outsideFile.h"
#include "core/scoped.h"
#include "framework/appParamTbl.h"
#include "framework/menuInput.h"
#include "os/files.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/installLog.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/workFolder.h"
#include "vantrel/teaming/savedState.h"

namespace {

void printVersion(Format line, const std::optional<DriverVersion>& version)
{
    print(line, version ? vtdriver_version_to_text(*version) : "Unable to determine.");
}

} // namespace

const Format kRebootAfterInstall = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                                   "!!!                                                             !!!\n"
                                   "!!! System reboot is required to complete protocol installation !!!\n"
                                   "!!! The user needs to restore TEAMs and VLANs manually          !!!\n"
                                   "!!!                                                             !!!\n"
                                   "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n";

namespace {

constexpr std::size_t kMaxLogLineLength = 255;

// A plain, case-sensitive search: "error" in small letters does not count, while "ERROR" inside a
// longer word does.
bool mentions(const InstallLog& log, std::string_view words)
{
    return log.text.find(words) != std::string::npos;
}

} // namespace

bool InstallLog::reportsError() const
{
    return mentions(*this, "ERROR");
}

bool InstallLog::asksForReboot() const
{
    // Any one of the phrases is enough. They have to match the installer's wording exactly, so a
    // changed text there would go unnoticed here.
    return mentions(*this, "System reboot is required") ||
           mentions(*this, "Machine will have to be rebooted to complete uninstall") ||
           mentions(*this, "Machine will have to be rebooted to complete install");
}

void InstallLog::show() const
{
    for (const std::string_view line : splitLines(text, kMaxLogLineLength))
        print("%s> %s", nutils_basename(installLogPath()), line);
}

std::optional<InstallLog> vtdriver_check_install_log()
{
    // The pause comes before the read, so a caller spends this second even when there is no log.
    OSSSleep(1);
    if (std::optional<std::string> text = os::readFile(installLogPath(), kMostDocumentBytes)) {
        // Leaves bare line feeds: "a\r\nb" becomes "a\nb", and no carriage return reaches the
        // console in show().
        std::erase(*text, '\r');
        return InstallLog{*text};
    }
    trace("Unable to open %s\n", installLogPath());
    return std::nullopt;
}

bool DriverUpdate::replacesADriver() const
{
    // Two layers have to hold: the query answered, and its answer contains a version. A failed
    // query therefore gives false here, just as a missing driver does; takeDownForUpdate tells the
    // two apart.
    return installed.answered() && (*installed).has_value();
}

bool DriverUpdate::isDowngrade() const
{
    // The order of the tests guards the double dereference. An offered 7.4 over an installed 7.6
    // gives true; equal versions, or either one missing, give false.
    return replacesADriver() && offered && vtdriver_compare_versions(*offered, **installed) < 0;
}

std::string DriverUpdate::offeredText() const
{
    // Without an offered version a default DriverVersion is put into words, so that the messages
    // of announceInstall and reportInstall still have a text for their %s.
    return vtdriver_version_to_text(offered.value_or(DriverVersion{}));
}

Status driverAction(Status (*dialogue)())
{
    if (CNA_disabled_vlans()) {
        print("Functionality related to Vlan/Teaming is not available.\n");
        return pauseAfterOutput(CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED);
    }
    const Status status = requireAdministrator();
    // The dialogue runs only after the administrator check has passed, and it ends before the
    // pause, since it is evaluated as the argument.
    return pauseAfterOutput(status != CLI_ERR_NONE ? status : dialogue());
}

Answer askForExternalSource(std::string_view question)
{
    return nutils_ProceedQuestion_NO_default_with_Cancel(question);
}

Status runUpdate(Status (*flow)())
{
    // A force option that was set earlier in the session must not carry over into this update.
    if (const Status status = setAndCheckOption(Option::VtDriverForce, "off"); status != CLI_ERR_NONE)
        return status;
    // Has to be a named object: an unnamed temporary would end before flow() starts.
    const ScopedValue nested{no_prompt_mode, true};
    return flow();
}

bool confirmUpdate(const DriverUpdate& update)
{
    printVersion(update.family.installedVersion, *update.installed);
    printVersion(update.family.offeredVersion, update.offered);
    if (nutils_ProceedQuestion(update.family.updateQuestion) != Answer::Yes)
        return false;
    // Equal versions bring only a notice, after the user has agreed; the update goes on, and the
    // same version is installed again.
    if (update.replacesADriver() && update.offered &&
        vtdriver_compare_versions(*update.offered, **update.installed) == 0)
        print("Versions are equal.\n");
    return true;
}

Status announceInstall(const DriverUpdate& update)
{
    print(update.family.aboutToInstall, update.offeredText());
    // The failure goes through reportInstall, so it is both printed and returned as kFailed.
    // Callers rely on this check when they dereference the offered version afterwards.
    return update.offered ? CLI_ERR_NONE : reportInstall(update, kFailed);
}

bool confirmRemoval()
{
    return nutils_ProceedQuestion("Proceed with deleting of VLANs/TEAMS and then deleting of VLAN/Teaming driver?") ==
           Answer::Yes;
}

Status takeDownForUpdate(const DriverUpdate& update)
{
    // A query that failed is no proof of a missing driver, so it ends the update with its own
    // failure. Only an answer without a version counts as nothing to take down, which is a
    // success.
    if (!update.installed.answered())
        return vtdriver_report_unanswered(update.installed.failure());
    if (!*update.installed) {
        print(update.family.nothingToSave);
        print("Skipping removal of team(s)/VLAN(s) since VT driver is not installed.\n");
        return CLI_ERR_NONE;
    }
    return saveAndRemoveTeaming({.saved = update.family.stateSaved, .beforeSaving = update.family.refreshTables});
}

Status takeDownForRemoval()
{
    // The separate file keeps this state apart from the one that updates restore from;
    // finishUpdate looks at both.
    return saveAndRemoveTeaming({.file = kStateFileUponUninstall, .progress = TraceLevel::Debug});
}

// Also what an earlier update took down, when this removal found nothing of its own to take down.
void tellWhereRemovedTeamsWait()
{
    for (const std::string_view file : kWorkingFiles) {
        const std::string saved = installedPath(file);
        if (hasUnrestoredState(saved))
            print("The teams and VLANs that were removed wait in %s: once a VLAN/teaming driver is installed, "
                  "\"-vtrestore %s\" brings them back.\n",
                  saved, saved);
    }
}

Status reportInstall(const DriverUpdate& update, Status status)
{
    // The status comes back unchanged, so a caller can report and test it in one expression.
    if (status == CLI_ERR_NONE)
        print(update.family.installSucceeded, update.offeredText());
    else
        printError(update.family.installFailed, update.offeredText());
    return status;
}

void adviseRestoreAfterReboot()
{
    print("If you wish to restore Vlan/Teaming\n");
    print("Use \"-vtrestore %s\" after reboot.\n", installedPath(kStateFile));
}

Status finishUpdate(bool tookDown, bool mayRestore)
{
    const std::string saved = installedPath(kStateFile);
    // `mayRestore` overrules the rest. With it, an update that found no driver (`tookDown` false)
    // still restores when an earlier run left state waiting in the file.
    const bool restore = mayRestore && (tookDown || hasUnrestoredState(saved));
    Status status = restore ? vtdriver_vtrestore_implementation(saved) : CLI_ERR_NONE;
    // What a removal left waiting comes back with the next driver.
    if (const std::string removed = installedPath(kStateFileUponUninstall); mayRestore && hasUnrestoredState(removed))
        status = firstFailure(status, vtdriver_vtrestore_implementation(removed));
    // The second restore is tried even when the first one failed, and firstFailure keeps the
    // earlier error, so the folder is cleaned only if neither failed. Where nothing was to be
    // restored, the status is CLI_ERR_NONE and the folder is cleaned too.
    if (status == CLI_ERR_NONE)
        cleanWipDir();
    return status;
}

os::Command installerCommand(const std::string& program, const std::vector<std::string>& arguments)
{
    return {.program = program, .arguments = arguments, .workingDirectory = get_vantrel_path()};
}

Status runInstaller(const os::Command& command, TraceLevel failureLevel)
{
    const std::string line = os::commandLine(command);
    trace("About to execute: %s in dir: %s\n", line, command.workingDirectory);
    // A missing program is found out before any start is tried and gets a status of its own.
    const Status status =
        os::pathExists(command.program) ? executeCommand(command, installLogPath()).status : CLI_ERR_CLI_FILE_NOT_FOUND;
    if (status != CLI_ERR_NONE) {
        trace("sysRet=%lld\n", status);
        printAt(failureLevel, kUnableToExecute, line);
    }
    return status;
}

bool pollEachSecond(int seconds, const std::function<bool()>& reached)
{
    int waited = 0;
    for (; waited < seconds; ++waited) {
        trace("Waiting 1 sec loop idx: %lld\n", waited);
        OSSSleep(1);
        // Leaves before the counter moves on, which keeps success on the last look apart from a
        // timeout. With 6 seconds, success on the third look ends with `waited` at 2, on the sixth
        // with 5, and a timeout with 6. With 0 seconds `reached` is not asked, and the result is
        // false.
        if (reached())
            break;
    }
    trace("Out of the loop:  loop idx: %lld\n", waited);
    return waited < seconds;
}

void concludeInstallerRun(bool sayDone)
{
    // The answer is dropped: the call is made so that later questions about the driver meet the
    // state after the installer's run.
    vtdriver_isVTDriverInstalled(true);
    if (sayDone)
        print("Done.\n");
    log_install_date_time();
    nutils_set_console_title();
}
