// A menu session answers 0 whatever its items did, so an item names each failure of its calls on the screen, and says
// that it worked only for what was written.
#include "support/vrelTest.h"

#include <filesystem>

namespace {

struct FailedItem {
    const char* name;
    const char* input; // from the main menu
    const char* function;
    VrelStatus status = 14;
    std::vector<int> calls = {}; // all, or those counted from 1; kLastCall is the last of the run without the fault
    const char* told = nullptr;  // what names the failure
    std::vector<const char*> before = {};
    const char* notSaid = "Successfully";
};

constexpr int kLastCall = -1;
constexpr const char* kTeamOverTwoCards = "-teamnew 1 1,3 blue";

// clang-format off
const std::vector<FailedItem> kFailedItems = {
    {.name = "FlashUpdate", .input = "5\n3\n1\nk5k.img\n\n\n\n", .function = "cnaLoadFlashImageV3",
     .told = "The flash was not updated: A call to the PMX Library failed.\n"},
    {.name = "FlashUpdateOfAnotherStatus", .input = "5\n3\n1\nk5k.img\n\n\n\n", .function = "cnaLoadFlashImageV3",
     .status = 27, .told = "The flash was not updated: "},
    {.name = "FlashUpdateOfTheUnspecificStatus", .input = "5\n3\n1\nk5k.img\n\n\n\n",
     .function = "cnaLoadFlashImageV3", .status = 1, .told = "The flash was not updated: "},
    {.name = "AdapterAlias", .input = "5\n2\nrack\n\n", .function = "cnaSetAdapterAlias",
     .told = "Unable to set CNA Alias\n"},
    {.name = "AdapterAliasThatCannotBeRead", .input = "5\n2\nrack\n\n", .function = "cnaGetAdapterAlias",
     .told = "Unable to read the alias that stands now: "},
    {.name = "MacAliasThatCannotBeRead", .input = "6\n7\npa\nla\n\n", .function = "cnaGetAliasByMACAddr",
     .told = "Unable to read the alias that stands now: "},
    {.name = "PortAlias", .input = "6\n4\n3\nuplink\n\n", .function = "cnaSetPortAlias",
     .told = "Unable to set Port Alias\n"},
    {.name = "TeamsOverCnaPorts", .input = "3\n3\non\n\n", .function = "cnaSetTeamingSettings",
     .told = "Unable to write the teaming settings: System error\n"},
    {.name = "TeamingSettingsRead", .input = "3\n3\non\n\n", .function = "cnaGetTeamingSettings", .calls = {2},
     .told = "Unable to read the teaming settings: System error\n"},
    {.name = "DcbxSave", .input = "6\n4\n8\n\n", .function = "cnaSetDCBXConfig",
     .told = "Unable to save the DCBX settings of the port: System error\n"},
    {.name = "DcbxRead", .input = "6\n4\n8\n\n", .function = "cnaGetDCBXConfig", .calls = {kLastCall},
     .told = "Unable to read the DCBX settings of the port: System error\n"},
    {.name = "IeeeDcbxSave", .input = "9\n3\n6\n4\n11\n\n", .function = "cnaSetDCBXConfig",
     .told = "Unable to save the IEEE DCBX settings of the port: System error\n"},
    {.name = "TeamParameters", .input = "3\n5\n1\n", .function = "cnaGetIfPropertyList",
     .told = "Unable to read the properties of the interface: System error\n", .before = {kTeamOverTwoCards}},
    {.name = "MemberRemoval", .input = "3\n9\n1\n\n", .function = "cnaGetTeamConfig", .calls = {2},
     .told = "Unable to read the configuration of the team: ", .before = {kTeamOverTwoCards}},
    {.name = "MemberAddition", .input = "3\n10\n1\n\n", .function = "cnaGetTeamConfig", .calls = {2},
     .told = "Unable to read the configuration of the team: ", .before = {kTeamOverTwoCards}},
    {.name = "PrimaryMember", .input = "3\n11\n1\n\n", .function = "cnaGetTeamConfig", .calls = {2},
     .told = "Unable to read the configuration of the team: ", .before = {kTeamOverTwoCards}},
    {.name = "PrimaryMemberClearing", .input = "3\n12\n1\n\n", .function = "cnaGetTeamConfig", .calls = {2},
     .told = "Unable to read the configuration of the team: ", .before = {kTeamOverTwoCards}},
};
// clang-format on

class FailedMenuItem : public VrelTest, public testing::WithParamInterface<FailedItem> {
protected:
    FailedMenuItem() { std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples/k5k.img", path("k5k.img")); }
};

TEST_P(FailedMenuItem, NamesTheFailure)
{
    const FailedItem& item = GetParam();
    for (const char* line : item.before)
        ASSERT_EQ(run(line).status, 0u) << line;
    std::vector<int> calls = item.calls;
    if (calls == std::vector{kLastCall})
        calls = {static_cast<int>(run("", item.input).callsTo(item.function).size())};
    host.clearFaults();
    const std::string untouched = host.get("");
    host.fail(item.function, item.status, {.calls = calls});
    const Outcome outcome = run("", item.input);
    ASSERT_THAT(outcome.callsTo(item.function), SizeIs(testing::Ge(calls.empty() ? 1 : calls.back())));
    EXPECT_THAT(outcome.out + outcome.err, HasSubstr(item.told));
    EXPECT_THAT(outcome.out, Not(HasSubstr(item.notSaid)));
    host.clearFaults();
    EXPECT_EQ(host.get(""), untouched);
}

INSTANTIATE_TEST_SUITE_P(, FailedMenuItem, testing::ValuesIn(kFailedItems),
                         [](const testing::TestParamInfo<FailedItem>& item) { return std::string{item.param.name}; });

using MenuItems = VrelTest;

// Of the two aliases only the second is written, and only that one is reported as saved.
TEST_F(MenuItems, SayWhichAliasWasNotSet)
{
    host.fail("cnaSetAliasByMACAddr", 14, {.calls = {1}});
    const Outcome outcome = run("", "6\n7\npa\nla\n\n");
    EXPECT_THAT(outcome.out, HasSubstr("Enter Port_Physical_MAC_Alias [None]: Unable to set MAC Alias(es)\n"
                                       "Active/LAA MAC Address"));
    EXPECT_EQ(occurrences(outcome.out, "Successfully saved MAC Alias"), 1);
    EXPECT_THAT(outcome.out, HasSubstr("Enter Port_LAA_MAC_Alias [None]: Successfully saved MAC Alias\n"));
}

// The editor asks with the alias as it stands: one that the load could not read is read again first.
TEST_F(MenuItems, AskWithAnAliasThatTheLoadCouldNotRead)
{
    host.fail("cnaGetAdapterAlias", 14, {.calls = {1}});
    const Outcome outcome = run("", "5\n2\nrack\n\n");
    EXPECT_THAT(outcome.out, HasSubstr("CNA_Alias [None]: Successfully saved CNA Alias\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("unknown")));
    EXPECT_EQ(host.get("/adapters/0/alias"), "\"rack\"");
}

TEST_F(MenuItems, SayThatTheDcbxSettingsWereSaved)
{
    EXPECT_THAT(run("", "6\n4\n8\n\n").out, HasSubstr("Successfully saved the DCBX settings of the port.\n"));
    EXPECT_THAT(run("", "9\n3\n6\n4\n11\n\n").out,
                HasSubstr("Successfully saved the IEEE DCBX settings of the port.\n"));
    // The command line tells by its status, as before.
    EXPECT_THAT(run("-set_dcbxparam 1", "\n\n\n\n\n\n\n\n\n\n").out, Not(HasSubstr("Successfully")));
}

// The first failure of the command line is a refusal of the parameter by its rules; the line beside it names the write.
TEST_F(MenuItems, TheCommandLineNamesAFailedWriteOfTheTeamingSettings)
{
    host.fail("cnaSetTeamingSettings", 14);
    const Outcome outcome = run("-team_allowCNAsIn8023adTeam on");
    EXPECT_EQ(outcome.status, 100u);
    EXPECT_THAT(outcome.err, HasSubstr("Unable to write the teaming settings: System error\n"));
}

// Without the switches that offer the settings of a virtual function the dialogue has nothing to ask; with them, it
// names the read that it could not make.
TEST_F(MenuItems, TheSriovTestSaysWhyItDoesNothing)
{
    const std::string input = "9\n3\n6\n1\n\n";
    EXPECT_THAT(run("", input).out, HasSubstr("No parameters available for setting\n"));

    for (const int bit : {20, 21, 22, 23})
        enableFeatureBit(bit);
    host.fail("cnaSRIOVGetPfInfo", 14);
    const Outcome unread = run("", input);
    EXPECT_THAT(unread.err, HasSubstr("Failed to determine current VLAN ID value\n"));
    EXPECT_THAT(unread.callsTo("cnaSRIOVSet"), IsEmpty());
}

} // namespace
