// Every command that changes something, with each of its calls to the adapter library failing in turn, and run by a
// user who may not change anything. The fixture itself fails a run that crashes, hangs or leaks.
#include "support/vrelTest.h"

#include "core/text.h"
#include "netpmxapi/netpmxapi.h"
#include "os/files.h"
#include "vantrel/commands/appCmdTbl.h"

#include <filesystem>

namespace {

using Functions = std::vector<std::string_view>;

struct Change {
    std::string_view line;    // with an action, only the name of the case
    std::string_view success; // part of what it prints when it has worked; some print nothing of the kind
    std::vector<const char*> before = {};
    std::string_view family = "K5K"; // of the host's one adapter
    std::string input = {};
    VrelStatus (*action)() = nullptr; // for what only an interactive host can do
    Functions excused = {};           // queries whose failure is meant to end in status 0 and another result
    bool forAnyUser = false;
    bool withLoad = false; // the calls that discover the adapters fail too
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

// A card that does not say that it can be reset, or that the host does not boot from it, is left running. That is no
// failure: what was written to it takes effect at the next reboot.
const Functions kResetSupport = {"cnaIsChipResetSupported"};
const Functions kResetQueries = {"cnaIsChipResetSupported", "cnaGetAdapterBootInfo"};

// Besides, the report of an update leaves blank what the library does not tell about a card or the image.
const Functions kReportDetails = {"cnaIsChipResetSupported", "cnaGetFlashImageVersion", "cnaGetIfResources",
                                  "cnaGetInterface"};

// The update managers take "not supported" for a success, and a port that does not tell gets that line.
const Functions kSettingSupport = {"cnaGetCNAParamSupportInfo"};

// A port that cannot be opened is absent, with a warning, and the next one has its number.
const Functions kPortOpening = {"cnaOpenPortByAdapter"};

// The dump is then taken through the adapter's other port.
const Functions kDumpOfFirstPort = {"cnaGetFirmwareDump"};

// clang-format off
const std::vector<Change> kChanges = {
    // Port settings, DCBx and counters
    {"-n 1 Frame_Size 9000 Receive_Side_Scaling_Enable off Port_PXE_Enable on", "Successfully saved"},
    {"-n 1 ALIAS lab PHYMACALIAS rack", "Successfully"},
    {.line = "-n 1 Jumbo_Frames_MTU_Enable on", .success = "Successfully saved", .family = "Brannot"},
    {.line = "save all settings", .success = "Successfully saved", .input = "no\n",
     .action = [] { return vrel_SavePortConfigurationInteractive(0); }},
    {"-nh 1 CNA_Alias left", ""},
    {"-rd 1", "Successfully restored", {"-n 1 Frame_Size 9000"}},
    {.line = "-offdcbx 1", .success = "Successful DCBX", .family = "Brannot"},
    {.line = "-ondcbx", .success = "Successful DCBX", .before = {"-offdcbx"}, .family = "Brannot"},
    {.line = "-set_dcbxparam 1", .success = "", .input = "\noff\n1\n\n\n1\n\n\n30\n70\n",
     .excused = kPortOpening, .withLoad = true},
    {.line = "-set_dcbxieee 1", .success = "", .family = "Tamsa", .input = "\non\noff\n\n",
     .excused = kPortOpening, .withLoad = true},
    {.line = "-sreset 1", .success = "Successfully reset", .forAnyUser = true},

    // Flash, card reset, dumps and parity
    {.line = "-updimages 1 k5k.img", .success = "Successfully updated", .excused = kResetSupport},
    {.line = "-updimages k5k.img", .success = "Successfully updated", .excused = kResetSupport},
    {.line = "update the flash", .success = "Successfully updated", .input = "k5k.img\nyes\nyes\n",
     .action = [] { return vrel_UpdateFlashBootAndFirmwareImagesInteractive(0); }, .excused = kResetQueries},
    {.line = "-cardreset 1", .success = "Successfully reset", .excused = kResetQueries},
    {"-offline_enable_devices", "Successfully"},
    {"-offline_flash 1 k5k.img", "Successfully updated", {"-offline_enable_devices"}},
    {"-offline_restore", "Successfully", {"-offline_enable_devices"}},
    {.line = "-minidump 1 dump.bin force", .success = "Successfully", .excused = kDumpOfFirstPort},
    {"-minidump_mask set 1 on 5", ""},
    {.line = "-parity 1 data=enable instruct=enable reset=yes", .success = "Successfully", .excused = kResetQueries},

    // Diagnostics
    {"-beacon 1 on", "Successfully"},
    {.line = "-testhw 1", .success = "Passed", .forAnyUser = true},
    {.line = "-testregister", .success = "Passed", .forAnyUser = true},
    {.line = "-testflash 1", .success = "Passed", .forAnyUser = true},
    {.line = "-testinterrupt 1", .success = "Passed", .forAnyUser = true},
    {.line = "-testled 1", .success = "Passed", .forAnyUser = true},
    {.line = "-testlink 1", .success = "Passed", .forAnyUser = true},
    {.line = "-intloopback 1 2 0", .success = "Passed", .forAnyUser = true},
    {.line = "-extloopback 1 2 1", .success = "Passed", .forAnyUser = true},
    {.line = "-ping 1 10.1.1.1 2 64 1000 30", .success = "", .forAnyUser = true},
    {.line = "-mvdiag -i 'Morvek MV4712 Ethernet #1' -a", .success = "Successfully executed", .forAnyUser = true},

    // SR-IOV
    {.line = "-sriov 1 4,2", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov all off", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_vlanid 42", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_bandwidth 20,50", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov all 2 vfset_spoof 0", .success = "Successfully", .family = "Tamsa"},
    {.line = "-sriov 1 2 vfset_mac 02:11:22:33:44:55", .success = "Successfully", .family = "Tamsa"},

    // Teams and VLANs
    {"-team_allowCNAsIn8023adTeam on", "Successfully"},
    {kTeam, "Successfully created"},
    {.line = "create a team", .success = "Successfully created", .input = "1\n1,2\nyes\n2\nblue\nno\n",
     .action = vrel_ConfigureNewTeamInteractive},
    {"-team_setname 1 red", "Successfully", {kTeam}},
    {kPrimary, "Successfully", {kTeam}},
    {"-team_unsetprimary 1", "Successfully", {kTeam, kPrimary}},
    {"-vt_n 1 Failback_Mode 2 Failback_Delay 30 IFP_RSS 0", "Successfully saved parameters", {kTeam}},
    {"-vt_n 1 VT_MODE 2", "Successfully saved parameters", {kTeam}},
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
    {"-n 1 LOCAL_Administered_Address_MAC 02:11:22:33:44:55", "Successfully saved", {kTeam, kVlan}, "Brannot"},
    {"-n 2 Jumbo_Frames_MTU_Enable on", "Successfully saved", {kTeam}, "Brannot"},
    {"update the first driver", "Successfully restored", {kTeam, kVlan}, "Brannot", "no\nyes\n",
     [] { return vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(0); }},
    {"remove the first driver", "", {kTeam}, "Brannot", "yes\n",
     [] { return vrel_UninstallVLANAndTeamingDriverAllAdaptersInteractive(0); }},
    {"update the second driver", "Successfully restored", {kTeam, kVlan}, "K5K", "no\nyes\n",
     vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive},
    {"remove the second driver", "Successfull Un-installation", {kTeam}, "K5K", "yes\n",
     vrel_IM_UninstallVLANAndTeamingDriverAllAdaptersInteractive},

    // Update tool modes
    {.line = "-flashsupport -u k5k.img in.xml out.xml", .success = "", .before = {"-flashsupport -d k5k.img in.xml"},
     .excused = kReportDetails},
    {.line = "-flashsupport -i 1 -a k5k.img", .success = "Successfully updated", .excused = kResetSupport},
    {"-flashsupport -i ALL -b k5k-board.dat", "Successfully completed"},
    {"-flashsupport -i 1 -br k5k-board.dat", "Successfully completed"},
    {.line = "-flashsupport -asn MVK7100T01", .success = "Successful reset", .excused = kResetSupport},
    {.line = "-netutils -i 1 -w1", .success = "Successfully", .excused = kSettingSupport},
    {.line = "-netutils -i 1 -p1", .success = "Successfully", .excused = kSettingSupport},
    {.line = "-kvutool mode=update fwup=k5k.img output=stdout", .success = "Update success", .excused = kResetSupport},
};
// clang-format on

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> starts)
{
    return std::ranges::any_of(starts, [text](std::string_view start) { return text.starts_with(start); });
}

bool changesTheHost(std::string_view function)
{
    return !startsWithAny(function, {"cnaSetAPIFeatures", "cnaSetCache", "cnaSetEventLog", "cnaDeleteCache"}) &&
           startsWithAny(function, {"cnaSet", "cnaSRIOVSet", "cnaActivate", "cnaCreate", "cnaDelete", "cnaAdd",
                                    "cnaRemove", "cnaLoadFlash", "cnaChipReset", "cnaUpdate", "cnaReplace",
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

struct Fault {
    std::string function;
    int number = 0; // among the command's calls of that function
};

struct Attempt : Outcome {
    std::string hostState;
    std::map<std::string, std::string> files; // of the installation folder, without programs and logs

    std::vector<Fault> possibleFaults() const
    {
        std::map<std::string, int> counts;
        std::vector<Fault> faults;
        for (const std::string& call : calls)
            if (const std::string function = functionOf(call); !releases(function))
                faults.push_back({function, ++counts[function]});
        return faults;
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
};

// A process under the sanitizers costs many times as much as a command. So all attempts at one change share a process,
// each from the start-up of the library to its clean-up.
class FaultSweep : public EveryCommand, public testing::WithParamInterface<Change> {
protected:
    void SetUp() override
    {
        host.set("", R"({"adapters": [{"sriov": {"enabled": true, "activeVfs": 2}}]})");
        host.set("/adapters/0/family", '"' + std::string{change.family} + '"');
        if (change.family == "Brannot")
            host.set("/drivers", R"({"firstFamily": {"loaded": true}, "secondFamily": {"loaded": false}})");
        for (const std::string packages : {"VlanTeaming", "drivers"})
            std::filesystem::create_directory_symlink(VREL_BIN_DIR "/" + packages, path(packages));
        for (const char* line : change.before)
            ASSERT_EQ(run(line).status, 0u) << line;
        hostBefore = hostState();
        filesBefore_ = files();
    }

    Attempt attempt(const std::optional<Fault>& fault = std::nullopt) const
    {
        startOver();
        InitRecord record = initRecord();
        record.commandLineMode = change.action == nullptr;
        record.kvuToolMode = change.line.starts_with("-kvutool");
        testing::internal::CaptureStdout();
        EXPECT_EQ(vrel_Initialize(&record), CLI_ERR_NONE);
        if (!change.withLoad) {
            EXPECT_EQ(vrel_ReLoadAdapters(&record), CLI_ERR_NONE);
        }
        if (fault)
            host.fail(fault->function, CLI_ERR_PMX_SYSTEM_ERROR, {.calls = {fault->number}});
        cnaRefreshCacheData();
        takeCalls();

        Attempt result{{.status = change.withLoad ? vrel_ReLoadAdapters(&record) : CLI_ERR_NONE}};
        if (result.status == CLI_ERR_NONE)
            result.status = perform(change);
        result.calls = takeCalls();
        EXPECT_EQ(vrel_Cleanup(), CLI_ERR_NONE);
        result.out = testing::internal::GetCapturedStdout();
        result.hostState = hostState();
        result.files = files();
        return result;
    }

    void expectTheTruth(const Fault& fault, const Attempt& good) const
    {
        const Attempt bad = attempt(fault);
        SCOPED_TRACE(fault.function + ", call " + std::to_string(fault.number) + "\n" + bad.out);
        ASSERT_GE(std::ranges::count(bad.calls, fault.function, functionOf), fault.number) << "the fault was not met";

        if (teamsAndVlansIn(bad.hostState) < std::min(teamsAndVlansIn(hostBefore), teamsAndVlansIn(good.hostState))) {
            EXPECT_NE(bad.status, 0u) << "a team or VLAN is lost";
            EXPECT_TRUE(bad.files.contains(kStateFile)) << "a team or VLAN is lost, and so is the saved state";
        }
        if (changesTheHost(fault.function)) {
            EXPECT_NE(bad.status, 0u);
            EXPECT_TRUE(change.success.empty() || successesIn(bad) < successesIn(good));
        } else if (bad.status == 0 && std::ranges::count(change.excused, fault.function) == 0) {
            // A failed query may be passed over, as long as the result is the same.
            EXPECT_EQ(bad.hostState, good.hostState);
            EXPECT_TRUE(bad.files == good.files);
        }
    }

    int successesIn(const Attempt& attempt) const
    {
        return change.success.empty() ? 0 : occurrences(attempt.out, change.success);
    }

    const Change& change = GetParam();
    std::string hostBefore;

private:
    void startOver() const
    {
        host.set("", hostBefore);
        for (const auto& entry : std::filesystem::directory_iterator{path()})
            if (!entry.is_symlink())
                std::filesystem::remove_all(entry);
        for (const auto& [name, bytes] : filesBefore_)
            writeFile(name, bytes);
        // The first driver family is removed by the installer that its installation left behind.
        if (change.line.ends_with("first driver"))
            std::filesystem::copy(path("VlanTeaming/6_64"), path());
        std::rewind(stdin);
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

    std::string hostState() const
    {
        host.clearFaults();
        return host.get("");
    }

    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{path()})
            if (const auto type = entry.path().extension(); entry.is_regular_file() && type != ".exe" && type != ".log")
                found[entry.path().lexically_relative(path())] = os::readFile(entry.path()).value();
        return found;
    }

    std::map<std::string, std::string> filesBefore_;
};

TEST_P(FaultSweep, NeverCallsAFailureASuccess)
{
    const auto sweep = [this] {
        const Attempt good = attempt();
        ASSERT_EQ(good.status, 0u) << good.out;
        ASSERT_THAT(good.out, HasSubstr(change.success));
        std::printf("%zu faults\n", good.possibleFaults().size());
        for (const Fault& fault : good.possibleFaults())
            expectTheTruth(fault, good);
        EXPECT_EQ(attempt().hostState, good.hostState) << "a failure has left something behind in the library";
    };
    RecordProperty("faults", toNumber(inProcess(sweep, change.input).out));
}

TEST_P(FaultSweep, ChangesNothingForANonAdministrator)
{
    const auto tryIt = [this] {
        const Attempt refused = attempt();
        SCOPED_TRACE(refused.out);
        EXPECT_EQ(refused.hostState, hostBefore);
        EXPECT_EQ(refused.status == 0, change.forAnyUser);
        if (change.forAnyUser)
            return;
        EXPECT_EQ(successesIn(refused), 0);
        for (const std::string& call : refused.calls)
            EXPECT_FALSE(changesTheHost(call) && !call.starts_with("cnaSaveConfigToFile")) << call;
    };
    environment["VANTREL_ADMIN"] = "0";
    inProcess(tryIt, change.input);
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(kChanges));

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
