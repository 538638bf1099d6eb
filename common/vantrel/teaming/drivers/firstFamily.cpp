/*
 * Runs the two menu dialogues of this driver family, install or update and removal, on top of the
 * steps in driverFlow. An install first settles where the package comes from, then confirms, takes
 * the teams down, removes the old driver, installs the new one and restores. A removal confirms,
 * takes down, uninstalls and judges the outcome by a fresh query. The package source travels in
 * Option::VtDriverFile, with `typedSource` recalling whether the dialogue put it there. The teams'
 * state waits in one file for updates and another for removals, from which a failed run puts it
 * back.
 */
#include "vantrel/teaming/drivers/firstFamily.h"

#include "core/modes.h"
#include "core/scoped.h"
#include "framework/appParamTbl.h"
#include "framework/menuInput.h"
#include "os/files.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/driverFlow.h"
#include "vantrel/teaming/drivers/firstFamilyInstaller.h"
#include "vantrel/teaming/drivers/packages.h"
#include "vantrel/teaming/drivers/workFolder.h"
#include "vantrel/teaming/savedState.h"
#include "vantrel/teaming/savedStateCoverage.h"

namespace {

// The initialisers have to stay in the order in which DriverFamily declares its fields.
constexpr DriverFamily kFamily{
    .installedVersion = "Installed vt driver version      : %s\n",
    .offeredVersion = "To be installed vt driver version: %s\n",
    .updateQuestion = "Proceed with installation/update of VLAN/Teaming driver?",
    .aboutToInstall = "About to install vt driver: %s\n",
    .stateSaved = "Done with saving teaming/Vlan current state.\n",
    .nothingToSave = "Skipping the saving of team(s)/VLAN(s) since VT driver is not installed.\n",
    .installSucceeded = "Successfully installed vt driver: %s\n",
    .installFailed = "Failed to install vt driver: %s\n",
    .refreshTables = rebuildTeamsWhenNested,
};

// What the dialogue last put into "-VTDRIVERFILE". Any other value there came from a command line, and stays.
std::optional<std::string> typedSource;

void forgetTypedSource()
{
    // Compares and forgets in one step. If "a.zip" was typed and the option still holds it, the
    // option is cleared; if a command line has since set "b.zip", that stays, and only the record
    // of "a.zip" goes.
    if (optionText(Option::VtDriverFile) == std::exchange(typedSource, std::nullopt))
        clearOption(Option::VtDriverFile);
}

// An empty answer keeps the source that was named before. Without prompts only "-VTDRIVERFILE" can name it.
Status askForSource()
{
    if (!isInteractive()) {
        // An option that is unset and one that is set to an empty text are treated alike: neither
        // names a package.
        if (!optionText(Option::VtDriverFile).value_or("").empty())
            return CLI_ERR_NONE;
        printError("No zip file can be typed here: name the driver package with -VTDRIVERFILE <file>.\n");
        return CLI_ERR_CLI_MISSING_PARAM;
    }
    print("Enter zip file : ");
    const FileNameAnswer typed = menu_readFileName();
    if (typed.tooLong)
        return CLI_ERR_CLI_INVFILE;
    const std::optional<std::string>& answer = typed.name;
    // No name at all is an invalid answer, unlike an empty one, which may fall back on the earlier
    // source below.
    if (!answer)
        return CLI_ERR_CLI_INV;

    if (answer->empty()) {
        if (!optionText(Option::VtDriverFile).value_or("").empty())
            return CLI_ERR_NONE;
        printError("No file was specified.\n");
        return CLI_ERR_CLI_INVFILE;
    }
    // Recorded before the option is set, because forgetTypedSource compares the two when the value
    // is refused: it then clears the option only if that holds the refused name.
    typedSource = os::nativePath(*answer);
    const Status status = setAndCheckOption(Option::VtDriverFile, *typedSource);
    if (status != CLI_ERR_NONE)
        forgetTypedSource();
    return status;
}

Status vtdriver_update_vtdriver()
{
    const DriverPackage package = firstFamilyPackage();
    const DriverUpdate update = {kFamily, vtdriver_get_installed_vtdriver_version(), package.version};
    if (!confirmUpdate(update)) {
        cleanWipDir(); // a declined package leaves nothing unpacked
        return CLI_ERR_NONE;
    }
    if (const Status status = announceInstall(update); status != CLI_ERR_NONE)
        return status;
    // Starts only after the user has agreed, and lasts until the return expression at the end has
    // been evaluated, so the restore in finishUpdate is covered too.
    const UnstoppableRun unstoppable;
    if (const Status status = takeDownForUpdate(update); status != CLI_ERR_NONE)
        return status;
    // The status is not needed: if the old driver stayed, vtdriver_install_new_vtdriver finds it
    // present and fails unless its version is the expected one.
    vtdriver_uninstall_vtdriver();

    print("About to install the driver.\n");
    // The version can be dereferenced because announceInstall has already ended an update without
    // one.
    const SetupResult install = vtdriver_install_new_vtdriver(package.folder, *package.version);
    if (const Status status = reportInstall(update, install.status); status != CLI_ERR_NONE) {
        // The teams went down before the install, so a failed one has to bring them back here. The
        // status of the install is what the caller gets.
        putBackTakenDown(kStateFile);
        return status;
    }
    if (install.rebootRequired)
        adviseRestoreAfterReboot();
    // When a reboot is due, nothing is restored now; the advice above names the command for later.
    return finishUpdate(update.replacesADriver(), !install.rebootRequired);
}

Status vtdriver_install_update_interactive()
{
    if (const Status status = vtdriver_check_first_family_allowed(); status != CLI_ERR_NONE)
        return status;
    switch (askForExternalSource("Do you want to use external source for VLAN/Teaming driver?")) {
    case Answer::Cancel:
        return CLI_ERR_NONE;
    case Answer::Yes:
        if (const Status status = askForSource(); status != CLI_ERR_NONE)
            return status;
        break;
    case Answer::No:
        // A package typed in an earlier dialogue must not be used after a "no". One that a command
        // line named remains in force.
        forgetTypedSource();
        break;
    }
    return runUpdate(vtdriver_update_vtdriver);
}

// Without the list of adapters, or an answer about the driver, the teams may only seem to be unavailable.
Status takeDownUnlessUnavailable()
{
    const Status available = vtdriver_checkVLANTeamingAvailable(false);
    if (available == CLI_ERR_NONE)
        return takeDownForRemoval();
    // Only the status for a missing driver can let a removal go on without a take-down, and then
    // only if requireReadableTeaming agrees. Any other failure stops the removal before the driver
    // is touched.
    return available != CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED ? available : requireReadableTeaming();
}

Status vtdriver_uninstall_all()
{
    const ScopedValue nested{no_prompt_mode, true};
    const UnstoppableRun unstoppable;
    // The menu shows no status, so a failure is said in words on every road.
    if (const Status status = takeDownUnlessUnavailable(); status != CLI_ERR_NONE) {
        // Keeps its own status and gets no further message here; other failures are merged into
        // kFailed.
        if (status == kTeamsWouldBeLost)
            return status;
        printError(kStillInstalled);
        return kFailed;
    }
    // A query that answered tells; where it failed, the installer's own word is all there is, and a removal that it
    // made stays unconfirmed.
    const Status removed = vtdriver_uninstall_vtdriver();
    const Answered<bool> loaded = vtdriver_isVTDriverInstalled(true);
    // A query that answered outweighs the installer: if `removed` is kFailed but the driver is no
    // longer loaded, this counts as removed. Without an answer, `removed` alone decides.
    if (loaded.answered() ? *loaded : removed != CLI_ERR_NONE) {
        printError(kStillInstalled);
        putBackTakenDown(kStateFileUponUninstall);
        return kFailed;
    }
    tellWhereRemovedTeamsWait();
    // A removal that no query could confirm still ends with the query's failure, although the
    // teams' whereabouts have been told.
    return loaded.answered() ? LibraryStatus{} : vtdriver_report_unanswered(loaded.failure());
}

Status vtdriver_uninstall_interactive()
{
    if (const Status status = vtdriver_check_first_family_allowed(); status != CLI_ERR_NONE)
        return status;
    return confirmRemoval() ? vtdriver_uninstall_all() : CLI_ERR_NONE;
}

} // namespace

Status vtdriver_InstallUpdateVTDriverAllAdaptersInteractive()
{
    return driverAction(vtdriver_install_update_interactive);
}

Status vtdriver_UninstallVTDriverAllAdaptersInteractive()
{
    return driverAction(vtdriver_uninstall_interactive);
}
