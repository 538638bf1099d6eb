// The name, primary member, type and properties of a team.
#include "core/text.h"
#include "support/teamingTest.h"

namespace {

class TeamParameters : public TeamingTest {};

// Keeps every one of a team's eleven properties.
const std::string kKeepProperties(11, '\n');

TEST_F(TeamParameters, RenamingAndPrimaryChangesKeepEverythingElse)
{
    addTeamOn(1, R"("failbackDelayMillis": 2500, "failbackMode": 3, "otherBytes": [1400, 7])");
    addTeamOn(4, R"("mode": 8, "failbackDelayMillis": 9000)");
    const Outcome outcome = session([&] {
        EXPECT_EQ(command("-teaminfo 2"), 0u);
        EXPECT_EQ(command("-team_setname 1 red"), 0u);
        EXPECT_EQ(command("-team_setprimary 1 'Morvek MV4712 Ethernet #2'"), 0u);
        EXPECT_EQ(command("-team_primarypreview"), 0u);
        EXPECT_EQ(command("-team_unsetprimary 1"), 0u);
        EXPECT_EQ(command("-vt_n 2 IFP_RSS 0"), 0u);
    });
    EXPECT_THAT(outcome.out, HasSubstr("CNA Port: 2   [Primary]"));
    EXPECT_EQ(occurrences(outcome.out, "[Primary]"), 1);
    EXPECT_EQ(host.get("/teams/0/name"), R"("red")");
    EXPECT_EQ(host.get("/teams/0/primary"), R"("")");
    EXPECT_EQ(host.get("/teams/0/failbackDelayMillis"), "2500");
    EXPECT_EQ(host.get("/teams/0/failbackMode"), "3");
    EXPECT_EQ(host.get("/teams/0/otherBytes"), "[1400,7]");
    EXPECT_EQ(host.get("/teams/1/failbackDelayMillis"), "9000");
    EXPECT_EQ(host.get("/teams/1/name"), R"("")");
}

TEST_F(TeamParameters, RefusedCommandsSaveNothing)
{
    EXPECT_EQ(run("-team_setname 1 red").status, 100u);
    addTeamOn(1);
    const struct {
        std::string line;
        VrelStatus status;
    } cases[] = {
        {"-team_setname 2 red", 100},
        {"-team_unsetprimary 2", 100},
        {"-team_setprimary 2 'Morvek MV4712 Ethernet #1'", 100},
        {"-team_setprimary 1 'Morvek MV4832 Ethernet #7'", 100},
        {"-vt_n 2 IFP_RSS 0", 103},
        {"-vt_n x IFP_RSS 0", 113},
        {"-vt_n 1 Frame_Size 9000", 100},
        {"-vt_n 1 IFP_RSS 0 Failback_Delay 300", 100},
        {"-vt_n 1 IFP_RSS 2", 100},
        {"-vt_n 1 IFP_RSS Enabled", 100},
        {"-vt_n 1 IFP_Jumbo_Packet_Size 9015", 100},
        {"-vt_n 1 NAC_AUTO_MAC_NON 1", 100},
        {"-vt_n 1 VT_NACADDRESS 02:00:00:00:00:09", 100},
        {"-vt_n 1 VT_MODE 2 Failback_Mode 2", 100},
        {"-vt_n 1 VT_MODE 3", 100},
        {"-vt_n 1 VT_MODE 3 IFP_RSS 0", 100},
        {"-team_setname 1 " + std::string(128, 'n'), 100},
        {"-vt_n 1 IFP_RSS 0 User_Assigned_Name " + std::string(128, 'n'), 100},
        {"-team_setname 1 a\nb", 100},
        {"-vt_n 1 IFP_RSS 0 User_Assigned_Name \x1b[2J", 100},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        const Outcome outcome = run(each.line);
        EXPECT_EQ(outcome.status, each.status);
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully")));
        EXPECT_THAT(outcome.callsTo("cnaSetTeamConfig"), IsEmpty());
        EXPECT_THAT(outcome.callsTo("cnaSetIfPropertyList"), IsEmpty());
        if (holdsControlCharacter(each.line)) {
            EXPECT_THAT(outcome.out + outcome.err, HasSubstr("may not hold control characters.\n"));
        }
    }
    const Outcome created = run("-teamnew 1 7,8 a\tb");
    EXPECT_EQ(created.status, 100u);
    EXPECT_THAT(created.out + created.err, HasSubstr("The team name may not hold control characters.\n"));
    EXPECT_THAT(created.callsTo("cnaCreateTeam"), IsEmpty());
}

TEST_F(TeamParameters, LongestNameThatFitsIsSavedWhole)
{
    addTeamOn(1);
    const std::string longest(127, 'n');
    ASSERT_EQ(run("-team_setname 1 " + longest).status, 0u);
    EXPECT_EQ(host.get("/teams/0/name"), '"' + longest + '"');
}

TEST_F(TeamParameters, TypedValuesReachTheNamedTeamEvenWithoutAName)
{
    addTeamOn(1);
    addTeamOn(4, R"("mode": 8)");
    ASSERT_EQ(run("-vt_n 1 Failback_Delay 299 Failback_Mode 2 IFP_Jumbo_Packet_Size 9014").status, 0u);
    ASSERT_EQ(run("-vt_n 2 NAC_AUTO_MAC_NON 1 VT_NACADDRESS 02:00:00:00:00:09 IFP_UDP_Checksum_Offload_IPv6 1").status,
              0u);
    EXPECT_EQ(host.get("/teams/0/failbackDelayMillis"), "299000");
    EXPECT_EQ(host.get("/teams/0/failbackMode"), "2");
    EXPECT_EQ(host.get("/teams/0/properties"), R"({"jumboPacket":9014})");
    EXPECT_EQ(host.get("/teams/1/properties"), R"({"udpIpv6Checksum":1})");
    EXPECT_THAT(run("-teaminfo 2").out, HasSubstr("MAC Address     : 02:00:00:00:00:09"));
}

TEST_F(TeamParameters, ChangeOfTypeCarriesTheFieldsAlong)
{
    addTeamOn(4, R"("name": "blue", "failbackDelayMillis": 4000, "primary": )" + portInterface(4, 2));
    for (const auto& [type, mode] : {std::pair{"2", "8"}, {"4", "4"}, {"3", "7"}, {"1", "1"}}) {
        ASSERT_EQ(run(std::string{"-vt_n 1 VT_MODE "} + type).status, 0u);
        EXPECT_EQ(host.get("/teams/0/mode"), mode);
        EXPECT_EQ(host.get("/teams/0/lacpActive"), *type == '4' ? "true" : "false");
        EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
        EXPECT_EQ(host.get("/teams/0/primary"), portInterface(4, 2));
        EXPECT_EQ(host.get("/teams/0/failbackDelayMillis"), "4000");
        EXPECT_EQ(host.get("/teams/0/otherBytes"), "null");
    }
}

TEST_F(TeamParameters, EditorAsksByTheNewTypeAndKeepsARefusedProperty)
{
    addTeamOn(1, R"("mode": 8)");
    EXPECT_THAT(dialogue(vrel_ConfigureTeamParameters, "1\n5\n", 100).out,
                HasSubstr("The team Mode cannot be changed"));

    const Outcome outcome =
        dialogue(vrel_ConfigureTeamParameters, "1\n1\n9015\n" + kKeepProperties + "red\n3\n7\nyes\n");
    EXPECT_THAT(outcome.out, HasSubstr("IFP_Jumbo_Packet_Size (600 .. 9014)[1514]: "));
    EXPECT_THAT(outcome.out, HasSubstr("IFP_RSS (0-Disabled 1-Enabled )[Enabled]: "));
    EXPECT_THAT(outcome.callsTo("cnaSetIfPropertyList"), IsEmpty());
    EXPECT_EQ(host.get("/teams/0/mode"), "1");
    EXPECT_EQ(host.get("/teams/0/name"), R"("red")");
    EXPECT_EQ(host.get("/teams/0/failbackMode"), "3");
    EXPECT_EQ(host.get("/teams/0/failbackDelayMillis"), "7000");
}

TEST_F(TeamParameters, AggregatingTeamWithCnaPortsCanStillBeEdited)
{
    addTeamOn(1, R"("mode": 7)");
    dialogue(vrel_ConfigureTeamParameters, "1\n\n" + kKeepProperties + "red\n\n\nyes\n");
    EXPECT_EQ(host.get("/teams/0/name"), R"("red")");
}

TEST_F(TeamParameters, NewTeamCanBeConfiguredAtOnce)
{
    dialogue(vrel_ConfigureNewTeamInteractive, "1\n7,8\nno\nno\nblue\nyes\n" + kKeepProperties + "\n2\n\nyes\n");
    EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
    EXPECT_EQ(host.get("/teams/0/failbackMode"), "2");
}

TEST_F(TeamParameters, LibraryFailuresAreReported)
{
    addTeamOn(1);
    host.fail("cnaSetTeamConfig", 76);
    const Outcome primary = run("-team_setprimary 1 'Morvek MV4712 Ethernet #1'");
    EXPECT_EQ(primary.status, 76u);
    EXPECT_THAT(primary.out, HasSubstr("Unable to set Primary. rc=76 ("));
    EXPECT_THAT(primary.out, EndsWith("Failed to set Primary Team Member...\n"));
    EXPECT_EQ(run("-vt_n 1 Failback_Delay 1").status, 76u);

    host.fail("cnaGetIfPropertyList", 29);
    EXPECT_EQ(run("-teaminfo 1").status, 29u);
    EXPECT_THAT(dialogue(vrel_ConfigureTeamParameters, "1\n", 100).out,
                HasSubstr("Configuration of properties is not supported"));
}

TEST_F(TeamParameters, AnOptionWhoseNameCannotBeReadIsNeverShownNorChosen)
{
    addTeamOn(1);
    const std::string shown = run("-teaminfo 1").out;
    ASSERT_THAT(shown, HasSubstr("IFP_RSS                             : Enabled\n"));

    const struct {
        std::string what;
        FaultScope scope;
    } cases[] = {{"every name", {}}, {"the name of the chosen value alone", {.calls = {2}}}};
    for (const auto& [what, scope] : cases) {
        SCOPED_TRACE(what);
        host.fail("cnaGetIfPropertyOptionDescription", 14, scope);
        const Outcome display = run("-teaminfo 1");
        EXPECT_EQ(display.status, 102u);
        EXPECT_THAT(display.err, HasSubstr("Unable to read the name of option "));
        EXPECT_NE(display.out, shown);

        host.fail("cnaGetIfPropertyOptionDescription", 0, scope);
        const Outcome edit = dialogue(vrel_ConfigureTeamParameters, "1\n\n" + kKeepProperties + "red\n\n\nyes\n", 102);
        EXPECT_THAT(edit.out, Not(HasSubstr("[]: ")));
        EXPECT_THAT(edit.callsTo("cnaSetIfPropertyList"), IsEmpty());
        EXPECT_THAT(edit.callsTo("cnaSetTeamConfig"), IsEmpty());
        host.clearFaults();
    }
}

// The team is shown, its record is read, its properties are written, and its configuration is read again and written.
TEST_F(TeamParameters, AFailedCallOfTheChangeIsNoRefusedValue)
{
    addTeamOn(1);
    const std::string line = "-vt_n 1 Failback_Mode 2 Failback_Delay 30 IFP_RSS 0";
    host.fail("cnaSetTeamConfig", 14);
    const auto reads = static_cast<int>(run(line).callsTo("cnaGetTeamConfig").size());
    ASSERT_GE(reads, 3);
    const int shown = reads - 2;
    const int loaded = reads - 1;
    const int reread = reads;

    const struct {
        const char* function;
        int call;
        const char* told;
        bool saved;
    } cases[] = {
        {"cnaSetIfPropertyList", 1, "Failed to save one or more parameters.\n", false},
        {"cnaGetTeamConfig", shown, "Primary Member  : Unknown\n", true},
        {"cnaGetTeamConfig", loaded, "Unable to read the configuration of the team: ", false},
        {"cnaGetTeamConfig", reread, "Failed to save one or more parameters.\n", false},
    };
    for (const auto& [function, call, told, saved] : cases) {
        SCOPED_TRACE(std::string{function} + " call " + std::to_string(call));
        host.clearFaults();
        host.fail(function, 14, {.calls = {call}});
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 102u);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(told));
        EXPECT_EQ(outcome.out.find("Successfully saved parameters.") != std::string::npos, saved);
    }
}

TEST_F(TeamParameters, PlaceholderCommandsChangeNothing)
{
    addTeamOn(1);
    const std::string before = host.get("");
    EXPECT_EQ(run("-vt_prim_set 1 x").status, 100u);
    for (const char* line : {"-ALIAS a -vt_prim_set 1 x", "-vt_prim_clear 1", "-vtparview 1",
                             "-vtparconfig 1 VT_MODE 2", "-vt_n VT_MODE 2"})
        EXPECT_EQ(run(line).status, 0u) << line;
    EXPECT_EQ(host.get(""), before);
}

} // namespace
