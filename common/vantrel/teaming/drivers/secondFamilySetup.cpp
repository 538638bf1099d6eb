#include "vantrel/teaming/drivers/secondFamilySetup.h"

#include "core/ossimpl.h"
#include "os/files.h"
#include "os/time.h"
#include "vantrel/adapter/discovery.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/installLog.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/driverFlow.h"
#include "vantrel/teaming/drivers/oldInfFiles.h"
#include "vantrel/teaming/drivers/packages.h"

namespace {

constexpr int kStateChangeSeconds = 30;
constexpr std::chrono::milliseconds kSettleTime{5000};

constexpr Format kUninstalled = "Successfully uninstalled IM drivers.\n";

constexpr Format kRebootAfterUninstall = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                                         "!!!                                                               !!!\n"
                                         "!!! System reboot is required to complete protocol uninstallation !!!\n"
                                         "!!!                                                               !!!\n"
                                         "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n";

void vtdriver_sleep_millis()
{
    trace("Sleeping %lld millis ... ", kSettleTime.count());
    os::sleep(kSettleTime);
    trace(" awaken now.\n");
}

// True when a query answers that the driver is, or comes to be, in that state.
bool vtdriver_IM_wait_for_state(bool loaded)
{
    return pollEachSecond(kStateChangeSeconds, [loaded] {
        const Answered<bool> state = vtdriver_IM_isVTDriverLoaded();
        if (!state.answered() || *state != loaded)
            return false;
        trace(loaded ? Format{"*** INSTALLED ***    Installed for condition: checkingInstallation \n"}
                     : Format{"*** UN-INSTALLED ***  for condition: !checkingInstallation \n"});
        return true;
    });
}

os::Command installCommand()
{
    return installerCommand(secondFamilySetupTool(), {"-I", secondFamilyPackage().folder});
}

bool vtdriver_IM_install_new_vtdriver()
{
    trace("In vtdriver_IM_install_new_vtdriver");
    const os::Command command = installCommand();
    if (!os::pathExists(command.program))
        return false;
    log_install_date_time();
    print("Installing NIC/IM VLAN and Teaming drivers ... ");

    const bool ran = runInstaller(command, TraceLevel::Error) == CLI_ERR_NONE;
    const bool loaded = ran && vtdriver_IM_wait_for_state(true);
    if (loaded)
        vtdriver_remove_old_oem_infs();
    else if (ran)
        printError("Failed to install the NIC/IM vt driver. Please try again or use a different method.\n");
    concludeInstallerRun(loaded);
    if (loaded)
        trace("Successfully exectuted IM installation\n");
    return loaded;
}

SetupResult uninstallWithAdaptersUnloaded()
{
    const os::Command command = installerCommand(secondFamilySetupTool(), {"-t", "-u", secondFamilyPackage().folder});
    if (const Status status = nicadapter_unloadAdapters(); status != CLI_ERR_NONE)
        printError("Unloading adapters before IM driver uninstall failed with rc=%lld\n", status);
    vtdriver_sleep_millis();
    const Status ran = runInstaller(command, TraceLevel::Debug);
    vtdriver_sleep_millis();
    const Refreshed reloaded = nicadapter_refresh();

    if (ran != CLI_ERR_NONE)
        return {.status = kFailed};
    // Whether the driver went is asked of the library, whatever the reload could read. A reload that failed is told
    // at the end, so that an update still installs the driver that the host has just lost.
    const bool gone = vtdriver_IM_wait_for_state(false);
    trace(gone ? kUninstalled : kStillInstalled);
    if (!gone)
        return {.status = firstFailure(reloaded.status, kFailed)};
    return {.status = CLI_ERR_NONE, .readBack = firstFailure(reloaded.status, reloaded.readBack)};
}

} // namespace

Status requireSetupTool()
{
    const std::string tool = secondFamilySetupTool();
    if (os::pathExists(tool))
        return CLI_ERR_NONE;
    printError("Unable to find %s\n", tool);
    return kFailed;
}

SetupResult installSecondFamily()
{
    const bool installed = vtdriver_IM_install_new_vtdriver() && vtdriver_IM_wait_for_state(true);
    SetupResult result{.status = installed ? CLI_ERR_NONE : kFailed};

    trace("About to check content of log file ...\n");
    vtdriver_sleep_millis();
    const std::optional<InstallLog> log = vtdriver_check_install_log();
    trace("rc_check = %lld\n", log ? CLI_ERR_NONE : kFailed);
    if (!log)
        return result;

    const Answered<bool> loaded = vtdriver_IM_isVTDriverLoaded();
    if (!loaded.answered() || !*loaded || log->reportsError()) {
        log->show();
        result.status = kFailed;
    }
    result.rebootRequired = log->asksForReboot();
    if (result.rebootRequired)
        print(kRebootAfterInstall);
    return result;
}

SetupResult vtdriver_IM_uninstall_vtdriver()
{
    const Answered<bool> loaded = vtdriver_IM_isVTDriverLoaded();
    const bool wasLoaded = loaded.answered() && *loaded;
    trace("In vtdriver_IM_uninstall_vtdriver");
    log_install_date_time();
    print("Uninstalling IM VLAN and Teaming drivers ... ");

    const SetupResult removal = uninstallWithAdaptersUnloaded();
    const Status status = removal.status;
    concludeInstallerRun();
    if (status == CLI_ERR_NONE) {
        trace(kUninstalled);
        trace("Successfully uninstalled IM driver\n");
    }

    const InstallLog log = vtdriver_check_install_log().value_or(InstallLog{});
    if (wasLoaded && log.reportsError())
        log.show();
    if (log.asksForReboot())
        print(kRebootAfterUninstall);
    return {.status = status, .rebootRequired = log.asksForReboot(), .readBack = removal.readBack};
}

Status vtdriver_IM_test_install_new_vtdriver()
{
    constexpr Format kRule = "========================================\n";

    const os::Command command = installCommand();
    if (!os::pathExists(command.program))
        return kFailed;
    log_install_date_time();
    print("Testing installation of NIC/IM VLAN and Teaming drivers ... ");
    print(kRule);
    print("x64       = %lld\n", 1);
    print("os2008    = %lld\n", nutils_isWindows6xOrLater() ? 1 : 0);
    print("os2008R2  = %lld\n", nutils_isWindows2008R2() ? 1 : 0);
    print("TEST: %s in dir: %s\n", formatText("\"%s\" -I \"%s\"", command.program, command.arguments.back()),
          command.workingDirectory);
    print(kRule);
    return CLI_ERR_NONE;
}
