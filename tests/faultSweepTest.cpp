// Every command that changes something or reports on the cards, with each of its calls to the adapter library, the load
// included, failing in turn: once with a failure status and once answering success with nothing done. And each run by a
// user who may not change anything; and commands that must be refused. Each run is judged by what it left on the host
// and in the installation folder as well as by what it said: a 0 means that what the command named was done and nothing
// else, a success line that its write was made, no write reaches what the command did not name, and every card that the
// library counts is in a report. The fixture itself fails a run that crashes, hangs or leaks.
#include "support/vrelTest.h"

#include "core/text.h"
#include "netpmxapi/netpmxapi.h"
#include "os/files.h"
#include "vantrel/commands/appCmdTbl.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <set>

namespace {

struct Change {
    std::string_view line;    // with an action, only the name of the case
    std::string_view success; // part of what it prints when it has worked; some print nothing of the kind
    std::vector<const char*> before = {};
    // Of the host's one adapter; on the demo host, which has four adapters of all families, "demo".
    std::string_view family = "K5K";
    std::string input = {};
    VrelStatus (*action)() = nullptr; // for what only an interactive host can do
    bool forAnyUser = false;
    bool leavesNothing = false; // a diagnostic or a report: nothing of it lasts
    // It changes several ports or settings, each on its own, so one that fails leaves the others done.
    bool eachApart = false;
    // A file that it writes to say how it went, failures too, or "stdout"; and what opens each card's entry there.
    std::string_view report = {};
    std::string_view card = {};
    std::vector<std::string_view> halfWay = {}; // places of the host that a failure in the middle may leave half-way
    VrelStatus status = CLI_ERR_NONE;           // of the run without faults: a refusal must stay one
};

void PrintTo(const Change& change, std::ostream* stream)
{
    *stream << change.line;
}

constexpr const char* kTeam = "-teamnew 1 1,2 blue";
constexpr const char* kTeamOfOne = "-teamnew 1 1 blue";
constexpr const char* kVlan = "-vlanadd 1 10";
constexpr const char* kPrimary = "-team_setprimary 1 'Morvek MV4712 Ethernet #2'";
constexpr const char* kStateFile = "vtstate.cfg";
// Beside the saved state while what it holds has not been brought back, so that the next update restores it.
constexpr const char* kUnrestoredMark = "vtstate.cfg.unrestored";

// The demo host with a team over two adapters, a team of the other driver family's card, and VLANs on a member and on
// a port of no team.
const std::vector<const char*> kTeamHost = {"-teamnew 1 1,3 blue", "-teamnew 2 7,8 green", "-vlanadd 1,6 10,20"};

// clang-format off
const std::vector<Change> kChanges = {
    // Port settings, DCBx and counters
    {.line = "-n 1 Frame_Size 9000 Receive_Side_Scaling_Enable off Port_PXE_Enable on", .success = "Successfully saved",
     .eachApart = true},
    {.line = "-n 1 ALIAS lab PHYMACALIAS rack", .success = "Successfully", .eachApart = true},
    {.line = "-n 1 Jumbo_Frames_MTU_Enable on", .success = "Successfully saved", .family = "Brannot",
     .eachApart = true},
    {.line = "save all settings", .success = "Successfully saved", .input = "no\n",
     .action = [] { return vrel_SavePortConfigurationInteractive(0); }, .eachApart = true},
    {"-nh 1 CNA_Alias left", ""},
    {"-rd 1", "Successfully restored", {"-n 1 Frame_Size 9000"}},
    {.line = "-offdcbx 1", .success = "Successful DCBX", .family = "Brannot"},
    {.line = "-ondcbx", .success = "Successful DCBX", .before = {"-offdcbx"}, .family = "Brannot", .eachApart = true},
    {.line = "-set_dcbxparam 1", .success = "", .input = "\noff\n1\n\n\n1\n\n\n30\n70\n"},
    {.line = "-set_dcbxieee 1", .success = "", .family = "Tamsa", .input = "\non\noff\n\n"},
    {.line = "-sreset 1", .success = "Successfully reset", .forAnyUser = true, .eachApart = true},

    // Flash, card reset, dumps and parity
    {.line = "-updimages 1 k5k.img", .success = "Successfully updated"},
    {.line = "-updimages k5k.img", .success = "Successfully updated"},
    {.line = "update the flash", .success = "Successfully updated", .input = "k5k.img\nyes\nyes\n",
     .action = [] { return vrel_UpdateFlashBootAndFirmwareImagesInteractive(0); }},
    {.line = "-cardreset 1", .success = "Successfully reset"},
    {"-offline_enable_devices", "Successfully"},
    {"-offline_flash 1 k5k.img", "Successfully updated", {"-offline_enable_devices"}},
    {"-offline_restore", "Successfully", {"-offline_enable_devices"}},
    // The dump is the card's, whichever of its ports it comes through.
    {.line = "-minidump 1 dump.bin force", .success = "Successfully", .leavesNothing = true, .report = "dump.bin"},
    {"-minidump_mask set 1 on 5", ""},
    {.line = "-parity 1 data=enable instruct=enable reset=yes", .success = "Successfully"},

    // Diagnostics
    {"-beacon 1 on", "Successfully"},
    {.line = "-testhw 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testregister", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testflash 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testinterrupt 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testled 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-testlink 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-intloopback 1 2 0", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-extloopback 1 2 1", .success = "Passed", .forAnyUser = true, .leavesNothing = true},
    {.line = "-ping 1 10.1.1.1 2 64 1000 30", .success = "", .forAnyUser = true, .leavesNothing = true},
    {.line = "-mvdiag -i 'Morvek MV4712 Ethernet #1' -a", .success = "Successfully executed", .forAnyUser = true,
     .leavesNothing = true},

    // SR-IOV
    {.line = "-sriov 1 4,2", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov all off", .success = "Successfully", .family = "Tamsa", .eachApart = true},
    {.line = "-sriov 1 2 vfset_vlanid 42", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_bandwidth 20,50", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov all 2 vfset_spoof 0", .success = "Successfully", .family = "Tamsa", .eachApart = true},
    {.line = "-sriov 1 2 vfset_mac 02:11:22:33:44:55", .success = "Successfully", .family = "Tamsa"},

    // Teams and VLANs
    {"-team_allowCNAsIn8023adTeam on", "Successfully"},
    {kTeam, "Successfully created"},
    {.line = "create a team", .success = "Successfully created", .input = "1\n1,2\nyes\n2\nblue\nno\n",
     .action = vrel_ConfigureNewTeamInteractive},
    {"-team_setname 1 red", "Successfully", {kTeam}},
    {kPrimary, "Successfully", {kTeam}},
    {"-team_unsetprimary 1", "Successfully", {kTeam, kPrimary}},
    {.line = "-vt_n 1 Failback_Mode 2 Failback_Delay 30 IFP_RSS 0", .success = "Successfully saved parameters",
     .before = {kTeam}, .eachApart = true},
    {.line = "-vt_n 1 VT_MODE 2", .success = "Successfully saved parameters", .before = {kTeam}, .eachApart = true},
    {.line = "add a member", .success = "Successfully added", .before = {kTeamOfOne}, .input = "1\n1\n",
     .action = vrel_AddMemberToTeam},
    {.line = "remove a member", .success = "Successfully deleted", .before = {kTeam}, .input = "1\n2\n",
     .action = vrel_DeleteMembersFromTeam},
    {.line = "edit a team", .success = "Successfully saved parameters",
     .before = {kTeam, "-vt_n 1 Failback_Mode 2 Failback_Delay 30"},
     .input = "1\n\n9014\n" + std::string(11, '\n') + "red\n\n\nyes\n", .action = vrel_ConfigureTeamParameters},
    {"-teamdel ALL", "Successfully", {kTeam}},
    {"-teamdel 1", "Successfully", {kTeamOfOne, "-teamnew 1 2 red"}},
    {kVlan, "Successfully", {kTeam}},
    {"-vlanadd 1,2 20", "Successfully", {kVlan}},
    {.line = "edit a VLAN", .success = "Successfully saved", .before = {kVlan},
     .input = "10\n9014\n" + std::string(11, '\n') + "yes\n", .action = vrel_ConfigureVLANParameters},
    {"-vlandel 1 10", "Successfully", {"-vlanadd 1,2 10,20"}},
    {"-vlandel ALL ALL", "Successfully", {kTeamOfOne, "-vlanadd 1,2 10"}},

    // Saved state, and what takes teams down and brings them back. A Brannot host has the first driver family.
    {.line = "-vtsave", .success = "Successfully saved", .before = {kTeam, kVlan}, .forAnyUser = true},
    {.line = "-vt_save saved.cfg", .success = "Successfully saved", .before = {kTeam, kVlan}, .forAnyUser = true},
    {"-vtrestore", "Successfully restored", {kTeam, kVlan, "-vtsave", "-teamdel ALL"}},
    {"-vt_restore", "Successfully restored", {kTeam, kVlan, "-vtsave", "-teamdel ALL"}},
    {.line = "-n 1 LOCAL_Administered_Address_MAC 02:11:22:33:44:55", .success = "Successfully saved",
     .before = {kTeam, kVlan}, .family = "Brannot", .eachApart = true},
    {.line = "-n 2 Frame_Size 9000", .success = "Successfully saved", .before = {kTeamOfOne}},
    {.line = "-n 2 Jumbo_Frames_MTU_Enable on", .success = "Successfully saved", .before = {kTeam}, .family = "Brannot",
     .eachApart = true},
    {"update the first driver", "Successfully restored", {kTeam, kVlan}, "Brannot", "no\nyes\n",
     [] { return vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(0); }},
    {"remove the first driver", "", {kTeam}, "Brannot", "yes\n",
     [] { return vrel_UninstallVLANAndTeamingDriverAllAdaptersInteractive(0); }},
    // An update that fails once it has removed the old driver leaves none.
    {.line = "update the second driver", .success = "Successfully restored", .before = {kTeam, kVlan},
     .input = "no\nyes\n", .action = vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive,
     .halfWay = {"/drivers/"}},
    {"remove the second driver", "Successfull Un-installation", {kTeam}, "K5K", "yes\n",
     vrel_IM_UninstallVLANAndTeamingDriverAllAdaptersInteractive},

    // Update tool modes
    {.line = "-flashsupport -u k5k.img in.xml out.xml", .success = "", .before = {"-flashsupport -d k5k.img in.xml"},
     .report = "out.xml", .card = "<device>"},
    {.line = "-flashsupport -i 1 -a k5k.img", .success = "Successfully updated"},
    {"-flashsupport -i ALL -b k5k-board.dat", "Successfully completed"},
    {"-flashsupport -i 1 -br k5k-board.dat", "Successfully completed"},
    {.line = "-flashsupport -asn MVK7100T01", .success = "Successful reset"},
    {.line = "-netutils -i 1 -w1", .success = "Successfully"},
    {.line = "-netutils -i 1 -p1", .success = "Successfully"},
    {.line = "-kvutool mode=update fwup=k5k.img output=stdout", .success = "Update success", .report = "stdout",
     .card = "<Device "},
    {.line = "-flashsupport -asn ALL", .success = "Successful reset"},

    // Reports, on the demo host
    {.line = "-flashsupport -d k5k.img d.xml", .success = "", .family = "demo", .forAnyUser = true,
     .leavesNothing = true, .report = "d.xml", .card = "<device>"},
    {.line = "-updtdiscover k5k.img u.xml", .success = "", .family = "demo", .forAnyUser = true,
     .leavesNothing = true, .report = "u.xml", .card = "<device>"},
    {.line = "-kvutool mode=inventory output=stdout -all", .success = "", .family = "demo", .forAnyUser = true,
     .leavesNothing = true, .report = "stdout", .card = "<Device "},

    // Every port at once
    {.line = "-n Port_PXE_Enable on", .success = "Successfully saved configured value(s)", .eachApart = true},
    {.line = "-beacon on", .success = "Successfully set Beacon", .eachApart = true},
    {.line = "-sreset", .success = "Port statistics reset", .forAnyUser = true, .eachApart = true},
    {.line = "-cardreset", .success = "Successfully reset card", .eachApart = true},
    {.line = "-minidump_mask set all on 5", .success = "", .eachApart = true},

    // The demo host with teams over two adapters and VLANs. A member's frame size is held back.
    {.line = "-n 1 Frame_Size 9000 ALIAS x", .success = "", .before = kTeamHost, .family = "demo", .eachApart = true,
     .status = CLI_ERR_CLI_PARAM_CONFIG_SETTING_ERROR},
    {.line = "-n 2 Frame_Size 9000 ALIAS x", .success = "Successfully saved", .before = kTeamHost, .family = "demo",
     .eachApart = true},
    {.line = "-n 3 ALIAS oops", .success = "Successfully saved", .before = kTeamHost, .family = "demo"},
    {.line = "-ondcbx 1", .success = "Successful DCBX", .before = {"-offdcbx 1"}, .family = "demo"},
    {.line = "-vt_n 1 Failback_Mode 2 Failback_Delay 30 IFP_RSS 0", .success = "Successfully saved parameters",
     .before = kTeamHost, .family = "demo", .eachApart = true},
    {.line = "-vlandel 2 20", .success = "Successfully", .before = kTeamHost, .family = "demo"},
    {.line = "-teamdel 2", .success = "Successfully", .before = kTeamHost, .family = "demo"},
};
// clang-format on

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> starts)
{
    return std::ranges::any_of(starts, [text](std::string_view start) { return text.starts_with(start); });
}

bool changesTheHost(std::string_view function)
{
    return !startsWithAny(function, {"cnaSetAPIFeatures", "cnaSetCache", "cnaSetEventLog", "cnaDeleteCache"}) &&
           startsWithAny(function, {"cnaSet", "cnaSRIOVSet", "cnaActivate", "cnaChange", "cnaCreate", "cnaDelete",
                                    "cnaAdd", "cnaRemove", "cnaLoadFlash", "cnaChipReset", "cnaUpdate", "cnaReplace",
                                    "cnaIsolate", "cnaRestore", "cnaSave", "cnaStartPortTest"});
}

// When one of these fails, what it should have released stays behind, whatever the caller does.
bool releases(std::string_view function)
{
    return startsWithAny(function, {"cnaFreeMem", "cnaDestroyPortTest", "cnaUnRegisterForEvent"});
}

std::string functionOf(const std::string& call)
{
    return call.substr(0, call.find(' '));
}

// The library's target of a call that changes the host: an adapter, a port or an interface, such as "adapter=0 port=1".
std::string targetOf(const std::string& call)
{
    std::string target;
    for (const std::string_view word : splitTokens(call, " "))
        if (startsWithAny(word, {"adapter=", "port=", "interface="}))
            target += std::string{word} + " ";
    return target;
}

// A failure status, and success with nothing done: a query then leaves its record as the caller set it up.
constexpr VrelStatus kFaultStatuses[] = {CLI_ERR_PMX_SYSTEM_ERROR, CLI_ERR_NONE};

struct Fault {
    std::string function;
    int number = 0; // among the command's calls of that function
    VrelStatus status = CLI_ERR_PMX_SYSTEM_ERROR;

    // A write that answers 0 has done its work, as far as the caller can know.
    bool saysDone() const { return status == CLI_ERR_NONE && changesTheHost(function); }
};

// Each leaf of the simulated host by its JSON pointer, and each file by "file " and its name, with what it holds.
using Places = std::map<std::string, std::string>;

// The places that differ from an earlier state, with what they hold now.
using Changes = Places;

constexpr std::string_view kGone = "(gone)";

// What a run leaves behind.
struct Snapshot {
    std::string hostState;
    std::map<std::string, std::string> files; // of the installation folder, without programs and logs

    Places places() const
    {
        Places found;
        const nlohmann::json leaves = nlohmann::json::parse(hostState).flatten();
        // A null stands for the defaults, as nothing does.
        for (const auto& [place, value] : leaves.items())
            if (!value.is_null())
                found[place] = value.dump();
        for (const auto& [name, bytes] : files)
            found["file " + name] = bytes;
        return found;
    }
};

Changes changesBetween(const Snapshot& earlier, const Snapshot& later)
{
    const Places before = earlier.places();
    const Places after = later.places();
    Changes changes;
    std::ranges::set_difference(after, before, std::inserter(changes, changes.end()));
    for (const auto& [place, value] : before)
        if (!after.contains(place))
            changes.emplace(place, kGone);
    return changes;
}

// Those of the changes that the others do not hold alike.
Changes beyond(const Changes& changes, const Changes& others)
{
    Changes extra;
    std::ranges::set_difference(changes, others, std::inserter(extra, extra.end()));
    return extra;
}

struct Attempt : Outcome, Snapshot {
    std::vector<Fault> possibleFaults() const
    {
        std::map<std::string, int> counts;
        std::vector<Fault> faults;
        for (const VrelStatus answer : kFaultStatuses) {
            counts.clear();
            for (const std::string& call : calls)
                if (const std::string function = functionOf(call); !releases(function))
                    faults.push_back({function, ++counts[function], answer});
        }
        return faults;
    }

    // Whom the calls that change the host are meant for.
    std::set<std::string> targets() const
    {
        std::set<std::string> found;
        for (const std::string& call : calls)
            if (changesTheHost(functionOf(call)))
                found.insert(targetOf(call));
        return found;
    }

    // Where the fault's call is in the log.
    std::size_t positionOf(const Fault& fault) const
    {
        int met = 0;
        const auto found = std::ranges::find_if(calls, [&](const std::string& call) {
            return functionOf(call) == fault.function && ++met == fault.number;
        });
        return static_cast<std::size_t>(found - calls.begin());
    }

    // Where the first call that changes the host is, or the end of the log.
    std::size_t firstChange() const
    {
        return static_cast<std::size_t>(
            std::ranges::find_if(calls, [](const std::string& call) { return changesTheHost(functionOf(call)); }) -
            calls.begin());
    }
};

int teamsAndVlansIn(std::string_view hostState)
{
    return occurrences(hostState, R"("members":)") + occurrences(hostState, R"("id":)");
}

class EveryCommand : public VrelTest {
protected:
    EveryCommand()
    {
        constexpr int kMiniDumpMaskBit = 27;
        enableFeatureBit(kMiniDumpMaskBit);
        std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples", path());
    }

    static VrelStatus perform(const Change& change)
    {
        return change.action != nullptr ? change.action() : command(change.line);
    }

    // A host of one adapter of the family, or the demo host, after the lines, which must work.
    void prepare(std::string_view family, const std::vector<const char*>& lines)
    {
        if (family == "demo") {
            host.use("demo");
        } else {
            host.set("", R"({"adapters": [{"sriov": {"enabled": true, "activeVfs": 2}}]})");
            host.set("/adapters/0/family", '"' + std::string{family} + '"');
        }
        if (family == "Brannot")
            host.set("/drivers", R"({"firstFamily": {"loaded": true}, "secondFamily": {"loaded": false}})");
        for (const std::string packages : {"VlanTeaming", "drivers"})
            std::filesystem::create_directory_symlink(VREL_BIN_DIR "/" + packages, path(packages));
        for (const char* line : lines)
            ASSERT_EQ(run(line).status, 0u) << line;
        before = snapshot();
    }

    Snapshot snapshot() const
    {
        host.clearFaults();
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{path()})
            if (const auto type = entry.path().extension(); entry.is_regular_file() && type != ".exe" && type != ".log")
                files[entry.path().lexically_relative(path())] = os::readFile(entry.path()).value();
        return {host.get(""), files};
    }

    Snapshot before;
};

// A process under the sanitizers costs many times as much as a command. So all attempts at one change share a process,
// each from the start-up of the library to its clean-up.
class FaultSweep : public EveryCommand, public testing::WithParamInterface<Change> {
protected:
    void SetUp() override
    {
        prepare(change.family, change.before);
        if (change.line.ends_with("first driver")) {
            leaveTheInstaller();
            before = snapshot();
        }
    }

    Attempt attempt(const std::optional<Fault>& fault = std::nullopt) const
    {
        startOver();
        InitRecord record = initRecord();
        record.commandLineMode = change.action == nullptr;
        record.kvuToolMode = change.line.starts_with("-kvutool");
        // As the host does, so that the load knows that a report follows.
        vrel_rztool_SetSilent(startsWithAny(change.line, {"-flashsupport", "-updtdiscover", "-d "}) ? 1 : 0);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(vrel_Initialize(&record), CLI_ERR_NONE);
        if (fault) {
            // The refresh below is a call of its own.
            const int number = fault->number + (fault->function == "cnaRefreshCacheData" ? 1 : 0);
            host.fail(fault->function, fault->status, {.calls = {number}});
        }
        cnaRefreshCacheData();
        takeCalls();

        Attempt result{{.status = vrel_ReLoadAdapters(&record)}};
        if (result.status == CLI_ERR_NONE)
            result.status = perform(change);
        result.calls = takeCalls();
        EXPECT_EQ(vrel_Cleanup(), CLI_ERR_NONE);
        result.err = testing::internal::GetCapturedStderr();
        result.out = testing::internal::GetCapturedStdout();
        static_cast<Snapshot&>(result) = snapshot();
        return result;
    }

    void expectTheTruth(const Fault& fault, const Attempt& good) const
    {
        const Attempt bad = attempt(fault);
        SCOPED_TRACE(fault.function + ", call " + std::to_string(fault.number) + ", status " +
                     std::to_string(fault.status) + "\n" + bad.out + bad.err);
        ASSERT_GE(std::ranges::count(bad.calls, fault.function, functionOf), fault.number) << "the fault was not met";

        if (!fault.saysDone() && teamsAndVlansIn(bad.hostState) <
                                     std::min(teamsAndVlansIn(before.hostState), teamsAndVlansIn(good.hostState))) {
            EXPECT_NE(bad.status, 0u) << "a team or VLAN is lost";
            EXPECT_TRUE(bad.files.contains(kStateFile)) << "a team or VLAN is lost, and so is the saved state";
            EXPECT_TRUE(bad.files.contains(kUnrestoredMark)) << "a team or VLAN is lost, and no retry would restore it";
        }
        if (good.status != 0) {
            EXPECT_NE(bad.status, 0u) << "a failure has turned a refusal into a success";
        }
        if (changesTheHost(fault.function) && !fault.saysDone()) {
            EXPECT_NE(bad.status, 0u);
            EXPECT_TRUE(change.success.empty() || successesIn(bad) < successesIn(good));
        } else if (bad.status == 0 && !fault.saysDone()) {
            // What the library could not tell may be passed over, as long as the result is the same or the output says
            // that something was not known.
            EXPECT_TRUE(bad.hostState == good.hostState || saysNothingWasDone(bad, fault) || saysItCouldNotTell(bad))
                << "it answered 0, and did something else";
            EXPECT_TRUE(bad.files == good.files || saysItCouldNotTell(bad)) << "it answered 0, and did something else";
            if (change.report == "stdout") {
                EXPECT_TRUE(bad.out == good.out || saysItCouldNotTell(bad)) << "it answered 0, with another report";
            }
        }

        // A failure may leave the steps before it done, but nothing that the good run would not have done, and
        // nothing at all where no step came before it.
        const Changes made = changesOf(bad);
        const Changes wanted = changesOf(good);
        if (!change.eachApart && bad.status != 0 && good.positionOf(fault) <= good.firstChange()) {
            EXPECT_THAT(made, IsEmpty()) << "it failed before it changed anything, yet left these";
        }
        EXPECT_THAT(beyondTheGoodRun(bad, good), IsEmpty()) << "it changed more than the good run";
        const std::set<std::string> named = good.targets();
        for (const std::string& call : bad.calls)
            if (changesTheHost(functionOf(call)) && !withoutAHandle(call, good)) {
                EXPECT_TRUE(named.contains(targetOf(call))) << "a write for what the command did not name: " << call;
            }
        // A line that says what could not be told, or done, also says what of the success that is.
        if (!fault.saysDone() && !saysItCouldNotTell(bad) && !saysNothingWasDone(bad, fault) && successesIn(bad) > 0 &&
            successesIn(bad) >= successesIn(good)) {
            EXPECT_THAT(beyond(wanted, made), IsEmpty()) << "it said that it had done what it left undone";
        }
        if (!change.card.empty() && !(fault.function == "cnaGetNumberOfAdapters" && bad.status != 0)) {
            EXPECT_GE(cardsIn(bad), cardsIn(good)) << "a card that the library counts is missing from the report";
        }
    }

    // A write through a handle that an empty record left unset reaches nothing, and the library refuses it.
    static bool withoutAHandle(const std::string& call, const Attempt& good)
    {
        return targetOf(call).empty() && std::ranges::any_of(good.calls, [&call](const std::string& made) {
                   return functionOf(made) == functionOf(call) && !targetOf(made).empty();
               });
    }

    // An empty record that says that a function is missing is the library's answer, and may be taken at its word, as
    // long as the output says what was therefore not done.
    bool saysNothingWasDone(const Attempt& attempt, const Fault& fault) const
    {
        return fault.status == CLI_ERR_NONE &&
               std::ranges::any_of(
                   std::initializer_list<std::string_view>{
                       "not support", "not available", "Reboot of Operating system is required", "<RebootRequired>1<"},
                   [&attempt](std::string_view words) { return attempt.out.find(words) != std::string::npos; });
    }

    // The words that tell a user that the library did not give a value.
    bool saysItCouldNotTell(const Attempt& attempt) const
    {
        std::string said = attempt.out + attempt.err + reportOf(attempt);
        std::ranges::transform(said, said.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return std::ranges::any_of(std::initializer_list<std::string_view>{"unknown", "could not", "cannot be read",
                                                                           "unable to tell", "unable to read"},
                                   [&said](std::string_view words) { return said.find(words) != std::string::npos; });
    }

    std::string reportOf(const Attempt& attempt) const
    {
        if (change.report == "stdout")
            return attempt.out;
        const auto found = attempt.files.find(std::string{change.report});
        return found == attempt.files.end() ? std::string{} : found->second;
    }

    // The KVU reports have an entry for each PCI function, the functions of a card one after another. An entry begins
    // another card when it names another one, or lies on another bus or device than the entry before it; an unknown
    // location, such as that of a port that could not be read, tells nothing of that. An adapter that could not be
    // read at all is one entry, which says so.
    int cardsIn(const Attempt& attempt) const
    {
        const std::string report = reportOf(attempt);
        if (change.card != "<Device ")
            return occurrences(report, change.card);
        const std::vector<std::string_view> lines = splitTokens(report, "\n");
        int cards = 0;
        std::string lastCard;
        std::string lastPlace;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::string_view line = lines[index];
            const std::size_t bus = line.find(" bus=\"");
            const std::size_t function = line.find(" function=\"");
            const std::size_t display = line.find(" display=\"");
            if (line.find(change.card) == std::string_view::npos || bus == std::string_view::npos ||
                function == std::string_view::npos || display == std::string_view::npos) {
                continue;
            }
            const bool unreadAdapter = index + 1 < lines.size() &&
                                       lines[index + 1].find("Unable to read this adapter.") != std::string_view::npos;
            const std::string card =
                unreadAdapter ? "" : std::string{line.substr(0, bus)} + std::string{line.substr(display)};
            const std::string place =
                line.substr(bus).starts_with(" bus=\"unknown\"") ? "" : std::string{line.substr(bus, function - bus)};
            const bool another =
                unreadAdapter || card != lastCard || (!place.empty() && !lastPlace.empty() && place != lastPlace);
            cards += another ? 1 : 0;
            lastCard = card;
            if (another || !place.empty())
                lastPlace = place;
        }
        return cards;
    }

    // What a run changed; what it says of itself is its own business.
    Changes changesOf(const Snapshot& after) const
    {
        Changes changes = changesBetween(before, after);
        if (!change.report.empty())
            changes.erase("file " + std::string{change.report});
        return changes;
    }

    // The changes of the bad run that are no step towards those of the good run.
    Changes beyondTheGoodRun(const Attempt& bad, const Attempt& good) const
    {
        const Places reached = good.places();
        const auto stepTowards = [&](const auto& place) {
            const auto& [where, value] = place;
            // A setting that was written and not activated, as the good run has it active.
            constexpr std::string_view kStored = "/storedSettings/";
            if (const std::size_t at = where.find(kStored); at != std::string::npos) {
                const std::string activePlace = where.substr(0, at) + "/settings/" + where.substr(at + kStored.size());
                const auto active = reached.find(activePlace);
                if (active != reached.end() && active->second == value)
                    return true;
            }
            // A team or VLAN that is only in the saved state, and the mark that it waits there; whether that may be is
            // judged above.
            if (value == kGone && (where.starts_with("/teams/") || where.find("/vlans/") != std::string::npos))
                return bad.files.contains(kStateFile);
            // Fewer resets than the good run made.
            if (where.ends_with("/reset/count")) {
                const auto reset = reached.find(where);
                return reset != reached.end() && toNumber(value) < toNumber(reset->second);
            }
            if (where == "file " + std::string{kUnrestoredMark})
                return bad.files.contains(kStateFile);
            return std::ranges::any_of(change.halfWay,
                                       [&where](std::string_view part) { return where.starts_with(part); });
        };
        Changes extra = beyond(changesOf(bad), changesOf(good));
        std::erase_if(extra, stepTowards);
        return extra;
    }

    int successesIn(const Attempt& attempt) const
    {
        return change.success.empty() ? 0 : occurrences(attempt.out, change.success);
    }

    const Change& change = GetParam();

private:
    void startOver() const
    {
        host.set("", before.hostState);
        for (const auto& entry : std::filesystem::directory_iterator{path()})
            if (!entry.is_symlink())
                std::filesystem::remove_all(entry);
        for (const auto& [name, bytes] : before.files)
            writeFile(name, bytes);
        if (change.line.ends_with("first driver"))
            leaveTheInstaller();
        std::rewind(stdin);
    }

    // The first driver family is removed by the installer that its installation left behind.
    void leaveTheInstaller() const
    {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(path("VlanTeaming/6_64"), path(), recursive | overwrite_existing);
    }

    // Those since the last time.
    std::vector<std::string> takeCalls() const
    {
        const std::string& logFile = environment.at("NETPMXAPI_SIM_LOG");
        const std::string log = os::readFile(logFile).value();
        std::filesystem::resize_file(logFile, 0);
        EXPECT_THAT(log, Not(HasSubstr("cnaFreeMem block=unknown")));
        const std::vector<std::string_view> calls = splitTokens(log, "\n");
        return {calls.begin(), calls.end()};
    }
};

// So many attempts are spread over several processes, each well within the time that a run may take.
constexpr std::size_t kAttemptsPerProcess = 150;

TEST_P(FaultSweep, NeverCallsAFailureASuccess)
{
    std::size_t faults = 0;
    for (std::size_t first = 0; first == 0 || first < faults; first += kAttemptsPerProcess) {
        const auto sweep = [this, first] {
            const Attempt good = attempt();
            ASSERT_EQ(good.status, change.status) << good.out << good.err;
            ASSERT_THAT(good.out, HasSubstr(change.success));
            if (change.leavesNothing) {
                EXPECT_THAT(changesOf(good), IsEmpty());
            } else {
                EXPECT_THAT(changesOf(good), Not(IsEmpty())) << "it worked, and changed nothing";
            }
            const std::vector<Fault> possible = good.possibleFaults();
            std::printf("%zu faults\n", possible.size());
            for (std::size_t each = first; each < std::min(possible.size(), first + kAttemptsPerProcess); ++each)
                expectTheTruth(possible[each], good);
            EXPECT_EQ(attempt().hostState, good.hostState) << "a failure has left something behind in the library";
        };
        faults = toNumber(inProcess(sweep, change.input).out);
        if (testing::Test::HasFailure() && faults == 0)
            break;
    }
    RecordProperty("faults", static_cast<int>(faults));
}

TEST_P(FaultSweep, ChangesNothingForANonAdministrator)
{
    const auto tryIt = [this] {
        const Attempt refused = attempt();
        SCOPED_TRACE(refused.out);
        EXPECT_EQ(refused.hostState, before.hostState);
        EXPECT_EQ(refused.status == 0, change.forAnyUser);
        if (change.forAnyUser)
            return;
        EXPECT_THAT(changesOf(refused), IsEmpty());
        EXPECT_EQ(successesIn(refused), 0);
        for (const std::string& call : refused.calls)
            EXPECT_FALSE(changesTheHost(call)) << call;
    };
    environment["VANTREL_ADMIN"] = "0";
    inProcess(tryIt, change.input);
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(kChanges));

struct RefusedLine {
    std::string line;
    std::vector<const char*> before = {};
    std::string_view family = "K5K";
};

void PrintTo(const RefusedLine& refused, std::ostream* stream)
{
    *stream << refused.line.substr(0, 60);
}

// Longer than any field of the library that takes a name: 32 characters for an alias, 128 for a team's name and 260
// for a path.
const std::string kTooLong(300, 'x');

// The host has two ports.
// clang-format off
const std::vector<RefusedLine> kRefusals = {
    // Port settings
    {"-n 1 Frame_Size 123456"},
    {"-n 1 Frame_Size 9000 Receive_Side_Scaling_Enable maybe"},
    {"-n 3 ALIAS lab"},
    {.line = "-n 1 Frame_Size 9000 ALIAS " + kTooLong.substr(0, 40)},
    {"-n 1 PHYMACALIAS " + kTooLong.substr(0, 40)},
    {"-nh 1 CNA_Alias " + kTooLong.substr(0, 40)},
    {"-nh 3 CNA_Alias left"},
    {"-rd 3", {"-n 1 Frame_Size 9000"}},
    {.line = "-offdcbx 3", .family = "Brannot"},
    {"-parity 1 data=maybe instruct=enable reset=no"},
    {"-parity 3 data=enable instruct=enable reset=no"},
    {"-sreset 3"},

    // Flash, dumps and diagnostics
    {"-updimages 1 foreign.img"},
    {"-updimages 1 missing.img"},
    {"-updimages 3 k5k.img"},
    {"-updimages 1 " + kTooLong},
    {"-cardreset 3"},
    {"-minidump 3 dump.bin force"},
    {"-minidump 1 " + kTooLong + " force"},
    {"-minidump_mask set 1 on 99"},
    {"-beacon 3 on"},
    {"-beacon 1 maybe"},
    {"-flashsupport -i 3 -a k5k.img"},
    {"-flashsupport -i 1 -b missing.dat"},
    {"-netutils -i 3 -w1"},

    // SR-IOV
    {.line = "-sriov 1 99,99", .family = "Tamsa"},
    {.line = "-sriov 3 4,2", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_vlanid 5000", .family = "Tamsa"},
    {.line = "-sriov 1 9 vfset_vlanid 42", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_mac 02:11:22:33:44", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_bandwidth 60,50", .family = "Tamsa"},

    // Teams and VLANs
    {"-teamnew 1 1,3 blue"},
    {"-teamnew 9 1,2 blue"},
    {.line = "-teamnew 1 1,2 " + kTooLong.substr(0, 200)},
    {"-teamnew 1 1,2 blue", {kTeam}},
    {.line = "-team_setname 1 " + kTooLong.substr(0, 200), .before = {kTeam}},
    {"-team_setprimary 1 'Morvek MV4712 Ethernet #9'", {kTeam}},
    {"-vt_n 1 Failback_Mode 9", {kTeam}},
    {"-vt_n 1 Failback_Mode 2 VT_MODE 3 IFP_RSS 0", {kTeam}},
    {"-teamdel 5", {kTeam}},
    {"-vlanadd 1 5000"},
    {"-vlanadd 3 10"},
    {"-vlanadd 1 10", {kVlan}},
    {"-vlandel 1 99", {kVlan}},
    {"-vlandel 3 10", {kVlan}},
    {"-vt_save " + kTooLong, {kTeam}},
    {"-vt_restore missing.cfg", {kTeam}},
};
// clang-format on

class Refusal : public EveryCommand, public testing::WithParamInterface<RefusedLine> {
protected:
    void SetUp() override { prepare(refused.family, refused.before); }

    const RefusedLine& refused = GetParam();
};

TEST_P(Refusal, WritesNothing)
{
    const Outcome outcome = run(refused.line);
    EXPECT_NE(outcome.status, 0u) << outcome.out;
    EXPECT_THAT(changesBetween(before, snapshot()), IsEmpty()) << outcome.out;
}

INSTANTIATE_TEST_SUITE_P(, Refusal, testing::ValuesIn(kRefusals));

TEST_F(EveryCommand, SurvivesAHostWithoutAdapters)
{
    host.use("empty");
    session([] {
        cfi_initAllCmdTbl();
        for (const char* words : {"", "1", "ALL", "1 1", "1 10", "1 k5k.img", "k5k.img", "1 1,2 blue", "1 ALIAS lab"})
            for (const CommandTable table : std::vector{cmd_table_list})
                for (const CommandRow& row : table)
                    command(std::string{row.key} + " " + words);
        for (const Change& change : kChanges)
            perform(change);
    });
}

} // namespace
