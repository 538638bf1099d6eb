#include "vantrel/teaming/savedStatePutBack.h"

#include "core/outsideFile.h"
#include "os/files.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/upcalls.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/savedState.h"
#include "vantrel/teaming/savedStateCoverage.h"
#include "vantrel/teaming/savedStateFile.h"
#include "vantrel/teaming/savedStateMark.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A restore through the library: its status, and the errors that it told of on the way.
struct Restoration {
    Status libraryStatus;
    std::vector<std::string> errors;

    Status status() const { return firstFailure(libraryStatus, errors.empty() ? CLI_ERR_NONE : CLI_ERR_CLI_PMXFAIL); }
};

// How a put-back went: whether it brought back what it set out to, and whether the tables of teams and VLANs could be
// rebuilt afterwards. A failed rebuild fails the run, but it is no failed restore.
struct PutBackOutcome {
    Status restored = CLI_ERR_NONE;
    Status reloaded = CLI_ERR_NONE;

    Status status() const { return firstFailure(restored, reloaded); }
};

// What the mark names of a lack: a team that has to be made again goes whole.
VtCfgRecord markedRecord(const Lack& lack)
{
    return lack.teamOnHost.empty() ? lack.record : lack.whole;
}

// The library's callback has no context.
std::vector<std::string> restore_error_list;

void vtdriver_restore_error_callback(const RestoreStatusEvent* event)
{
    if (event != nullptr && event->IsError != 0)
        restore_error_list.emplace_back(textOf(event->Text));
}

// What a mark names of each lack: a team that has to be made again goes whole.
std::vector<VtCfgRecord> recordsOf(std::span<const Lack> lacks)
{
    std::vector<VtCfgRecord> records;
    for (const Lack& lack : lacks)
        records.push_back(markedRecord(lack));
    return records;
}

// Leaves the tables of teams and VLANs marked stale.
Restoration restoreFrom(const std::string& path)
{
    const Status status = cnainterface_restoreConfigFromFile(path, vtdriver_restore_error_callback);
    teaming_markStale();
    return {status, std::exchange(restore_error_list, {})};
}

// Shows the heading only when there are errors.
void listErrors(const Restoration& restoration, Format heading)
{
    if (!restoration.errors.empty())
        printError(heading);
    for (const std::string& error : restoration.errors)
        printRawAt(TraceLevel::Error, "%s\n", error);
}

// Why a lacking record is not back, in the user's words; empty where the library's errors tell it.
std::string reasonOf(const Lack& lack)
{
    if (!lack.blockedBy.empty())
        return formatText("its ports are in use by %s", lack.blockedBy);
    if (lack.teamOnHost.empty())
        return {};
    if (lack.teamHasVlans)
        return "the team is on the host with other VLANs, so these cannot be put back whole";
    const std::optional<std::string> name = notedTeamName(lack.whole);
    if (name && *name != lack.teamNameNow)
        return formatText("the team is on the host as \"%s\" now, so its VLANs cannot be put back whole",
                          lack.teamNameNow);
    if (lack.teamSettingsRead != CLI_ERR_NONE)
        return formatText("the team is on the host, and its settings cannot be read (%s), so it cannot be told "
                          "whether it was changed since; it is not made again with its VLANs",
                          lack.teamSettingsRead.reason());
    if (lack.teamChanged)
        return "the team is on the host and was changed since, which making it again with its VLANs would undo; "
               "delete it to have it made again as it was saved";
    return "the team is on the host, and could not be deleted to be made again with its VLANs";
}

// Says what waits, and how to bring it back.
void reportWaiting(const std::string& path, std::span<const Lack> lacks)
{
    printError("These teams and VLANs could not be brought back:\n");
    for (const Lack& lack : lacks) {
        if (!lack.record.content.interfaces.empty())
            continue;
        if (const std::string reason = reasonOf(lack); !reason.empty())
            printRawAt(TraceLevel::Error, "  %s: %s\n", recordTitle(lack.whole), reason);
        else
            printRawAt(TraceLevel::Error, "  %s\n", recordTitle(lack.whole));
    }
    tellWhereTheyWait(path);
}

std::vector<Lack> allLacking(std::span<const VtCfgRecord> records)
{
    std::vector<Lack> all;
    for (const VtCfgRecord& record : records)
        all.push_back({.record = record, .whole = record});
    return all;
}

// A team that the take-down could not delete lacks its VLANs, which come back whole only with the team. It may be
// made again only while nothing of the user's is on it, and the user has changed nothing of it since.
bool mayRemake(const Lack& lack)
{
    const std::optional<std::string> name = notedTeamName(lack.whole);
    return !lack.teamOnHost.empty() && !lack.teamHasVlans && (!name || *name == lack.teamNameNow) &&
           !lack.teamChanged && lack.teamSettingsRead == CLI_ERR_NONE;
}

bool remakeTeam(const Lack& lack)
{
    return mayRemake(lack) && cnainterface_deleteTeam(lack.teamOnHost) == CLI_ERR_NONE;
}

// The library restores what lacks from a file of its own, in the order of the saved file, so that teams get their
// numbers back. Of two waiting teams on the same ports only the first is tried; the other keeps waiting. The addresses
// of a VLAN go only with a team or port that brings the VLAN back: their line names neither, and alone it would be
// the library's to place on whichever VLAN has that id.
Restoration bringBack(const std::string& path, std::span<const Lack> lacks)
{
    std::vector<VtCfgRecord> fromFile;
    std::vector<CNA_MACADDR> claimed;
    std::vector<std::int32_t> carried;
    for (const Lack& lack : lacks) {
        if (!lack.blockedBy.empty() || !lack.record.content.interfaces.empty())
            continue;
        if (!lack.teamOnHost.empty()) {
            if (remakeTeam(lack))
                fromFile.push_back(lack.whole);
            continue;
        }
        if (!lack.record.content.teams.empty()) {
            const std::vector<CNA_MACADDR>& members = lack.record.content.teams.front().members;
            const bool taken = std::ranges::any_of(members, [&](const CNA_MACADDR& member) {
                return std::ranges::any_of(claimed, [&](const CNA_MACADDR& other) { return sameMac(member, other); });
            });
            if (taken)
                continue;
            std::ranges::copy(members, std::back_inserter(claimed));
        }
        fromFile.push_back(lack.record);
    }
    for (const VtCfgRecord& record : fromFile)
        std::ranges::copy(vtcfg_vlan_ids_of(record), std::back_inserter(carried));
    for (const Lack& lack : lacks) {
        const std::vector<VtCfgInterface>& interfaces = lack.record.content.interfaces;
        if (!interfaces.empty() && std::ranges::find(carried, interfaces.front().vlanID) != carried.end())
            fromFile.push_back(lack.record);
    }
    teaming_markStale();
    if (fromFile.empty())
        return {CLI_ERR_NONE, {}};
    const std::string part = path + ".restoring";
    if (!os::replaceFile(part, vtcfg_text_of(fromFile))) {
        printError("Unable to write %s\n", part);
        return {CLI_ERR_CLI_WRITE_FAILED, {}};
    }
    Restoration restored = restoreFrom(part);
    os::removeFile(part);
    return restored;
}

// A team that came back under another number is another team to whoever types that number.
void reportRenumbered(std::span<const VtCfgRecord> records)
{
    const std::vector<std::string> changes = renumberedTeams(records).value_or(std::vector<std::string>{});
    if (!changes.empty())
        printError("These team numbers changed:\n");
    for (const std::string& change : changes)
        printRawAt(TraceLevel::Error, "  %s\n", change);
}

// A read that fails once may be a passing fault: one more look.
std::optional<std::vector<Lack>> lacksOfAfterRestore(std::span<const VtCfgRecord> records)
{
    if (std::optional<std::vector<Lack>> lacks = lacksOf(records))
        return lacks;
    return lacksOf(records);
}

// What the library put back without an error is tagged to be looked at first, since the host could not be read. A
// restore that failed as a whole put back nothing.
std::vector<VtCfgRecord> tagUnchecked(std::span<const Lack> tried, const Restoration& restoration)
{
    std::vector<VtCfgRecord> records;
    for (const Lack& lack : tried) {
        VtCfgRecord record = markedRecord(lack);
        const bool failed = restoration.libraryStatus != CLI_ERR_NONE ||
                            std::ranges::any_of(restoration.errors, [&](const std::string& error) {
                                return error.find(record.lines.front()) != std::string::npos;
                            });
        if (!failed && !checkFirst(record))
            record.lines.emplace_back(kCheckFirstTag);
        records.push_back(std::move(record));
    }
    return records;
}

// A driver that is not loaded makes no team or VLAN. Without an answer the restore is tried.
bool teamingDriverGone()
{
    const Answered<bool> secondFamily = vtdriver_IM_isVTDriverLoaded();
    if (!secondFamily.answered() || *secondFamily)
        return false;
    const Answered<bool> firstFamily = vtdriver_isVTDriverInstalled(true);
    return firstFamily.answered() && !*firstFamily;
}

// Only a comparison of the host with the saved file tells that all is back as it was.
void compareWithSaved(const std::string& path)
{
    const std::optional<std::vector<std::string>> differences = differencesFromHost(path);
    if (!differences) {
        printError("The teams and VLANs are back, but they cannot be read to be compared with %s.\n", path);
        return;
    }
    if (differences->empty()) {
        print("The teams and VLANs are back as they were.\n");
        return;
    }
    printError("The teams and VLANs are back, but these are not as %s holds them:\n", path);
    for (const std::string& difference : *differences)
        printRawAt(TraceLevel::Error, "  %s\n", difference);
}

// The records that nothing lacks of any more.
std::vector<VtCfgRecord> backAmong(std::span<const VtCfgRecord> records, std::span<const Lack> left)
{
    std::vector<VtCfgRecord> back;
    for (const VtCfgRecord& record : records)
        if (std::ranges::none_of(left, [&](const Lack& lack) { return lack.whole.lines == record.lines; }))
            back.push_back(record);
    return back;
}

// A team made again from a file that did not hold all that it had, as a copy the library saved earlier, is back
// without some of it. Only the settings noted before the take-down tell.
Status requireNotedSettings(std::span<const VtCfgRecord> records)
{
    const std::optional<UnlikeNoted> unlike = teamsNotAsNoted(records);
    if (!unlike) {
        printError("It cannot be told whether the teams are back with their settings: those of the host cannot be "
                   "read.\n");
        return CLI_ERR_CLI_PMXFAIL;
    }
    if (!unlike->differing.empty())
        printError("These teams are back, but not with the settings and properties that they had when they were taken "
                   "down:\n");
    for (const std::string& team : unlike->differing)
        printRawAt(TraceLevel::Error, "  %s\n", team);
    if (!unlike->unread.empty())
        printError("It cannot be told whether these teams are back with their settings, as those cannot be read:\n");
    for (const std::string& team : unlike->unread)
        printRawAt(TraceLevel::Error, "  %s\n", team);
    return unlike->differing.empty() && unlike->unread.empty() ? CLI_ERR_NONE : CLI_ERR_CLI_PMXFAIL;
}

// Brings back what the mark names and the host lacks, and leaves the mark naming what is still lacking. What was put
// back before and could not be checked then is not brought back when the host lacks it now: it was deleted since.
PutBackOutcome restoreWaiting(const std::string& path, std::span<const VtCfgRecord> waiting)
{
    const std::optional<std::vector<Lack>> lacks = lacksOf(waiting);
    if (!lacks) {
        printError("The teams and VLANs of the host cannot all be read, so nothing was brought back.\n");
        reportWaiting(path, allLacking(waiting));
        return {.restored = CLI_ERR_CLI_PMXFAIL};
    }
    std::vector<Lack> tried;
    for (const Lack& lack : *lacks) {
        if (!checkFirst(lack.whole))
            tried.push_back(lack);
        else if (lack.record.content.interfaces.empty())
            printWarning("Left out, as it was put back before and the host no longer has it: %s\n",
                         recordTitle(lack.whole));
    }
    Restoration restoration = bringBack(path, tried);
    // Tables of teams and VLANs that cannot be built again afterwards fail the restore, whatever the look below finds.
    Status reloaded = reloadTeaming();
    const std::vector<VtCfgRecord> triedRecords = recordsOf(tried);
    std::optional<std::vector<Lack>> left = lacksOfAfterRestore(triedRecords);
    // A team that waited beside a newer save of itself is on the host now without its VLANs: a second pass brings
    // them back with it.
    if (left && std::ranges::any_of(*left, [](const Lack& lack) { return mayRemake(lack); })) {
        const Restoration second = bringBack(path, *left);
        reloaded = firstFailure(reloaded, reloadTeaming());
        restoration.libraryStatus = firstFailure(restoration.libraryStatus, second.libraryStatus);
        std::ranges::copy(second.errors, std::back_inserter(restoration.errors));
        left = lacksOfAfterRestore(triedRecords);
    }
    listErrors(restoration, kRestoreErrors);

    if (!left) {
        printError("It cannot be told whether the teams and VLANs are back: those of the host cannot be read. %s "
                   "names them, and the next restore looks first.\n",
                   unrestoredMark(path));
        rewriteMark(path, tagUnchecked(tried, restoration));
        return {.restored = firstFailure(restoration.status(), CLI_ERR_CLI_PMXFAIL)};
    }
    rewriteMark(path, recordsOf(*left));
    reportRenumbered(triedRecords);
    const Status settings = requireNotedSettings(backAmong(triedRecords, *left));
    if (left->empty() && reloaded != CLI_ERR_NONE)
        printError("The teams and VLANs are back, as a look at the host shows, but the tables of teams and VLANs "
                   "could not be rebuilt after the restore.\n");
    if (left->empty())
        return {.restored = firstFailure(restoration.status(), settings), .reloaded = reloaded};
    reportWaiting(path, *left);
    return {.restored = firstFailure(restoration.status(), CLI_ERR_CLI_PMXFAIL)};
}

// What a failed run took down, before it answers.
Status putBackAfterFailure(const std::string& path, std::span<const VtCfgRecord> waiting)
{
    const std::optional<std::vector<Lack>> lacks = lacksOf(waiting);
    if (lacks && lacks->empty()) {
        rewriteMark(path, {});
        return CLI_ERR_NONE;
    }
    print("Putting back the teams and VLANs that were taken down.\n");
    if (teamingDriverGone()) {
        printError("No VLAN/teaming driver is loaded any more, so nothing can be put back until one is installed.\n");
        reportWaiting(path, lacks ? *lacks : allLacking(waiting));
        return CLI_ERR_CLI_PMXFAIL;
    }
    const Status status = restoreWaiting(path, waiting).status();
    if (status == CLI_ERR_NONE)
        compareWithSaved(path);
    return status;
}

// Where only the rebuild of the tables failed, the road has said so, and neither verdict would be true.
Status reportRestore(const PutBackOutcome& outcome)
{
    if (outcome.restored != CLI_ERR_NONE) {
        printError("Problems with restoring Team(s)/VLAN ID(s).\n");
        print(kRestoreFailed);
    } else if (outcome.reloaded == CLI_ERR_NONE) {
        print("Successfully restored TEAMs/VLANs\n");
    }
    return outcome.status();
}

// The verdict on the library's restore alone, where it comes first: errors without a failed call only fail it.
void reportLibraryRestore(const Restoration& restoration)
{
    if (restoration.libraryStatus == CLI_ERR_NONE && !restoration.errors.empty())
        print(kRestoreFailed);
    else
        reportRestore({.restored = restoration.libraryStatus});
}

// A restore from no file fails as a missing file that the user named does, and says where else teams wait.
Status requireSavedFile(const std::string& path)
{
    if (os::pathExists(path))
        return CLI_ERR_NONE;
    printError("Unable to find file: %s\n", path);
    for (const std::string_view file : kWorkingFiles)
        if (const std::string other = installedPath(file); other != path && hasUnrestoredState(other))
            tellWhereTheyWait(other);
    return CLI_ERR_CLI_INVFILE;
}

// The teams and VLANs of a card that the load could not read cannot be told from the host's, so nothing is restored
// then; what waits keeps waiting.
Status refuseWithoutEveryPort(const std::string& path)
{
    const Status status = reportUnreadPorts();
    if (status == CLI_ERR_NONE)
        return CLI_ERR_NONE;
    reportRestore({.restored = status});
    tellIfTheyWait(path);
    return status;
}

// A file cut short restores what it holds, but not what it announces.
Status requireWholeFile(const std::string& path)
{
    const std::optional<std::string> shortfall =
        vtcfg_unheld_records(os::readFile(path, kMostDocumentBytes).value_or(""));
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

// A host that has all of the file already, as after an update that brought back what a removal saved, lacks nothing;
// the library would only tell that each is there.
bool holdsWholeFile(const std::string& path)
{
    const std::string text = os::readFile(path, kMostDocumentBytes).value_or("");
    const std::vector<VtCfgRecord> records = vtcfg_records(text);
    if (records.empty() || vtcfg_unheld_records(text))
        return false;
    const std::optional<std::vector<Lack>> lacks = lacksOf(records);
    return lacks && lacks->empty();
}

PutBackOutcome restoreWholeFile(const std::string& path, const PutBackRoad& road)
{
    if (road.tellsWhatIsHeld && holdsWholeFile(path)) {
        print("The host already has every team and VLAN that %s holds.\n", path);
        return {};
    }
    const Restoration restoration = restoreFrom(path);
    if (road.verdictFirst)
        reportLibraryRestore(restoration);
    // Teams and VLANs that cannot be read afterwards are not known to be back.
    const Status reloaded = road.reloads ? reloadTeaming() : CLI_ERR_NONE;
    listErrors(restoration, road.errorsHeading);
    const PutBackOutcome outcome{.restored = firstFailure(restoration.status(), requireWholeFile(path)),
                                 .reloaded = reloaded};
    if (outcome.restored == CLI_ERR_NONE && outcome.reloaded != CLI_ERR_NONE)
        printError("The library restored the teams and VLANs of %s without an error, but the tables of teams and VLANs "
                   "could not be rebuilt after the restore.\n",
                   path);
    settleMark(path);
    return outcome;
}

} // namespace

void tellWhereTheyWait(const std::string& path)
{
    printRawAt(TraceLevel::Error,
               "They wait in %s. Once the cause is mended, \"-vtrestore %s\" or the next driver update brings back "
               "these and nothing else.\n",
               path, path);
}

Status putBack(const std::string& path, const PutBackRoad& road)
{
    if (road.namedFile) {
        if (const Status status = requireSavedFile(path); status != CLI_ERR_NONE)
            return status;
    }
    if (*road.intro.text != '\0')
        print(road.intro);
    if (road.everyPort) {
        if (const Status status = refuseWithoutEveryPort(path); status != CLI_ERR_NONE)
            return status;
    }
    const Mark mark = readMark(path);
    if (road.afterFailedRun)
        return mark.state == Mark::State::Waiting ? putBackAfterFailure(path, mark.records) : CLI_ERR_NONE;
    switch (mark.state) {
    case Mark::State::Damaged:
        return reportRestore({.restored = refuseDamagedMark(path)});
    case Mark::State::Waiting:
        return reportRestore(restoreWaiting(path, mark.records));
    case Mark::State::None:
        break;
    }
    const PutBackOutcome outcome = restoreWholeFile(path, road);
    return road.verdictFirst ? outcome.status() : reportRestore(outcome);
}
