/*
 * Writes the host's teams and VLANs to a file, deletes them from the host and hands their return
 * to putBack. A save goes through a draft that is read back before it replaces the file, together
 * with a mark that names what was taken down. That mark is the state shared between runs: it
 * decides whether a file may be overwritten and whether anything is still to be brought back. A
 * take-down first merges what earlier runs left waiting, then removes VLANs, then teams, and calls
 * putBack if a removal fails. The address-change pair at the end wraps this around a change of one
 * port.
 */
#include "vantrel/teaming/savedState.h"

#include "core/modes.h"
#include "core/outsideFile.h"
#include "core/scoped.h"
#include "os/files.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/savedStateCoverage.h"
#include "vantrel/teaming/savedStateFile.h"
#include "vantrel/teaming/savedStateMark.h"
#include "vantrel/teaming/savedStatePutBack.h"
#include "vantrel/teaming/teamDeletion.h"
#include "vantrel/teaming/vlanChanges.h"
#include "vantrel/teaming/vlanPickList.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// Every VLAN of the host as it is read now.
Status deleteEveryVlan()
{
    std::vector<VlanTarget> targets;
    // A host without VLAN carriers leaves the status at 0 and the list empty, so having nothing to
    // delete counts as success.
    if (const Status status = VLANS_pick_every_vlan_carrier(targets); status != CLI_ERR_NONE || targets.empty())
        return status;
    return VLANS_removeVlans(targets, std::nullopt);
}

Status vtdriver_delete_all_vlans()
{
    // The flag marks this as a step inside another operation. It also switches on the rebuild in
    // rebuildTeamsWhenNested, which does nothing while the flag is off.
    const ScopedValue nested{no_prompt_mode, true};
    trace("About to delete VLANs\n");
    const Status status = deleteEveryVlan();
    trace(status != CLI_ERR_NONE ? Format{"Problem with deleting VLANs\n"} : Format{"Successfully deleted VLANs\n"});
    return status;
}

// Every team of the host as it is read now.
Status deleteEveryTeam()
{
    if (const Status status = requireTeaming(); status != CLI_ERR_NONE)
        return status;
    // The table has to be rebuilt before reportNoTeams is asked, otherwise teams made since the
    // last read would be missed and the answer would be 0 with teams still standing.
    if (const Status status = rebuildTeams(); status != CLI_ERR_NONE)
        return status;
    if (reportNoTeams())
        return CLI_ERR_NONE;
    return TEAMS_deleteTeams(teamsNamedBy(kAllWord, true));
}

Status vtdriver_delete_all_teams()
{
    const ScopedValue nested{no_prompt_mode, true};
    const Status status = deleteEveryTeam();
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

// A removal that reads an incomplete list removes too little and says nothing of it.
Status removedAll(Status (*removal)(), bool teamsToo)
{
    // A failed removal keeps its own status, and the host is read again only after a removal that
    // answered 0. With teamsToo false, teams that are still there are accepted as long as they
    // carry no VLAN.
    const Status status = removal();
    return status != CLI_ERR_NONE ? status : requireNoTeamingLeft(teamsToo);
}

// Runs the step once and passes its status on unchanged. The failure text goes out as an error
// whatever the progress level is; the other two texts follow that level.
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

// What the library saved into the draft, read back whole. A save that answered 0 and wrote nothing, or wrote less
// than it announces, saved nothing.
struct Draft {
    // The text is filled only when the status is 0, and only then does the draft file stay on disk
    // after saveIntoDraft returns.
    Status status = CLI_ERR_NONE;
    std::string text;
};

Draft saveIntoDraft(const std::string& path)
{
    const std::string draft = draftOf(path);
    // A draft left by an earlier run has to go first. If the library then answered 0 without
    // writing, the old content would be read back and taken for the new save.
    if (os::pathExists(draft) && !os::removeFile(draft)) {
        printError("Unable to write %s\n", draft);
        return {.status = CLI_ERR_CLI_WRITE_FAILED};
    }
    if (const Status status = cnainterface_saveConfigToFile(draft); status != CLI_ERR_NONE) {
        os::removeFile(draft);
        return {.status = status};
    }
    std::optional<std::string> text = os::readFile(draft, kMostDocumentBytes);
    VtCfgStorage storage;
    if (!text || vtcfg_read_vtinfo(*text, path, storage) != CLI_ERR_NONE || vtcfg_shortfall(storage)) {
        printError("The library answered that it saved the teams and VLANs, but %s cannot be read back whole.\n",
                   draft);
        os::removeFile(draft);
        return {.status = CLI_ERR_CLI_PMXFAIL};
    }
    return {.text = std::move(*text)};
}

} // namespace

Status vtdriver_vtsave_implementation(const std::string& path)
{
    constexpr StepTexts kSaving{"Attempting to save TEAMs and VLANs Configuration.\n",
                                "Problems with saving Team(s)/VLAN ID(s).\n", "Successfully saved TEAMs/VLANs\n"};
    // Taken before the mark is read, so that the mark checked below still describes the file when
    // the pair is replaced.
    const PairHold hold;
    // The file may hold the only copy of teams and VLANs that a failed update or removal could not bring back. A run
    // killed after it brought them back left them named: a host that holds them all lets them go.
    if (const std::optional<std::vector<VtCfgRecord>> waiting = waitingRecords(path)) {
        // No answer from lacksOf means that the host could not be read, which differs from an
        // empty list. Only the empty list clears the mark; otherwise the mark stays and the check
        // below refuses the save.
        if (const std::optional<std::vector<Lack>> lacks = lacksOf(*waiting); lacks && lacks->empty())
            rewriteMark(path, {});
    }
    if (hasUnrestoredState(path)) {
        printError("Not saving over %s: it holds teams and VLANs that were taken down and could not be brought back. "
                   "Restore from it first, or delete it if what it holds is no longer wanted.\n",
                   path);
        print("Failed to save TEAMs/VLANs\n");
        return kTeamsWouldBeLost;
    }
    const Status status = announced(kSaving, TraceLevel::User, [&] {
        const Draft draft = saveIntoDraft(path);
        if (draft.status != CLI_ERR_NONE)
            return draft.status;
        // An empty record list goes with the text because a plain save takes nothing down, so
        // nothing is named as waiting.
        if (replacePair(path, draft.text, {}))
            return CLI_ERR_NONE;
        printError("Unable to write %s\n", path);
        return CLI_ERR_CLI_WRITE_FAILED;
    });
    if (status != CLI_ERR_NONE)
        print("Failed to save TEAMs/VLANs\n");
    return status;
}

Status vtdriver_vtrestore_implementation(const std::string& path)
{
    return putBack(path, kRestoreCommand);
}

Status vtdriver_vtrestore_implementation_V2(const std::string& path)
{
    return putBack(path, kRestoreCommandV2);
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

Status requireRestorableFile(const std::string& path)
{
    const std::optional<std::string> text = os::readFile(path, kMostDocumentBytes);
    VtCfgStorage storage;
    // The lambda limits the trace override to the reading, so the messages below are printed as
    // usual.
    const bool whole = [&] {
        const ScopedValue quiet{apptrace_state.force_trace, true};
        return text && vtcfg_read_vtinfo(*text, path, storage) == CLI_ERR_NONE && !vtcfg_shortfall(storage);
    }();
    if (whole)
        return CLI_ERR_NONE;
    printError("%s cannot be read whole, so nothing was taken down or restored.\n", path);
    print(kRestoreFailed);
    return CLI_ERR_CLI_INVALID_DATA_FORMAT;
}

bool hasUnrestoredState(const std::string& path)
{
    return readMark(path).state != Mark::State::None;
}

Status saveAndRemoveTeaming(const TakeDown& how)
{
    const std::string path = installedPath(how.file);
    // Until the new pair stands, no other process may save over either working file.
    auto hold = std::make_unique<PairHold>();
    const StepTexts saving{"About to save Teaming/Vlan current state.\n",
                           "Problems with saving Teams/VLAN IDs configuration.\n", how.saved};
    // Further down, no answer from waitingRecords is taken as nothing waiting. A damaged mark must
    // therefore stop the run here, before the pair that it belongs to is replaced.
    if (readMark(path).state == Mark::State::Damaged) {
        printError("Not taking down teams and VLANs: what waits of them cannot be told.\n");
        return refuseDamagedMark(path);
    }
    // What an earlier run could not bring back still waits, also beside the other working file; the new pair carries
    // it, but what the host has now comes first, and is never given up for it.
    std::vector<VtCfgRecord> waiting = waitingRecords(path).value_or(std::vector<VtCfgRecord>{});
    std::vector<std::string> carriedFrom;
    for (const std::string_view file : kWorkingFiles) {
        const std::string other = installedPath(file);
        if (other == path)
            continue;
        if (const std::optional<std::vector<VtCfgRecord>> records = waitingRecords(other)) {
            std::ranges::copy(*records, std::back_inserter(waiting));
            carriedFrom.push_back(other);
        }
    }
    Status status = announced(saving, how.progress, [&] {
        // This comes first, so that whatever it refreshes is in place before the host is read and
        // the draft is written.
        if (const Status refreshed = how.beforeSaving(); refreshed != CLI_ERR_NONE)
            return refreshed;
        if (const Status readable = requireReadableTeaming(); readable != CLI_ERR_NONE)
            return readable;
        const Draft draft = saveIntoDraft(path);
        if (draft.status != CLI_ERR_NONE)
            return draft.status;
        // Compares the draft with the host in both directions. If a team has VLANs 10 and 20 and
        // the draft holds only 10 for it, this answers kTeamsWouldBeLost and nothing is removed.
        if (const Status held = requireHeldByFile(draft.text, path); held != CLI_ERR_NONE)
            return held;
        std::vector<VtCfgRecord> marked = vtcfg_records(draft.text);
        // Names, numbers and settings can only be read while the teams still stand. The waiting
        // records are not passed in, so they keep the notes of their own run.
        if (const Status noted = noteHostFacts(marked); noted != CLI_ERR_NONE)
            return noted;
        // A team that an earlier run brought back under another number keeps its first one. If it
        // waits as team 3 and now stands as team 1, its fresh record is changed from 1 to 3.
        keepNotedNumbers(marked, waiting);
        // The waiting records go behind the fresh ones. teamsNotAsNoted relies on this order: it
        // walks from the end and looks at each team once, so the older record decides.
        std::ranges::copy(waiting, std::back_inserter(marked));
        std::string text = draft.text;
        // With nothing waiting, the file keeps the library's own text and the added notes travel
        // in the marked records alone. Otherwise the text is built anew, so that the file holds
        // the waiting records too.
        if (!waiting.empty())
            text = vtcfg_text_of(marked);
        // Until the new pair stands, the old one does, and nothing is taken down.
        if (!replacePair(path, text, marked)) {
            printError("Unable to write %s\n", unrestoredMark(path));
            return CLI_ERR_CLI_WRITE_FAILED;
        }
        // What moved into the new pair waits there alone.
        for (const std::string& other : carriedFrom)
            rewriteMark(other, {});
        return CLI_ERR_NONE;
    });
    if (status != CLI_ERR_NONE) {
        // The checks that follow saveIntoDraft leave the draft on disk when they fail, so it is
        // cleared here for all of them.
        os::removeFile(draftOf(path));
        return status;
    }
    // The hold lies in a unique_ptr so that it can end here, ahead of the removals and putBack,
    // and not at the return.
    hold.reset();
    // Teams still stand at this point, so the check after this removal looks at VLANs alone. The
    // team step runs only when this one answered 0.
    status = announced(kRemovingVlans, how.progress, [] { return removedAll(vtdriver_delete_all_vlans, false); });
    if (status == CLI_ERR_NONE)
        status = announced(kRemovingTeams, how.progress, [] { return removedAll(vtdriver_delete_all_teams, true); });
    // The answer of putBack is dropped: the caller gets the failure of the removal even when
    // everything could be brought back.
    if (status != CLI_ERR_NONE)
        putBack(path, kAfterFailedRun);
    return status;
}

void putBackTakenDown(std::string_view file)
{
    putBack(installedPath(file), kAfterFailedRun);
}

Status rebuildTeamsWhenNested()
{
    if (!no_prompt_mode)
        return CLI_ERR_NONE;
    teaming_markStale();
    return TEAMS_reinit_teams(true);
}

// Takes teams and VLANs down only when the current port is a team member. A host with two VLANs
// and no team passes the empty check with vlanCount 2, finds the port is no slave, and answers 0
// with nothing removed. In that case `saved` only tells whether an earlier run left something
// waiting.
Status vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(bool& saved)
{
    saved = false;
    const Answered<std::optional<DriverVersion>> installed = vtdriver_get_installed_vtdriver_version();
    if (!installed.answered())
        return vtdriver_report_unanswered(installed.failure());
    if (!*installed) {
        print("Skipping VLAN & Teaming update since vt driver is not installed.\n");
        return CLI_ERR_NONE;
    }
    if (const Status status = rebuildTeamsWhenNested(); status != CLI_ERR_NONE)
        return status;

    std::size_t vlanCount = 0;
    if (const Status status = VLANS_count_vlans(vlanCount); status != CLI_ERR_NONE)
        return status;
    // What waits from an earlier run is brought back after the change, whether or not this one takes anything down.
    if (teamTable().empty() && vlanCount == 0) {
        print("No Vlans nor Teams to be saved.\n");
        saved = anythingWaits();
        return CLI_ERR_NONE;
    }
    bool slave = false;
    if (const Status status = nicadapter_isCurrentPortTeamSlave(slave); status != CLI_ERR_NONE)
        return status;
    if (!slave) {
        print("Port is no slave. No need to save and leter restore Teams and Vlans.\n");
        saved = anythingWaits();
        return CLI_ERR_NONE;
    }
    // Set before the take-down, so it is true even when that fails; the caller has to look at the
    // status first.
    saved = true;
    return saveAndRemoveTeaming();
}

Status vtdriver_RESTORE_VT_upon_LLA_change_by_user()
{
    // What waits is put back even when the tables could not be brought up to date.
    rebuildTeamsWhenNested();
    const std::string path = installedPath(kStateFile);
    const Answered<std::optional<DriverVersion>> installed = vtdriver_get_installed_vtdriver_version();
    if (!installed.answered()) {
        const LibraryStatus failure = vtdriver_report_unanswered(installed.failure());
        trace("Skipping update since vt driver is not installed.\n");
        return failure;
    }
    if (!*installed) {
        // The teams that wait were taken down through the driver a moment ago: a record without it tells nothing.
        if (hasUnrestoredState(path)) {
            printError("Unable to determine whether the VLAN/Teaming driver is installed.\n");
            return CLI_ERR_CLI_PMXFAIL;
        }
        trace("Skipping update since vt driver is not installed.\n");
        return CLI_ERR_NONE;
    }
    // This only leaves a trace, and the run goes on: the mark beside the file, not the team table,
    // tells what waits.
    if (teamTable().empty() && !cachedInterfaces().empty())
        trace("No Vlans nor Teams to be restored.\n");

    print("Attempting to restore TEAMs and VLANs if configured prior to the configuration change.\n");
    const ScopedValue nested{no_prompt_mode, true};
    // The first working file is always tried, the second only when a mark stands beside it. The
    // second is tried even if the first failed, and firstFailure joins both answers.
    Status status = putBack(path, kAfterAddressChange);
    if (const std::string removed = installedPath(kStateFileUponUninstall); hasUnrestoredState(removed))
        status = firstFailure(status, putBack(removed, kAfterAddressChange));
    return status;
}

bool anythingWaits()
{
    // A damaged mark counts as waiting too, so the restore is still called for and can report it.
    return std::ranges::any_of(kWorkingFiles,
                               [](std::string_view file) { return hasUnrestoredState(installedPath(file)); });
}

void tellIfTheyWait(const std::string& path)
{
    if (hasUnrestoredState(path))
        tellWhereTheyWait(path);
}
