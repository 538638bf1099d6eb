// Every command that changes something, with each of its calls to the adapter library failing in turn, and run by a
// user who may not change anything. The fixture itself fails a run that crashes, hangs or leaks.
#include "support/vrelTest.h"

#include "core/text.h"
#include "os/files.h"
#include "vantrel/commands/appCmdTbl.h"

#include <filesystem>

namespace {

struct Change {
    std::string_view line;    // with an action, only the name of the case
    std::string_view success; // part of what it prints when it has worked; some print nothing of the kind
    std::vector<const char*> before = {};
    const char* family = "K5K"; // of the host's one adapter
    std::string input = {};
    VrelStatus (*action)() = nullptr;          // for what only an interactive host can do
    const char* file = nullptr;                // what it leaves in the installation folder
    std::vector<std::string_view> excused = {}; // calls whose failure is meant to end in status 0 and another result
    bool forAnyUser = false;
};

void PrintTo(const Change& change, std::ostream* stream)
{
    *stream << change.line;
}

constexpr const char* kTeam = "-teamnew 1 1,2 blue";
constexpr const char* kTeamOfOne = "-teamnew 1 1 blue";
constexpr const char* kVlan = "-vlanadd 1 10";
constexpr const char* kPrimary = "-team_setprimary 1 'Morvek MV4712 Ethernet #2'";

const std::vector<Change> kChanges = {
    // Port settings and DCBx
    {"-n 1 Frame_Size 9000 Receive_Side_Scaling_Enable off Port_PXE_Enable on", "Successfully saved"},
    {"-n 1 ALIAS lab PHYMACALIAS rack", "Successfully"},
    {.line = "-n 1 Jumbo_Frames_MTU_Enable on", .success = "Successfully saved", .family = "Brannot"},
    {.line = "save all settings",
     .success = "Successfully saved",
     .input = "no\n",
     .action = [] { return vrel_SavePortConfigurationInteractive(0); }},
    {"-nh 1 CNA_Alias left", ""},
    {"-rd 1", "Successfully restored", {"-n 1 Frame_Size 9000"}},
    {.line = "-offdcbx 1", .success = "Successful DCBX", .family = "Brannot"},
    {.line = "-set_dcbxparam 1", .success = "", .input = "\noff\n1\n\n\n1\n\n\n30\n70\n"},
    {.line = "-set_dcbxieee 1", .success = "", .family = "Tamsa", .input = "\non\noff\n\n"},
    {.line = "-sreset 1", .success = "Successfully reset", .forAnyUser = true},

    // Flash, card reset, dumps and parity
    {"-updimages 1 k5k.img", "successful"},
    {"-updimages k5k.img", "successful"},
    {"-cardreset 1", "", {"-updimages 1 noreset k5k.img"}},
    {"-offline_enable_devices", ""},
    {"-offline_flash 1 k5k.img", "successful", {"-offline_enable_devices"}},
    {"-offline_restore", "", {"-offline_enable_devices"}},
    {.line = "-minidump 1 dump.bin force", .success = "", .file = "dump.bin"},
    {"-minidump_mask set 1 on 5", ""},
    {"-parity 1 data=enable instruct=enable reset=yes", ""},

    // SR-IOV
    {.line = "-sriov 1 4,2", .success = "", .family = "Tamsa"},
    {.line = "-sriov all off", .success = "", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_vlanid 42", .success = "", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_bandwidth 20,50", .success = "", .family = "Tamsa"},
    {.line = "-sriov all 2 vfset_spoof 0", .success = "", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_mac 02:11:22:33:44:55", .success = "", .family = "Tamsa"},

    // Teams and VLANs
    {"-team_allowCNAsIn8023adTeam on", "Successfully"},
    {kTeam, "Successfully created"},
    {"-team_setname 1 red", "Successfully", {kTeam}},
    {kPrimary, "Successfully", {kTeam}},
    {"-team_unsetprimary 1", "Successfully", {kTeam, kPrimary}},
    {"-vt_n 1 Failback_Mode 2 Failback_Delay 30 IFP_RSS 0", "Successfully saved parameters", {kTeam}},
    {"-vt_n 1 VT_MODE 2", "Successfully saved parameters", {kTeam}},
    {.line = "add a member",
     .success = "Successfully added",
     .before = {kTeamOfOne},
     .input = "1\n1\n",
     .action = vrel_AddMemberToTeam},
    {.line = "remove a member",
     .success = "Successfully deleted",
     .before = {kTeam},
     .input = "1\n2\n",
     .action = vrel_DeleteMembersFromTeam},
    {.line = "edit a team",
     .success = "Successfully saved parameters",
     .before = {kTeam, "-vt_n 1 Failback_Mode 2 Failback_Delay 30"},
     .input = "1\n\n9014\n" + std::string(11, '\n') + "red\n\n\nyes\n",
     .action = vrel_ConfigureTeamParameters},
    {"-teamdel ALL", "Successfully", {kTeam}},
    {kVlan, "Successfully", {kTeam}},
    {"-vlanadd 1,2 20", "Successfully", {kVlan}},
    {"-vlandel 1 10", "Successfully", {"-vlanadd 1,2 10,20"}},
    {"-vlandel ALL ALL", "Successfully", {kTeamOfOne, "-vlanadd 1,2 10"}},

    // Update tool modes
    {.line = "-flashsupport -u k5k.img in.xml out.xml", .success = "", .before = {"-flashsupport -d k5k.img in.xml"}},
    {"-flashsupport -i 1 -a k5k.img", "uccess"},
    {"-flashsupport -i ALL -b k5k-board.dat", ""},
    {"-flashsupport -i 1 -br k5k-board.dat", ""},
    {"-flashsupport -asn MVK7100T01", ""},
    {"-netutils -i 1 -w1", ""},
    {"-netutils -i 1 -p1", ""},
    {"-kvutool mode=update fwup=k5k.img output=stdout", ""},
};

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> starts)
{
    return std::ranges::any_of(starts, [text](std::string_view start) { return text.starts_with(start); });
}

bool changesTheHost(std::string_view function)
{
    return !startsWithAny(function, {"cnaSetAPIFeatures", "cnaSetCache", "cnaSetEventLog", "cnaDeleteCache"}) &&
           startsWithAny(function, {"cnaSet", "cnaSRIOVSet", "cnaActivate", "cnaCreate", "cnaDelete", "cnaAdd",
                                    "cnaRemove", "cnaLoadFlash", "cnaChipReset", "cnaUpdate", "cnaReplace",
                                    "cnaIsolate", "cnaRestore", "cnaSave"});
}

// When one of these fails, what it should have released stays behind, whatever the caller does.
bool releases(std::string_view function)
{
    return startsWithAny(function, {"cnaFreeMem", "cnaDestroyPortTest", "cnaUnRegisterForEvent"});
}

struct NumberedCall {
    std::string function;
    int number; // among the process's calls of that function
};

std::vector<NumberedCall> numbered(std::span<const std::string> calls, std::size_t skipped)
{
    std::map<std::string, int> counts;
    std::vector<NumberedCall> own;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        const std::string function = calls[index].substr(0, calls[index].find(' '));
        if (const int number = ++counts[function]; index >= skipped && !releases(function))
            own.push_back({function, number});
    }
    return own;
}

int teamsAndVlansIn(std::string_view hostState)
{
    return occurrences(hostState, R"("members":)") + occurrences(hostState, R"("id":)");
}

class FaultSweep : public VrelTest, public testing::WithParamInterface<Change> {
protected:
    struct Attempt : Outcome {
        std::vector<NumberedCall> ownCalls; // without those of the start-up and the clean-up
        std::string hostState;
        std::optional<std::string> file;
    };

    void SetUp() override
    {
        host.set("", R"({"adapters": [{"sriov": {"enabled": true, "activeVfs": 2}}]})");
        host.set("/adapters/0/family", '"' + std::string{GetParam().family} + '"');
        enableFeatureBit(kMiniDumpMaskBit);
        std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples", path());
        for (const char* line : GetParam().before)
            ASSERT_EQ(attempt({.line = line}).status, 0u) << line;

        hostBefore = hostState();
        std::filesystem::copy(path(), path() + ".before", std::filesystem::copy_options::recursive);
    }

    void startOver() const
    {
        host.set("", hostBefore);
        std::filesystem::remove_all(path());
        std::filesystem::copy(path() + ".before", path(), std::filesystem::copy_options::recursive);
    }

    // The test's own process is forked, because loading the program anew costs several times as much as a command.
    Attempt attempt(const Change& change) const
    {
        Attempt result{inProcess([&] { actAsHost(change); }, change.input)};
        const std::string marks = readFile("marks");
        if (const std::vector<std::string_view> numbers = splitTokens(marks, " "); numbers.size() == 3) {
            result.status = static_cast<VrelStatus>(toWideNumber(numbers[0]));
            result.ownCalls = numbered(std::span{result.calls}.first(toNumber(numbers[2])), toNumber(numbers[1]));
        }
        result.hostState = hostState();
        result.file = change.file != nullptr ? os::readFile(path(change.file)) : std::nullopt;
        return result;
    }

    std::string hostBefore;

private:
    static constexpr int kMiniDumpMaskBit = 27;

    // Leaves the status, and how many calls had been made before and after the change, in the file "marks".
    void actAsHost(const Change& change) const
    {
        const auto callsSoFar = [this] {
            return std::to_string(occurrences(os::readFile(environment.at("NETPMXAPI_SIM_LOG")).value(), "\n"));
        };
        InitRecord record = initRecord();
        record.commandLineMode = change.action == nullptr;
        record.kvuToolMode = change.line.starts_with("-kvutool");
        ASSERT_EQ(vrel_Initialize(&record), CLI_ERR_NONE);
        ASSERT_EQ(vrel_ReLoadAdapters(&record), CLI_ERR_NONE);

        const std::string first = callsSoFar();
        const VrelStatus status = change.action != nullptr ? change.action() : command(change.line);
        writeFile("marks", std::to_string(status) + " " + first + " " + callsSoFar());
        EXPECT_EQ(vrel_Cleanup(), CLI_ERR_NONE);
    }

    std::string hostState() const
    {
        host.clearFaults();
        return host.get("");
    }
};

TEST_P(FaultSweep, NeverCallsAFailureASuccess)
{
    const Change& change = GetParam();
    const Attempt good = attempt(change);
std::printf("GOOD %zu %d\n%s%s\n", good.ownCalls.size(), good.hostState != hostBefore, good.out.c_str(), good.err.c_str()); //TMP
    ASSERT_EQ(good.status, 0u) << good.out << good.err;
    ASSERT_THAT(good.out, HasSubstr(change.success));
    const int fewestTeamsAndVlans = std::min(teamsAndVlansIn(hostBefore), teamsAndVlansIn(good.hostState));

    RecordProperty("faults", static_cast<int>(good.ownCalls.size()));
    for (const auto& [function, number] : good.ownCalls) {
        startOver();
        host.fail(function, CLI_ERR_PMX_SYSTEM_ERROR, {.calls = {number}});
        const Attempt bad = attempt(change);
        SCOPED_TRACE(function + ", call " + std::to_string(number) + "\n" + bad.out + bad.err);

        if (teamsAndVlansIn(bad.hostState) < fewestTeamsAndVlans) {
            EXPECT_NE(bad.status, 0u) << "a team or VLAN is lost";
            EXPECT_TRUE(bad.file) << "a team or VLAN is lost, and so is the saved state";
        }
        if (std::ranges::count(change.excused, function) != 0)
            continue;
        if (changesTheHost(function)) {
            EXPECT_NE(bad.status, 0u);
            if (!change.success.empty()) {
                EXPECT_LT(occurrences(bad.out, change.success), occurrences(good.out, change.success));
            }
        } else if (bad.status == 0) {
            // A failed query may be passed over, as long as the result is the same.
            EXPECT_EQ(bad.hostState, good.hostState);
            EXPECT_EQ(bad.file, good.file);
            EXPECT_THAT(bad.out, HasSubstr(change.success));
        }
    }
}

TEST_P(FaultSweep, RefusesANonAdministrator)
{
    const Change& change = GetParam();
    environment["VANTREL_ADMIN"] = "0";
    const Attempt refused = attempt(change);
    SCOPED_TRACE(refused.out + refused.err);

    EXPECT_EQ(refused.hostState, hostBefore);
    EXPECT_EQ(refused.status == 0, change.forAnyUser);
    if (change.forAnyUser)
        return;
    for (const NumberedCall& call : refused.ownCalls)
        EXPECT_FALSE(changesTheHost(call.function)) << call.function;
    if (!change.success.empty()) {
        EXPECT_THAT(refused.out, Not(HasSubstr(change.success)));
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(kChanges));

using EmptyHost = VrelTest;

TEST_F(EmptyHost, SurvivesEveryCommand)
{
    host.use("empty");
    std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples", path());
    for (const char* words : {"", "1", "ALL", "1 1", "1 10", "1 k5k.img", "k5k.img", "1 1,2 blue", "1 ALIAS lab"}) {
        session([words] {
            cfi_initAllCmdTbl();
            for (const CommandTable table : std::vector{cmd_table_list})
                for (const CommandRow& row : table)
                    command(std::string{row.key} + " " + words);
        });
    }
}

TEST_F(EmptyHost, RefusesEveryChange)
{
    host.use("empty");
    std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples", path());
    session([] {
        for (const Change& change : kChanges)
            EXPECT_NE(change.action != nullptr ? change.action() : command(change.line), 0u) << change.line;
    });
}

} // namespace
