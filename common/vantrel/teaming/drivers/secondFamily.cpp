#include "vantrel/teaming/drivers/secondFamily.h"

#include "core/modes.h"
#include "core/scoped.h"
#include "framework/menuInput.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/driverFlow.h"
#include "vantrel/teaming/drivers/packages.h"
#include "vantrel/teaming/drivers/secondFamilySetup.h"
#include "vantrel/teaming/savedState.h"
#include "vantrel/teaming/savedStateCoverage.h"
#include "vantrel/teaming/teamTable.h"

namespace {

Status reloadTeamsAndVlans()
{
    if (const Status status = rebuildTeamsWhenNested(); status != CLI_ERR_NONE)
        return status;
    return TEAMS_reload_interfaces_and_teams();
}

constexpr DriverFamily kFamily{
    .installedVersion = "Installed IM vt driver version      : %s\n",
    .offeredVersion = "To be installed IM vt driver version: %s\n",
    .updateQuestion = "Proceed with installation/update of IM VLAN/Teaming driver?",
    .aboutToInstall = "About to install IM vt driver: %s\n",
    .stateSaved = "Done with saving Teaming/Vlan current state.\n",
    .nothingToSave = "Skipping the saving of team(s)/VLAN(s) since IM VT driver is not installed.\n",
    .installSucceeded = "Successfully installed IM vt driver: %s\n",
    .installFailed = "Failed to install IM vt driver: %s\n",
    .refreshTables = reloadTeamsAndVlans,
};

DriverUpdate packagedUpdate()
{
    return {kFamily, vtdriver_IM_get_installed_vtdriver_version(), secondFamilyPackage().version};
}

// The teams stay when the tool that would remove the driver is missing.
SetupResult makeRoomFor(const DriverUpdate& update)
{
    Status status = update.replacesADriver() ? requireSetupTool() : CLI_ERR_NONE;
    if (status == CLI_ERR_NONE)
        status = takeDownForUpdate(update);
    if (status != CLI_ERR_NONE || !update.replacesADriver())
        return {.status = status};

    const SetupResult removal = vtdriver_IM_uninstall_vtdriver();
    if (removal.status != CLI_ERR_NONE) {
        printError("Problems with uninstallation of the driver.\n");
        putBackTakenDown(kStateFile);
    }
    if (removal.rebootRequired)
        print("Since reboot is required you need to \"Update VLAN/Teaming Driver\" after the reboot.\n");
    return removal;
}

Status vtdriver_IM_update_vtdriver()
{
    const DriverUpdate update = packagedUpdate();
    if (!confirmUpdate(update))
        return CLI_ERR_NONE;
    if (update.isDowngrade()) {
        printError("Newer version already installed. Cannot downgrade vt driver.\n");
        return kFailed;
    }
    if (const Status status = announceInstall(update); status != CLI_ERR_NONE)
        return status;

    const UnstoppableRun unstoppable;
    const SetupResult removal = makeRoomFor(update);
    if (removal.status != CLI_ERR_NONE)
        return removal.status;
    if (removal.rebootRequired)
        return firstFailure(finishUpdate(true, false), removal.readBack);

    print("About to install the driver.\n");
    const SetupResult install = installSecondFamily();
    if (reportInstall(update, install.status) != CLI_ERR_NONE) {
        if (update.replacesADriver())
            putBackTakenDown(kStateFile);
        return install.status;
    }
    if (install.rebootRequired)
        adviseRestoreAfterReboot();
    return firstFailure(finishUpdate(update.replacesADriver(), !install.rebootRequired), removal.readBack);
}

Status vtdriver_IM_install_update_interactive()
{
    const Answer external = askForExternalSource("Do you want to use external source for VLAN/Teaming (IM) driver?");
    if (external == Answer::Yes) {
        print("This option is not available yet.\n");
        return pauseAfterOutput(kFailed);
    }
    return external == Answer::No ? runUpdate(vtdriver_IM_update_vtdriver) : CLI_ERR_NONE;
}

SetupResult removeTeamsAndDriver()
{
    if (const Status status = requireSetupTool(); status != CLI_ERR_NONE)
        return {.status = status};
    const Answered<bool> loaded = vtdriver_IM_isVTDriverLoaded();
    if (!loaded.answered())
        return {.status = vtdriver_report_unanswered(loaded.failure())};
    if (*loaded) {
        Status status = requireReadableTeaming();
        if (status == CLI_ERR_NONE)
            status = TEAMS_reload_teams(false);
        if (status == CLI_ERR_NONE)
            status = takeDownForRemoval();
        if (status != CLI_ERR_NONE)
            return {.status = status};
        const SetupResult removal = vtdriver_IM_uninstall_vtdriver();
        if (removal.status != CLI_ERR_NONE)
            putBackTakenDown(kStateFileUponUninstall);
        return removal;
    }
    return vtdriver_IM_uninstall_vtdriver();
}

Status vtdriver_IM_uninstall_all()
{
    const ScopedValue nested{no_prompt_mode, true};
    if (packagedUpdate().isDowngrade()) {
        printError("Newer version of vt driver installed. Cannot uninstall newer version.\n");
        return kFailed;
    }
    const UnstoppableRun unstoppable;
    const SetupResult removal = removeTeamsAndDriver();
    if (removal.status != CLI_ERR_NONE) {
        if (removal.status == kTeamsWouldBeLost)
            return removal.status;
        printError("Failed to un-installation IM drivers.\n");
        return kFailed;
    }
    print("Successfull Un-installation of IM drivers.\n");
    tellWhereRemovedTeamsWait();
    return removal.readBack;
}

Status vtdriver_IM_uninstall_interactive()
{
    if (!confirmRemoval())
        return CLI_ERR_NONE;
    const Status status = vtdriver_IM_uninstall_all();
    vtdriver_IM_isVTDriverLoaded(); // brings the library's cached answer up to date
    return status;
}

} // namespace

Status vtdriver_IM_InstallUpdateVTDriverAllAdaptersInteractive()
{
    return driverAction(vtdriver_IM_install_update_interactive);
}

Status vtdriver_IM_UninstallVTDriverAllAdaptersInteractive()
{
    return driverAction(vtdriver_IM_uninstall_interactive);
}
