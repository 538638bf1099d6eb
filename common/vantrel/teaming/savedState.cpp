#include "vantrel/teaming/savedState.h"

#include "core/modes.h"
#include "core/scoped.h"
#include "os/files.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/savedStateCoverage.h"
#include "vantrel/teaming/teamDeletion.h"
#include "vantrel/teaming/vlanChanges.h"
#include "vantrel/teaming/vlanPickList.h"

#include <utility>

namespace {

constexpr Format kRestoringAfterUpdate =
    "Attempting to restore TEAMs and VLANs if configured prior to vtdriver update.\n";
constexpr Format kRestoreErrors = "\n\nThe following errors were encountered during the team/vlan restore operation:\n";
constexpr Format kRestoreFailed = "Failed to restore TEAMs/VLANs\n";

constexpr std::string_view kUnrestoredMarkText =
    "The teams and VLANs in the file beside this one were taken down and have not been restored yet.\n"
    "Until a restore from that file succeeds, no driver update, removal or address change saves over it.\n";

std::string unrestoredMark(const std::string& path)
{
    return path + ".unrestored";
}

// The state is not marked unless it was saved, and nothing is taken down unless it is marked.
Status saveForRestore(const std::string& path)
{
    if (const Status status = cnainterface_saveConfigToFile(path); status != CLI_ERR_NONE)
        return status;
    // The library writes the file; a success that left none has saved nothing to restore from.
    if (!os::pathExists(path)) {
        printError("Unable to write %s\n", path);
        return CLI_ERR_CLI_WRITE_FAILED;
    }
    if (os::replaceFile(unrestoredMark(path), kUnrestoredMarkText))
        return CLI_ERR_NONE;
    printError("Unable to write %s\n", unrestoredMark(path));
    return CLI_ERR_CLI_WRITE_FAILED;
}

void forgetUnrestored(const std::string& path)
{
    if (!os::removeFile(unrestoredMark(path)))
        printWarning("Unable to remove %s\n", unrestoredMark(path));
}

// The library's callback has no context.
std::vector<std::string> restore_error_list;

void vtdriver_restore_error_callback(const RestoreStatusEvent* event)
{
    if (event != nullptr && event->IsError != 0)
        restore_error_list.emplace_back(textOf(event->Text));
}

struct Restoration {
    Status libraryStatus;
    std::vector<std::string> errors;

    Status status() const { return firstFailure(libraryStatus, errors.empty() ? CLI_ERR_NONE : CLI_ERR_CLI_PMXFAIL); }
};

Restoration restoreFrom(const std::string& path)
{
    const Status status = cnainterface_restoreConfigFromFile(path, vtdriver_restore_error_callback);
    teaming_markStale();
    Restoration restoration{status, std::exchange(restore_error_list, {})};
    if (restoration.status() == CLI_ERR_NONE)
        forgetUnrestored(path);
    return restoration;
}

void listErrors(const Restoration& restoration, Format heading)
{
    if (!restoration.errors.empty())
        printError(heading);
    for (const std::string& error : restoration.errors)
        printRawAt(TraceLevel::Error, "%s\n", error);
}

Status reportRestore(Status status)
{
    if (status != CLI_ERR_NONE)
        printError("Problems with restoring Team(s)/VLAN ID(s).\n");
    print(status != CLI_ERR_NONE ? kRestoreFailed : Format{"Successfully restored TEAMs/VLANs\n"});
    return status;
}

Status vtdriver_restore_config_from_file(const std::string& path)
{
    const Restoration restoration = restoreFrom(path);
    reloadTeaming();
    listErrors(restoration, kRestoreErrors);
    return restoration.status();
}

Status selectAll(CnaParamId parameter)
{
    return paramEntry_setAndCheck(CnaParams[parameter], kAllWord);
}

Status vtdriver_delete_all_vlans()
{
    for (const CnaParamId parameter : {CNAPARAM_TEAMVLAN_PORTS, CNAPARAM_VLAN_NUM})
        if (const Status status = selectAll(parameter); status != CLI_ERR_NONE)
            return status;

    const ScopedValue nested{no_prompt_mode, true};
    trace("About to delete VLANs\n");
    const Status status = VLANS_RemoveVLANFromPortOrTeam();
    trace(status != CLI_ERR_NONE ? Format{"Problem with deleting VLANs\n"} : Format{"Successfully deleted VLANs\n"});
    return status;
}

Status vtdriver_delete_all_teams()
{
    if (const Status status = selectAll(CNAPARAM_TEAM_INST); status != CLI_ERR_NONE)
        return status;

    const ScopedValue nested{no_prompt_mode, true};
    const Status status = TEAMS_DeleteTeam();
    if (status != CLI_ERR_NONE)
        printError("Problem with deleting teams\n");
    else
        trace("Successfully deleted teams\n");
    return status;
}

struct StepTexts {
    Format before, failed, done;
};

constexpr StepTexts kRemovingVlans{"About to remove VLAN(s).\n", "Problems with removing VLAN(s).\n",
                                   "Successfully removed VLAN(s) or no VLANS(s) were present.\n"};
constexpr StepTexts kRemovingTeams{"About to remove teams(s).\n", "Problems with removing team(s).\n",
                                   "Successfully removed team(s) or no teams(s) were present.\n"};

template <typename Step>
Status announced(const StepTexts& texts, TraceLevel progress, const Step& step)
{
    printAt(progress, texts.before);
    const Status status = step();
    if (status != CLI_ERR_NONE)
        printError(texts.failed);
    else
        printAt(progress, texts.done);
    return status;
}

} // namespace

Status vtdriver_vtsave_implementation(const std::string& path)
{
    constexpr StepTexts kSaving{"Attempting to save TEAMs and VLANs Configuration.\n",
                                "Problems with saving Team(s)/VLAN ID(s).\n", "Successfully saved TEAMs/VLANs\n"};
    // The file may hold the only copy of teams and VLANs that a failed update or removal took down.
    if (hasUnrestoredState(path)) {
        printError("Not saving over %s: it holds teams and VLANs that were taken down before and never restored. "
                   "Restore from it first, or delete it if what it holds is no longer wanted.\n",
                   path);
        print("Failed to save TEAMs/VLANs\n");
        return kTeamsWouldBeLost;
    }
    const Status status = announced(kSaving, TraceLevel::User, [&] { return cnainterface_saveConfigToFile(path); });
    if (status != CLI_ERR_NONE)
        print("Failed to save TEAMs/VLANs\n");
    return status;
}

Status vtdriver_vtrestore_implementation(const std::string& path)
{
    print(kRestoringAfterUpdate);
    return reportRestore(vtdriver_restore_config_from_file(path));
}

Status vtdriver_vtrestore_implementation_V2(const std::string& path)
{
    print(kRestoringAfterUpdate);
    const Restoration restoration = restoreFrom(path);
    listErrors(restoration, kRestoreErrors);
    return reportRestore(restoration.status());
}

Status restoreAndReload(const std::string& path)
{
    print(kRestoringAfterUpdate);
    const Restoration restoration = restoreFrom(path);
    if (restoration.libraryStatus == CLI_ERR_NONE && !restoration.errors.empty())
        print(kRestoreFailed);
    else
        reportRestore(restoration.libraryStatus);

    const Status reloaded = reloadTeaming();
    listErrors(restoration, "\n\nThe following errors were encountered during the restore operation:\n");
    return firstFailure(restoration.status(), reloaded);
}

Status reloadTeaming()
{
    const Status status = TEAMS_reload_interfaces_and_teams();
    teams_refresh_flag = false;
    return status;
}

Status removeTeamsBeforeRestore()
{
    constexpr StepTexts kTexts{kRemovingTeams.before, "Problems removing team(s).\n", kRemovingTeams.done};
    const Status status = announced(kTexts, TraceLevel::User, vtdriver_delete_all_teams);
    if (status != CLI_ERR_NONE)
        printError("Aborting the team restore operation.\n");
    return status;
}

bool hasUnrestoredState(const std::string& path)
{
    return os::pathExists(unrestoredMark(path)) && os::pathExists(path);
}

Status saveAndRemoveTeaming(const TakeDown& how)
{
    const std::string path = installedPath(how.file);
    const StepTexts saving{"About to save Teaming/Vlan current state.\n",
                           "Problems with saving Teams/VLAN IDs configuration.\n", how.saved};
    Status status = CLI_ERR_NONE;
    if (hasUnrestoredState(path)) {
        how.beforeSaving();
        if (const Status held = requireHeldByFile(path); held != CLI_ERR_NONE)
            return held;
        print("Not saving over %s: it holds teams and VLANs that were taken down before and never restored.\n", path);
    } else {
        status = announced(saving, how.progress, [&] {
            how.beforeSaving();
            return saveForRestore(path);
        });
    }
    if (status == CLI_ERR_NONE)
        status = announced(kRemovingVlans, how.progress, vtdriver_delete_all_vlans);
    if (status == CLI_ERR_NONE)
        status = announced(kRemovingTeams, how.progress, vtdriver_delete_all_teams);
    return status;
}

void rebuildTeamsWhenNested()
{
    if (!no_prompt_mode)
        return;
    teaming_markStale();
    TEAMS_reinit_teams(true);
}

Status vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(bool& saved)
{
    saved = false;
    if (!vtdriver_get_installed_vtdriver_version()) {
        print("Skipping VLAN & Teaming update since vt driver is not installed.\n");
        return requireAnsweredDriverQuery();
    }
    rebuildTeamsWhenNested();

    std::size_t vlanCount = 0;
    if (const Status status = VLANS_count_vlans(vlanCount); status != CLI_ERR_NONE)
        return status;
    if (teamTable().empty() && vlanCount == 0) {
        print("No Vlans nor Teams to be saved.\n");
        return CLI_ERR_NONE;
    }
    bool slave = false;
    if (const Status status = nicadapter_isCurrentPortTeamSlave(slave); status != CLI_ERR_NONE)
        return status;
    if (!slave) {
        print("Port is no slave. No need to save and leter restore Teams and Vlans.\n");
        return CLI_ERR_NONE;
    }
    saved = true;
    return saveAndRemoveTeaming();
}

Status vtdriver_RESTORE_VT_upon_LLA_change_by_user()
{
    rebuildTeamsWhenNested();
    if (!vtdriver_get_installed_vtdriver_version()) {
        trace("Skipping update since vt driver is not installed.\n");
        return requireAnsweredDriverQuery();
    }
    if (teamTable().empty() && !cachedInterfaces().empty())
        trace("No Vlans nor Teams to be restored.\n");

    print("Attempting to restore TEAMs and VLANs if configured prior to the configuration change.\n");
    const ScopedValue nested{no_prompt_mode, true};
    return reportRestore(vtdriver_restore_config_from_file(installedPath(kStateFile)));
}
