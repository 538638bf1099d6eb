#include "vantrel/teaming/savedState.h"

#include "core/modes.h"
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
#include "vantrel/teaming/teamDeletion.h"
#include "vantrel/teaming/vlanChanges.h"
#include "vantrel/teaming/vlanPickList.h"

#include <utility>

#include <zlib.h>

namespace {

constexpr Format kRestoringAfterUpdate =
    "Attempting to restore TEAMs and VLANs if configured prior to vtdriver update.\n";
constexpr Format kRestoreErrors = "The following errors were encountered during the team/vlan restore operation:\n";
constexpr Format kRestoreFailed = "Failed to restore TEAMs/VLANs\n";

constexpr std::string_view kUnrestoredMarkText =
    "# The teams and VLANs below were taken down and have not all been brought back. They belong to the file beside\n"
    "# this one that has the size and check below: a restore from it brings back only these, and a save over it\n"
    "# forgets them.\n";
constexpr std::string_view kFileCheckTag = "file-check|";

std::string unrestoredMark(const std::string& path)
{
    return path + ".unrestored";
}

// Ties a mark to one version of its file.
std::string fileCheck(std::string_view text)
{
    const auto bytes = reinterpret_cast<const Bytef*>(text.data());
    return formatText("%s%lld|%08lx\n", kFileCheckTag, text.size(), crc32_z(0, bytes, text.size()));
}

// What the mark beside the file names, while the file is the one that it was written with.
std::optional<std::vector<VtCfgRecord>> waitingRecords(const std::string& path)
{
    const std::optional<std::string> mark = os::readFile(unrestoredMark(path));
    const std::optional<std::string> file = mark ? os::readFile(path) : std::nullopt;
    if (!file || mark->find("\n" + fileCheck(*file)) == std::string::npos)
        return std::nullopt;
    return vtcfg_records(*mark);
}

// Nothing to name leaves no mark.
bool writeMark(const std::string& path, std::span<const VtCfgRecord> records)
{
    if (records.empty())
        return !os::pathExists(unrestoredMark(path)) || os::removeFile(unrestoredMark(path));
    const std::optional<std::string> file = os::readFile(path);
    return file && os::replaceFile(unrestoredMark(path),
                                   std::string{kUnrestoredMarkText} + fileCheck(*file) + vtcfg_text_of(records));
}

void rewriteMark(const std::string& path, std::span<const VtCfgRecord> records)
{
    if (!writeMark(path, records))
        printWarning("Unable to write %s\n", unrestoredMark(path));
}

// A mark that its file no longer answers to names nothing.
void dropVoidMark(const std::string& path)
{
    if (os::pathExists(unrestoredMark(path)) && !waitingRecords(path))
        rewriteMark(path, {});
}

std::vector<VtCfgRecord> recordsOf(std::span<const Lack> lacks)
{
    std::vector<VtCfgRecord> records;
    for (const Lack& lack : lacks)
        records.push_back(lack.record);
    return records;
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
    return {status, std::exchange(restore_error_list, {})};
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

// A file cut short restores what it holds, but not what it announces.
Status requireWholeFile(const std::string& path)
{
    const std::optional<std::string> shortfall = vtcfg_unheld_records(os::readFile(path).value_or(""));
    if (!shortfall)
        return CLI_ERR_NONE;
    printError("The file %s is damaged: %s that it announces are not in it, and were not restored.\n", path,
               *shortfall);
    return CLI_ERR_CLI_PMXFAIL;
}

// Lets a mark name only what is still lacking after a restore of the whole file.
void settleMark(const std::string& path)
{
    const std::optional<std::vector<VtCfgRecord>> waiting = waitingRecords(path);
    if (!waiting)
        return;
    if (const std::optional<std::vector<Lack>> lacks = lacksOf(*waiting))
        rewriteMark(path, recordsOf(*lacks));
}

Status vtdriver_restore_config_from_file(const std::string& path)
{
    const Restoration restoration = restoreFrom(path);
    reloadTeaming();
    listErrors(restoration, kRestoreErrors);
    const Status status = firstFailure(restoration.status(), requireWholeFile(path));
    settleMark(path);
    return status;
}

void printLacking(const Lack& lack)
{
    const VtCfgStorage& content = lack.record.content;
    const std::vector<std::int32_t>& ids =
        content.teams.empty() ? content.ports.front().vlanIds : content.teams.front().vlanIds;
    std::string idText;
    for (const std::int32_t id : ids)
        idText += formatText(" %lld", id);
    if (!content.teams.empty() && lack.teamOnHost.empty()) {
        std::string members;
        for (const CNA_MACADDR& member : content.teams.front().members)
            members += " " + nicadapter_MACADDRToStr(member);
        printRawAt(TraceLevel::Error, "  team \"%s\" of ports%s (VLAN IDs:%s)\n",
                   TEAMS_get_team_mode_text(content.teams.front().type), members, idText);
    } else if (!content.teams.empty()) {
        printRawAt(TraceLevel::Error, "  VLAN IDs%s on team %s\n", idText, lack.teamOnHost);
    } else {
        printRawAt(TraceLevel::Error, "  VLAN IDs%s on port %s\n", idText,
                   nicadapter_MACADDRToStr(content.ports.front().address));
    }
}

// Says what waits, and how to bring it back.
void reportWaiting(const std::string& path, std::span<const Lack> lacks)
{
    printError("These teams and VLANs could not be brought back:\n");
    for (const Lack& lack : lacks)
        if (lack.record.content.interfaces.empty())
            printLacking(lack);
    printRawAt(TraceLevel::Error,
               "They wait in %s. Once the cause is mended, \"-vtrestore %s\" or the next driver update brings back "
               "these and nothing else.\n",
               path, path);
}

// Teams that the host has get their VLANs one by one; the library restores the rest from a file of their own.
Restoration bringBack(const std::string& path, std::span<const Lack> lacks)
{
    Restoration restoration{CLI_ERR_NONE, {}};
    std::vector<VtCfgRecord> fromFile;
    for (const Lack& lack : lacks) {
        if (lack.teamOnHost.empty()) {
            fromFile.push_back(lack.record);
            continue;
        }
        const ScopedValue nested{no_prompt_mode, true};
        const Status added = VLANS_add_vlans_to_interface(lack.teamOnHost, notedVlans(lack));
        restoration.libraryStatus = firstFailure(restoration.libraryStatus, added);
    }
    if (!fromFile.empty()) {
        const std::string part = path + ".restoring";
        if (!os::replaceFile(part, vtcfg_text_of(fromFile))) {
            printError("Unable to write %s\n", part);
            return {CLI_ERR_CLI_WRITE_FAILED, {}};
        }
        Restoration restored = restoreFrom(part);
        os::removeFile(part);
        restoration.libraryStatus = firstFailure(restoration.libraryStatus, restored.libraryStatus);
        restoration.errors = std::move(restored.errors);
    }
    teaming_markStale();
    return restoration;
}

// Brings back what the mark names and the host lacks, and leaves the mark naming what is still lacking. Without
// `listing` the errors of the library are not shown.
Status restoreWaiting(const std::string& path, std::span<const VtCfgRecord> waiting, bool listing = true)
{
    const std::optional<std::vector<Lack>> lacks = lacksOf(waiting);
    if (!lacks) {
        printError("The teams and VLANs of the host cannot all be read, so nothing was brought back.\n");
        std::vector<Lack> all;
        for (const VtCfgRecord& record : waiting)
            all.push_back({.record = record});
        reportWaiting(path, all);
        return CLI_ERR_CLI_PMXFAIL;
    }
    const Restoration restoration = bringBack(path, *lacks);
    reloadTeaming();
    if (listing)
        listErrors(restoration, kRestoreErrors);

    const std::optional<std::vector<Lack>> left = lacksOf(waiting);
    if (!left) {
        printError("The teams and VLANs of the host cannot all be read after the restore.\n");
        return firstFailure(restoration.status(), CLI_ERR_CLI_PMXFAIL);
    }
    rewriteMark(path, recordsOf(*left));
    if (left->empty())
        return restoration.status();
    reportWaiting(path, *left);
    return firstFailure(restoration.status(), CLI_ERR_CLI_PMXFAIL);
}

// After a failure, puts back what the run took down, before it answers.
void putBack(const std::string& path)
{
    const std::optional<std::vector<VtCfgRecord>> waiting = waitingRecords(path);
    if (!waiting)
        return;
    print("Putting back the teams and VLANs that were taken down.\n");
    if (restoreWaiting(path, *waiting) == CLI_ERR_NONE)
        print("The teams and VLANs are back as they were.\n");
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

// A removal that reads an incomplete list removes too little and says nothing of it.
Status removedAll(Status (*removal)(), bool teamsToo)
{
    const Status status = removal();
    return status != CLI_ERR_NONE ? status : requireNoTeamingLeft(teamsToo);
}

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
    // The file may hold the only copy of teams and VLANs that a failed update or removal could not bring back.
    if (hasUnrestoredState(path)) {
        printError("Not saving over %s: it holds teams and VLANs that were taken down and could not be brought back. "
                   "Restore from it first, or delete it if what it holds is no longer wanted.\n",
                   path);
        print("Failed to save TEAMs/VLANs\n");
        return kTeamsWouldBeLost;
    }
    const Status status = announced(kSaving, TraceLevel::User, [&] { return cnainterface_saveConfigToFile(path); });
    if (status != CLI_ERR_NONE)
        print("Failed to save TEAMs/VLANs\n");
    else
        dropVoidMark(path);
    return status;
}

Status vtdriver_vtrestore_implementation(const std::string& path)
{
    print(kRestoringAfterUpdate);
    const std::optional<std::vector<VtCfgRecord>> waiting = waitingRecords(path);
    return reportRestore(waiting ? restoreWaiting(path, *waiting) : vtdriver_restore_config_from_file(path));
}

Status vtdriver_vtrestore_implementation_V2(const std::string& path)
{
    print(kRestoringAfterUpdate);
    const Restoration restoration = restoreFrom(path);
    listErrors(restoration, kRestoreErrors);
    settleMark(path);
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
    listErrors(restoration, "The following errors were encountered during the restore operation:\n");
    settleMark(path);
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
    return waitingRecords(path).has_value();
}

Status saveAndRemoveTeaming(const TakeDown& how)
{
    const std::string path = installedPath(how.file);
    const StepTexts saving{"About to save Teaming/Vlan current state.\n",
                           "Problems with saving Teams/VLAN IDs configuration.\n", how.saved};
    // What an earlier run could not bring back still waits; the new save must not forget it.
    const std::vector<VtCfgRecord> waiting = waitingRecords(path).value_or(std::vector<VtCfgRecord>{});
    Status status = announced(saving, how.progress, [&] {
        how.beforeSaving();
        if (const Status readable = requireReadableTeaming(); readable != CLI_ERR_NONE)
            return readable;
        Status saved = cnainterface_saveConfigToFile(path);
        if (saved == CLI_ERR_NONE)
            saved = requireHeldByFile(path);
        std::vector<VtCfgRecord> marked = waiting;
        if (saved == CLI_ERR_NONE) {
            std::vector<VtCfgRecord> records = vtcfg_records(os::readFile(path).value_or(""));
            noteVlanNames(records);
            std::ranges::move(records, std::back_inserter(marked));
        }
        // Even a refused save has replaced the file, so what waited has to be tied to the new one.
        if (!writeMark(path, marked)) {
            printError("Unable to write %s\n", unrestoredMark(path));
            saved = firstFailure(saved, CLI_ERR_CLI_WRITE_FAILED);
        }
        return saved;
    });
    if (status != CLI_ERR_NONE)
        return status;
    status = announced(kRemovingVlans, how.progress, [] { return removedAll(vtdriver_delete_all_vlans, false); });
    if (status == CLI_ERR_NONE)
        status = announced(kRemovingTeams, how.progress, [] { return removedAll(vtdriver_delete_all_teams, true); });
    if (status != CLI_ERR_NONE)
        putBack(path);
    return status;
}

void putBackTakenDown(std::string_view file)
{
    putBack(installedPath(file));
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
    const std::string path = installedPath(kStateFile);
    if (!vtdriver_get_installed_vtdriver_version()) {
        const Status answered = requireAnsweredDriverQuery();
        // The teams that wait were taken down through the driver a moment ago: a record without it tells nothing.
        if (answered == CLI_ERR_NONE && hasUnrestoredState(path)) {
            printError("Unable to determine whether the VLAN/Teaming driver is installed.\n");
            return CLI_ERR_CLI_PMXFAIL;
        }
        trace("Skipping update since vt driver is not installed.\n");
        return answered;
    }
    if (teamTable().empty() && !cachedInterfaces().empty())
        trace("No Vlans nor Teams to be restored.\n");

    print("Attempting to restore TEAMs and VLANs if configured prior to the configuration change.\n");
    const ScopedValue nested{no_prompt_mode, true};
    const std::optional<std::vector<VtCfgRecord>> waiting = waitingRecords(path);
    return reportRestore(waiting ? restoreWaiting(path, *waiting) : vtdriver_restore_config_from_file(path));
}
