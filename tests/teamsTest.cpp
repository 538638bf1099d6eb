// Creating, listing and deleting teams, and changing their members.
#include "support/teamingTest.h"

namespace {

// Drives team commands and dialogues against a simulated host and checks status, both output
// streams, the library calls made and the host's state. run() starts one command line, dialogue()
// feeds answers to one interactive function and expects the given status, and session() keeps
// several calls in one process, so that state held between them is tested too. host.set() and
// host.get() address the host as JSON by path, with list positions counted from 0, while the
// commands count ports and teams from 1. host.fail() makes a library function return a chosen
// status, and such a fault stays until clearFaults(), so loops must clear it between rounds.
class Teams : public TeamingTest {};

TEST_F(Teams, CommandsLeaveTheHostAsItBegan)
{
    // The listing has to be taken before the first change, because the comparison at the end holds
    // only if the VLANs and the team are gone again and the member ports are back as they were.
    const std::string before = run("-viewinterfaces").out;
    ASSERT_EQ(run("-teamnew 2 1,2 blue").status, 0u);
    // The whole text is compared, so spacing counts. The team shows the MAC of its first member,
    // and its description is the generated one; the name blue appears in -teaminfo instead.
    EXPECT_EQ(
        run("-teamlist").out,
        "\nTeam:  1 Team Description: Morvek Team #1       VLAN ID: None MAC: 02:4d:56:01:00:01 Team Type: Load Balanced\n"
        "Team Members:\n"
        "CNA: 1 CNA Port: 1  MAC: 02:4d:56:01:00:01 Description: \"Morvek MV4712 Ethernet #1\"\n"
        "CNA: 1 CNA Port: 2  MAC: 02:4d:56:01:00:02 Description: \"Morvek MV4712 Ethernet #2\"\n\n");
    EXPECT_THAT(run("-teaminfo 1").out, HasSubstr("User_Assigned_Name                  : blue\n"));
    // Ports that belong to a team are not on offer for another one, so the MAC of port 1 must be
    // missing here.
    EXPECT_THAT(run("-teamnew_portspreview").out, Not(HasSubstr("02:4d:56:01:00:01")));

    // The numbers are positions among the VLAN targets, not port numbers. With ports 1 and 2 in
    // the team, six of the eight ports remain as targets 1 to 6, so 1 is port 3 and 7 is the team.
    // That is why -teaminfo shows VLAN 10 next.
    ASSERT_EQ(run("-vlanadd 1,7 10").status, 0u);
    const Outcome carrying = run("-teaminfo");
    EXPECT_EQ(carrying.status, 0u);
    EXPECT_THAT(carrying.out, HasSubstr("VLAN ID         : 10\n"));
    EXPECT_THAT(carrying.out, HasSubstr("IPv4 Address    : NA ***"));

    ASSERT_EQ(run("-vlandel ALL ALL").status, 0u);
    ASSERT_EQ(run("-teamdel ALL").status, 0u);
    EXPECT_EQ(run("-viewinterfaces").out, before);
    // With no team left, deleting ALL still succeeds, so the command can be repeated.
    EXPECT_EQ(run("-teamdel ALL").status, 0u);
}

// A team's driver or addresses that could not be read are named in place of their lines, and fail the display.
TEST_F(Teams, InformationNamesWhatItCouldNotRead)
{
    addTeamOn(1);
    // Status 14 is a call that fails. Status 0 is a call that reports success but leaves its
    // answer unfilled, which must count as unread too. The same pair is used for this purpose in
    // other tests here.
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetIfDriver", answer);
        const Outcome outcome = run("-teaminfo 1");
        EXPECT_EQ(outcome.status, CLI_ERR_CLI_PMXFAIL) << answer;
        EXPECT_THAT(outcome.err, HasSubstr("Error: Unable to read the driver of Morvek Team #1: ")) << answer;
        // One unreadable part must not hide the rest: the driver line goes, while the address line
        // is still printed.
        EXPECT_THAT(outcome.out, AllOf(Not(HasSubstr("Driver Name")), HasSubstr("IPv4 Address    : "))) << answer;
    }
    host.clearFaults();
    // The line appears once the fault is gone, which shows that its absence above came from the
    // fault and not from a changed label.
    EXPECT_THAT(run("-teaminfo 1").out, HasSubstr("Driver Name     : Morvek IM Driver\n"));
}

TEST_F(Teams, EveryTypeIsMadeWithItsModeAndLayout)
{
    // The type on the command line is not the mode that is stored: type 2 becomes mode 8 and type
    // 3 mode 7. Types 4 and 5 both become mode 4 and differ in lacpActive alone, so the display
    // needs both values to tell Active from Passive.
    const struct {
        std::string type, mode, lacpActive, shown;
    } cases[] = {
        {"1", "1", "false", "Fail Over"},
        {"2", "8", "false", "Load Balanced"},
        {"3", "7", "false", "Static Team"},
        {"4", "4", "true", "Dynamic Team-Active LACP"},
        {"5", "4", "false", "Dynamic Team-Passive LACP"},
    };
    // Types 3, 4 and 5 need this setting on CNA ports. Without it a type such as 3 is refused as
    // out of range, as the next test shows.
    ASSERT_EQ(run("-team_allowCNAsIn8023adTeam ON").status, 0u);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        ASSERT_EQ(run("-teamnew " + each.type + " 2,7 blue").status, 0u);
        EXPECT_EQ(host.get("/teams/0/mode"), each.mode);
        EXPECT_EQ(host.get("/teams/0/lacpActive"), each.lacpActive);
        // host.get() returns JSON text, so a string comes back with its quotes and a number
        // without them.
        EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
        EXPECT_EQ(host.get("/teams/0/otherBytes"), "null");
        EXPECT_THAT(run("-vt_c 1").out, HasSubstr("VT_MODE                             : " + each.shown + "\n"));
        // The team must go before the next round, which uses ports 2 and 7 again and expects its
        // own team at /teams/0.
        ASSERT_EQ(run("-teamdel 1").status, 0u);
    }
}

TEST_F(Teams, EachRuleRefusesWithItsOwnTextAndCreatesNothing)
{
    // Ports 1 to 4 are partitions, 5 and 6 Tamsa ports, and each further adapter has two K5K ports.
    host.set("/adapters", R"([{"portCount": 4}, {"family": "Tamsa"}, {}, {}, {},
                              {"ports": [{"vlans": [{"id": 5}]}, {"settings": {"mtu": 9000}}]}])");
    const struct {
        // These are the arguments after -teamnew: type, ports and an optional name. The host has
        // 14 ports, so 15 is the first number outside the list. Port 13 carries a VLAN and port 14
        // has an MTU of 9000, which is why 1,13 and 1,14 are refused for different reasons.
        std::string words;
        // The status tells kinds of refusal apart: 100 for most rows, 103 where port 15 is named,
        // and 189 for frame sizes that do not agree.
        VrelStatus status;
        // Partitions 1 and 3 share physical port 1, so 1,2,3 fails although 1,2 alone would pass
        // that rule. The list 1,2,5,6,7,8,9,10,11 leaves out partitions 3 and 4, so its nine ports
        // reach the limit of eight members and not the partition rule.
        std::string text;
    } cases[] = {
        {"6 1,2", 100, "Selected Team Type: 6 is out of range."},
        {"3 1,2", 100, "Selected Team Type: 3 is out of range."},
        {"1 1,1", 100, "One or more values out of range."},
        {"1 1,15", 103, "Unable to set a port."},
        {"1 1,2,3,4,5,6,7,8,15", 103, "One or more values out of range."},
        {"1 1,13", 100, "Invalid Port Index."},
        {"1 1,2,3", 100, "NIC partitions 1 and 3 are on same Physical Port: 1"},
        {"1 5,6", 100, "This port combination cannot be teamed."},
        {"1 1,14", 189, "14. CNA:  6 Port:  2  Jumbo_Frames_MTU_Enable = on"},
        {"1 1,2,5,6,7,8,9,10,11", 100, "Maximum number of allowed team members is: 8"},
        {"1 1,2 no/name", 100, ""},
        {"1 1,2 " + std::string(128, 'n'), 100, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.words);
        const Outcome outcome = run("-teamnew " + each.words);
        EXPECT_EQ(outcome.status, each.status);
        // The streams are joined because the reasons are not all written to the same one.
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(each.text));
        EXPECT_THAT(outcome.callsTo("cnaCreateTeam"), IsEmpty());
    }

    // With this setting the pair 1,14, refused with 189 in the table, becomes a team. The check of
    // frame sizes can thus be switched off by configuration.
    configure("van.trel.trace.generic.params.02 = 1");
    EXPECT_THAT(run("-teamnew 1 1,14").out, HasSubstr("Successfully created new team."));
}

TEST_F(Teams, AFailedCreationQuotesTheLibrarysReason)
{
    host.fail("cnaCreateTeam", 14);
    const Outcome outcome = run("-teamnew 1 1,2");
    // The library's 14 is not passed on as the status. The command answers with its own 102 and
    // gives the library's reason in the text.
    EXPECT_EQ(outcome.status, 102u);
    EXPECT_THAT(outcome.err, HasSubstr("Unable to create a team. (System error)"));
}

// Whether the members' frame sizes agree cannot be told without the masks that say which frame settings they give.
TEST_F(Teams, UnreadFrameSettingsCreateNoTeam)
{
    // Clear masks are an answer (no setting is supported); only a failure leaves the frame sizes unknown.
    for (const VrelStatus status : {14u}) {
        host.clearFaults();
        // Faults count adapters and ports from 0, so adapter 1, port 0 is port 3, the second of
        // the two ports asked for.
        host.fail("cnaGetCNAParamSupportInfo", status, {.adapter = 1, .port = 0});
        const Outcome outcome = run("-teamnew 1 1,3");
        EXPECT_EQ(outcome.status, 102u) << status;
        EXPECT_THAT(outcome.err, HasSubstr("Error: Unable to tell whether the frame sizes of the ports agree: "))
            << status;
        EXPECT_THAT(outcome.callsTo("cnaCreateTeam"), IsEmpty()) << status;
    }
}

// A member of ours that could not be read is no other maker's port, and a team must not end up on two frame sizes.
TEST_F(Teams, AMemberThatCouldNotBeReadIsNamedAndHoldsBackTheTeamsFrameSize)
{
    // addTeamOn() counts adapters from 1 and the fault counts them from 0, so 4 and 3 mean the
    // same adapter. Its ports are 7 and 8: port 7 becomes unreadable, and port 8 must still be
    // listed.
    addTeamOn(4);
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 3, .port = 0});
    for (const char* line : {"-teamlist", "-team_primarypreview"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 104u) << line;
        EXPECT_THAT(outcome.err, HasSubstr("Error: 7. CNA Port could not be read.\n")) << line;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Non-Morvek"))) << line;
        EXPECT_THAT(outcome.out, HasSubstr("CNA Port: 8 ")) << line;
    }

    // A member that could not be read may be a CNA port, which an aggregating team must not have.
    const Outcome aggregating =
        dialogue(vrel_ConfigureTeamParameters, "1\n3\n" + std::string(11, '\n') + "\n\n\nyes\n", 104);
    EXPECT_THAT(aggregating.err, HasSubstr("Error: 7. CNA Port could not be read.\n"));
    // Type 3 would have been stored as mode 7, so a mode of 1 shows that the team was not
    // rewritten.
    EXPECT_EQ(host.get("/teams/0/mode"), "1");

    host.clearFaults();
    ASSERT_EQ(run("-teamnew 1 1,2 green").status, 0u);
    // The fault is set only after the team of ports 1 and 2 exists, as creating it has to read
    // port 1.
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 0, .port = 0});
    // The editor asks for the frame size, Wake on LAN and the chimney mode.
    host.set("/adapters/0/ports/1/support", R"({"set": 299008, "set2": 0})");
    const Outcome menu = session(
        [] {
            // The index counts from 0, so 1 is port 2, the teammate of the unreadable port 1.
            // Editing succeeds because the new values are merely held; the save is what fails when
            // the team cannot be determined.
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(1), 0u);
            EXPECT_EQ(vrel_SavePortConfigurationInteractive(1), 1u);
        },
        "9000\n\n\n"
        "\nyes\n");
    EXPECT_THAT(menu.err, HasSubstr("Error: 1. CNA Port could not be read.\n"));
    EXPECT_THAT(menu.err, HasSubstr("Unable to determine whether the port is a member of a team.\n"));
    EXPECT_THAT(menu.out, Not(HasSubstr("Successfully saved")));
    // Writing 9000 to port 2 alone could leave the team on two frame sizes, so the save must stop
    // before this call.
    EXPECT_THAT(menu.callsTo("cnaSetMTU"), IsEmpty());
}

TEST_F(Teams, DialoguesMakeChangeAndDeleteATeamInOneProcess)
{
    // The dialogues read this one script in turn, so an extra or missing answer shifts all that
    // follow. Numbers are positions in the list shown at that moment: with ports 1 and 2 in the
    // team, ports 3 to 8 are on offer, and answer 5 is port 7.
    const std::string input = "\n1,2\nyes\n2\nyes\n1\nblue\nno\n" // type, ports, primary, foreign port, name
                              "1\n5\n"                            // add port 7
                              "1\n7\n"                            // make it the primary
                              "1\n1,3\n"                          // remove port 1 and the foreign port
                              "1\nno\n1\n"                        // port 1 is on offer again
                              "1\n\n"                             // clear the primary
                              "ALL\n";
    const Outcome outcome = session(
        [&] {
            // A failed ASSERT_EQ leaves the lambda and not the test, so the checks after session()
            // still run. It is used here because the later dialogues need the team that this one
            // makes.
            ASSERT_EQ(vrel_ConfigureNewTeamInteractive(), 0u);
            EXPECT_EQ(host.get("/teams/0/primary"), portInterface(1, 2));
            ASSERT_EQ(vrel_AddMemberToTeam(), 0u);
            ASSERT_EQ(vrel_SetPrimaryTeamMember(), 0u);
            EXPECT_EQ(host.get("/teams/0/primary"), portInterface(4, 1));
            ASSERT_EQ(vrel_DeleteMembersFromTeam(), 0u);
            ASSERT_EQ(vrel_AddMemberToTeam(), 0u);
            // A port that is added goes to the end. Ports 2 and 7 stayed when port 1 and the
            // foreign port were removed, so port 1 comes back as the third member, not the first.
            EXPECT_EQ(host.get("/teams/0/members"),
                      jsonList({portInterface(1, 2), portInterface(4, 1), portInterface(1, 1)}));
            ASSERT_EQ(vrel_UNSetPrimaryTeamMember(), 0u);
            EXPECT_EQ(host.get("/teams/0/primary"), R"("")");
            ASSERT_EQ(vrel_DeleteTeamInteractive(), 0u);
        },
        input);
    EXPECT_THAT(outcome.out, HasSubstr("Non-Morvek Port     MAC: 02:4f:4c:00:00:01"));
    EXPECT_EQ(host.get("/teams"), "null");
}

TEST_F(Teams, BadAnswersEndTheCreation)
{
    const struct {
        // The rows fail at successive questions: the type, the ports, input that runs out after
        // the type, the primary, the foreign port and the name. In the row with primary 3, ports 1
        // and 2 were chosen, so 3 is none of them. A bad name is given three times before the
        // dialogue ends.
        std::string input;
        VrelStatus status;
        std::string text;
    } cases[] = {
        {"4\n", 100, "Selected Team Type is out of range."},
        {"1\ne\n", 100, "At least 1 port(s) have to be selected."},
        {"1\n1-2\n", 100, "At least one Morvek Port needs to be selected."},
        {"1\n", 100, "Press a key to continue."},
        {"1\n1,2\nyes\n3\n", 100, "Entered value is incorrect."},
        {"1\n1,2\nno\nyes\n2\n", 100, "Invaild Non-Morvek Port number selection 2."},
        {"1\n1,2\nno\nno\n/\n/\n/\n", 100, "invalid for User_Assigned_Name"},
    };
    for (const auto& each : cases) {
        const Outcome outcome = dialogue(vrel_ConfigureNewTeamInteractive, each.input, each.status);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(each.text));
        EXPECT_THAT(outcome.callsTo("cnaCreateTeam"), IsEmpty());
    }
}

TEST_F(Teams, OneProcessSeesItsOwnCommandLineChanges)
{
    const Outcome outcome = session([&] {
        ASSERT_EQ(command("-teamnew 1 1,2 blue"), 0u);
        EXPECT_EQ(command("-team_setname 1 red"), 0u);
        // Port 2 joined the first team earlier in this process, so it must be refused here. A list
        // of ports kept from before that change would still offer it.
        EXPECT_EQ(command("-teamnew 1 2,7"), 100u);
        ASSERT_EQ(command("-teamnew 1 7,8"), 0u);
        EXPECT_EQ(command("-vlanadd_preview"), 0u);
        const InitRecord record = initRecord();
        // The adapters are loaded again in mid-process, and the next command must still find team
        // 2 by its number.
        ASSERT_EQ(vrel_ReLoadAdapters(&record), 0u);
        EXPECT_EQ(command("-vt_n 2 Failback_Delay 3"), 0u);
    });
    // Ports 3 to 6 are free and take positions 1 to 4, so the first team is 5 and the second is 6.
    EXPECT_THAT(outcome.out, HasSubstr("ListIndex:  6 Team:  2"));
    EXPECT_EQ(host.get("/teams/1/name"), R"("")");
}

TEST_F(Teams, UnreadableInterfacesFailTheOperationAndAreReadAgain)
{
    const Outcome outcome = session([&] {
        ASSERT_EQ(command("-teamnew 1 1,2"), 0u);
        host.fail("cnaGetInterfacesV2", 14);
        EXPECT_EQ(command("-teamlist"), 1u);
        host.clearFaults();
        // A failed read must not be remembered: the same command works as soon as the library
        // answers again, and the single listing counted below comes from this call.
        EXPECT_EQ(command("-teamlist"), 0u);
    });
    EXPECT_THAT(outcome.err, HasSubstr("Unable to load interfaces."));
    EXPECT_EQ(occurrences(outcome.out, "Team Members:"), 1);
}

// The ports name their interfaces, so an empty list is one that the library did not fill, not a host without teams.
TEST_F(Teams, AnEmptyInterfaceListIsNoList)
{
    addTeamOn(1);
    const std::string teams = host.get("/teams");
    host.fail("cnaGetInterfacesV2", 0);
    const Outcome outcome = run("-teamdel 1");
    // Deleting with no teams present can succeed, so a list wrongly taken as empty could pass for
    // a finished deletion. Hence the checks on the status, the calls and the stored teams.
    EXPECT_NE(outcome.status, 0u);
    EXPECT_THAT(outcome.err, HasSubstr("Unable to load interfaces"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("No Teams available")));
    EXPECT_THAT(outcome.callsTo("cnaDeleteTeam"), IsEmpty());
    EXPECT_EQ(host.get("/teams"), teams);
}

TEST_F(Teams, DeletingAllTriesEveryTeamAndReportsTheFirstFailure)
{
    // The teams get the numbers 1, 2 and 3 in this order, which makes 4 the first number that is
    // refused.
    for (const unsigned adapter : {1, 3, 4})
        addTeamOn(adapter);
    EXPECT_EQ(run("-teamdel 4").status, 100u);

    // Calls count from 1, so only the second deletion fails, the one for team 2. The command must
    // go on to team 3 and still return the failure.
    host.fail("cnaDeleteTeam", 14, {.calls = {2}});
    const Outcome outcome = run("-teamdel ALL");
    EXPECT_EQ(outcome.status, 102u);
    EXPECT_THAT(outcome.err, HasSubstr("Failed to delete Team 2 Team Description: Morvek Team #2. (System error)"));
    // Teams 1 and 3 are gone, so team 2 has moved to the first position of the list but keeps its
    // number.
    EXPECT_EQ(host.get("/teams/0/number"), "2");
    EXPECT_EQ(host.get("/teams/1"), "null");
}

TEST_F(Teams, RemovalKeepsAPortOfTheRightFamilyAndSkipsStrayNumbers)
{
    // Members 1 and 2 are our ports on different adapters, and member 3 is foreign. Removing 1,2
    // would leave the foreign port alone. Removing just 1 is refused as well, since the port of
    // ours that stays is not enough for the family rule.
    addTeam({portInterface(1, 1), portInterface(2, 1), foreignInterface(1)});
    const struct {
        std::string numbers, text;
    } refused[] = {
        {"1,2", "At least one Morvek port must be left as a team member."},
        {"1", "Cannot delete. At least one of the team members must belong"},
        {"0,9,-1", "Failed to delete members"},
        {",;", "Failed to delete members"},
    };
    for (const auto& each : refused) {
        const Outcome outcome = dialogue(vrel_DeleteMembersFromTeam, "1\n" + each.numbers + "\n", 100);
        EXPECT_THAT(outcome.out, HasSubstr(each.text));
        EXPECT_THAT(outcome.callsTo("cnaRemoveTeamMember"), IsEmpty());
    }
    // Member 3 is named twice and 9 does not exist, yet exactly one removal is made: repeats count
    // once, and a stray number does no harm beside a valid one.
    EXPECT_THAT(dialogue(vrel_DeleteMembersFromTeam, "1\n3,3,9\n").callsTo("cnaRemoveTeamMember"), SizeIs(1));
}

TEST_F(Teams, AdditionKeepsPartitionsApartAlsoAroundAForeignPort)
{
    // With four partitions on the first adapter the host has ten ports. Partitions 1 and 3 share
    // physical port 1, and 2 and 4 share physical port 2.
    host.set("/adapters/0/portCount", "4");
    addTeam({portInterface(1, 2)});

    // Partition 2 is a member already and not on offer, so the nine other ports are numbers 1 to 9
    // and the foreign port is 10. Answer 2 is therefore partition 3, which clashes with partition
    // 1 although the foreign port stands between them in the answer.
    const Outcome among = dialogue(vrel_AddMemberToTeam, "1\nyes\n1,10,2\n", 100);
    EXPECT_THAT(among.out, HasSubstr("NIC partitions 1 and 3 are on same Physical Port: 1"));
    // Number 3 is partition 4. It clashes with partition 2, which is already in the team, so new
    // ports are checked against the members and not just against one another.
    const Outcome against = dialogue(vrel_AddMemberToTeam, "1\nno\n3\n", 100);
    EXPECT_THAT(against.err, HasSubstr("are on SAME Physical Port: 2"));
    EXPECT_THAT(dialogue(vrel_AddMemberToTeam, "1\nno\nALL\n", 100).callsTo("cnaAddTeamMember"), IsEmpty());

    EXPECT_THAT(dialogue(vrel_AddMemberToTeam, "1\nyes\n1,10\n").out, Not(HasSubstr("No CNAs Detected")));
    EXPECT_EQ(host.get("/teams/0/members"), jsonList({portInterface(1, 2), portInterface(1, 1), foreignInterface(1)}));
}

TEST_F(Teams, AggregatingTeamIsOfferedNoCnaPortsUnlessAllowed)
{
    // Mode 7 is what type 3 is stored as, one of the types that need the setting for CNA ports.
    addTeamOn(4, R"("mode": 7)");
    EXPECT_THAT(dialogue(vrel_AddMemberToTeam, "1\nno\nALL\n").out, HasSubstr("Morvek Ports are not available."));
    // The dialogue takes ON but not yes. The refused answer comes first, so the setting is still
    // off when the valid one is given.
    dialogue(vrel_Allow802OnCNAInteractive, "yes\n", 100);
    dialogue(vrel_Allow802OnCNAInteractive, "ON\n");
    EXPECT_THAT(dialogue(vrel_AddMemberToTeam, "1\nno\n1\n").callsTo("cnaAddTeamMember"), SizeIs(1));
}

TEST_F(Teams, SettingThatWasNotWrittenDoesNotTakeEffect)
{
    host.fail("cnaSetTeamingSettings", 14);
    const Outcome outcome = session(
        [] {
            EXPECT_EQ(vrel_Allow802OnCNAInteractive(), 100u);
            // The refusal shows that the value used by this process is still off after the failed
            // write. Both ways of changing the setting, dialogue and command line, are tested for
            // this.
            EXPECT_EQ(command("-teamnew 3 7,8"), 100u);
            EXPECT_EQ(command("-team_allowCNAsIn8023adTeam on"), 100u);
            EXPECT_EQ(command("-teamnew 3 7,8"), 100u);
        },
        "on\n");
    EXPECT_EQ(occurrences(outcome.out, "Selected Team Type: 3 is out of range."), 2);

    host.fail("cnaGetTeamingSettings", 29);
    // The command line passes the library's 29 on unchanged, while the dialogue below turns the
    // same failure into 100 and a message.
    EXPECT_EQ(run("-team_allowCNAsIn8023adTeam on").status, 29u);
    EXPECT_THAT(dialogue(vrel_Allow802OnCNAInteractive, "", 100).out, HasSubstr("Feature not supported."));
}

TEST_F(Teams, OddRecordsFromTheLibraryAreSurvived)
{
    // The first team claims 200 members, and the second has a mode that no type stands for.
    addTeamOn(1, R"("otherBytes": [4, 200])");
    addTeamOn(4, R"("mode": 2)");
    const Outcome list = run("-teamlist");
    EXPECT_EQ(list.status, 0u);
    EXPECT_THAT(list.out, HasSubstr("Suspected team type: 2\n"));
    // Two teams with two members each give four lines, so the claimed 200 members are not
    // followed.
    EXPECT_EQ(occurrences(list.out, "CNA Port:"), 4);
    EXPECT_EQ(run("-team_primarypreview").status, 1u);

    // Without the properties the list is built from the configuration and must read the same, the
    // unknown mode included.
    host.fail("cnaGetTeamProperties", 14);
    EXPECT_EQ(run("-teamlist").out, list.out);
    host.fail("cnaGetTeamConfig", 14);
    EXPECT_EQ(run("-teamlist").out, "*** No Teams available ***\n");
}

TEST_F(Teams, ADriverThatCannotBeReadIsNoMissingDriver)
{
    ASSERT_EQ(run("-teamnew 2 1,2 blue").status, 0u);
    ASSERT_EQ(run("-vlanadd 1 10").status, 0u);
    const std::string teams = host.get("/teams");
    for (const VrelStatus answer : {14u, 0u}) {
        // The deleting commands are in the list on purpose: a driver that could not be read must
        // stop them before they change anything, which the comparison after the loops confirms.
        for (const char* line : {"-teamlist", "-vlaninfo ALL", "-zvt", "-teamdel 1", "-vlandel 1 10", "-vttest"}) {
            host.fail("cnaGetVTDriverInfo", answer);
            const Outcome outcome = run(line);
            EXPECT_EQ(outcome.status, 102u) << line;
            EXPECT_THAT(outcome.err, HasSubstr("cnaGetVTDriverInfo( CACHED ) failed with error 102\n")) << line;
            EXPECT_THAT(outcome.out, Not(HasSubstr("No Teams available"))) << line;
            host.clearFaults();
        }
    }
    EXPECT_EQ(host.get("/teams"), teams);
}

TEST_F(Teams, PropertiesLeftUnwrittenAreTakenFromTheConfiguration)
{
    ASSERT_EQ(run("-teamnew 1 1,2 blue").status, 0u);
    const Outcome list = run("-teamlist");
    host.fail("cnaGetTeamProperties", 0);
    const Outcome unwritten = run("-teamlist");
    EXPECT_EQ(unwritten.status, 0u);
    EXPECT_EQ(unwritten.out, list.out);
    // That text marks a mode that no type stands for, so it would show that the unfilled
    // properties had been used in place of the configuration.
    EXPECT_THAT(unwritten.out, Not(HasSubstr("Suspected team type")));
}

// A team whose configuration cannot be read has no members or values to show: none is made up, and the displays fail.
TEST_F(Teams, AConfigurationThatCannotBeReadShowsNoMembersOrValues)
{
    ASSERT_EQ(run("-teamnew 1 1,2 blue").status, 0u);
    for (const VrelStatus answer : {14u, 0u}) {
        host.fail("cnaGetTeamConfig", answer);
        const Outcome list = run("-teamlist");
        EXPECT_EQ(list.status, 102u) << answer;
        EXPECT_THAT(list.out, HasSubstr("Team:  1 Team Description: ")) << answer;
        // The heading is missing too, since a heading with nothing below it would read as a team
        // without members.
        EXPECT_THAT(list.out, Not(HasSubstr("Team Members:"))) << answer;
        EXPECT_THAT(list.err, HasSubstr("Error: Unable to read the configuration of the team: ")) << answer;

        // Both displays of the team's values fail, and the sum of their statuses says so.
        for (const char* line : {"-vt_c 1", "-teaminfo 1"}) {
            const Outcome values = run(line);
            EXPECT_EQ(values.status, 204u) << line << ", " << answer;
            EXPECT_THAT(values.err, HasSubstr("2 displays failed (statuses 102 and 102) (status 204)")) << line;
            EXPECT_THAT(values.out, Not(HasSubstr("User_Assigned_Name"))) << line << ", " << answer;
        }
        host.clearFaults();
    }
}

TEST_F(Teams, NothingWorksWithoutTheDriverOrTheRights)
{
    environment["VANTREL_ADMIN"] = "0";
    EXPECT_EQ(run("-teamnew 1 1,2").status, 169u);
    EXPECT_EQ(host.get("/teams"), "null");

    // The rights are given back first, so that the statuses below can come from the driver alone.
    environment["VANTREL_ADMIN"] = "1";
    host.set("/drivers/secondFamily/loaded", "false");
    // No team or VLAN exists here, so several of these lines also name something that is missing.
    // They still return 183, which shows that the driver is checked before the arguments are
    // looked up.
    for (const char* line :
         {"-teamlist", "-teamnew 1 1,2", "-team_setname 1 a", "-vt_n IFP_RSS 0", "-vlandel 1 1", "-vlaninfo"})
        EXPECT_EQ(run(line).status, 183u) << line;
}

} // namespace
