// Saving, viewing and restoring teams and VLANs, by command, by dialogue and around a change of a member.
#include "support/teamingTest.h"

#include <filesystem>

namespace {

// Builds a host with one team and a few VLANs, saves it, takes it apart and checks that a restore
// brings back what was there. The fixture sets up that host, the tests drive it by command line,
// session or dialogue, and expectIntact compares the result. Many tests make one library call fail
// with host.fail and must clear that fault before a run that is to succeed. Changing the address
// of a team member under the first driver family takes the same path by itself: save, take down,
// change, restore. What such a restore cannot bring back waits in vtstate.cfg, marked by
// vtstate.cfg.unrestored.
const std::string kTeamLine = "team-inifo|0|10,20|2|2|02:4d:56:01:00:01|02:4d:56:01:00:02\n";
// The first port of the fourth adapter, which the fixture gives VLAN 30 and no team.
const std::string kPortLine = "port-inifo|0|02:4d:56:04:00:01|30\n";
// The CHK tokens stand at fixed places between the fields, so that a reader notices when it has
// lost its place in the line.
const std::string kInterfaceLine = "ifce-inifo|10|None|None|None|CHK-1|0|None|CHK-2|0|CHK-3|0\n";
// Well formed, but no port of the host has this address, so a restore can read the line and still
// not carry it out.
const std::string kStrangerLine = "team-inifo|0|None|1|1|02:00:00:00:99:99\n";
// Port 1 is a member of the team, which is what makes this change touch teams and VLANs at all.
const std::string kChangeAddress = "-n 1 LOCAL_Administered_Address_MAC 02:00:00:00:00:77";

// Writes the announced numbers alone. The tests combine them with more or fewer lines than
// announced, or with negative numbers, to get damaged files.
std::string counts(int teams, int ports, int interfaces)
{
    return "team-count|" + std::to_string(teams) + "\nport-count|" + std::to_string(ports) + "\nifce-count|" +
           std::to_string(interfaces) + "\n";
}

class SavedState : public TeamingTest {
protected:
    SavedState()
    {
        // The team spans ports 1 and 2. VLAN 20 has no name on purpose: it appears as "VLAN-20"
        // where names are listed.
        addTeamOn(1, R"("mode": 8, "name": "blue", "vlans": [{"id": 10, "name": "lab"}, {"id": 20}])");
        host.set("/adapters/3/ports/0/vlans", R"([{"id": 30}])");
    }

    void useFirstFamily() const
    {
        host.set("/drivers/secondFamily/loaded", "false");
        host.set("/drivers/firstFamily/loaded", "true");
    }

    // Under the first family, so that the change takes the teams down first.
    void failAnAddressChangeAt(const std::string& function) const
    {
        useFirstFamily();
        host.fail(function, 14);
        EXPECT_NE(run(kChangeAddress).status, 0u);
        // The commands that follow in a test must meet a library that works again.
        host.clearFaults();
    }

    // Empties the host so that a later expectIntact proves the restore. A failed assertion leaves
    // only this helper, not the calling test.
    void deleteAll() const
    {
        ASSERT_EQ(run("-vlandel ALL ALL").status, 0u);
        ASSERT_EQ(run("-teamdel ALL").status, 0u);
        ASSERT_EQ(host.get("/teams/0"), "null");
    }

    // Compares the simulated host itself, not what a command prints. The check for a missing
    // second team catches a restore that adds a copy beside the first.
    void expectIntact() const
    {
        EXPECT_EQ(host.get("/teams/0/members"), jsonList({portInterface(1, 1), portInterface(1, 2)}));
        EXPECT_EQ(host.get("/teams/0/mode"), "8");
        EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
        EXPECT_EQ(host.get("/teams/0/vlans/0/name"), R"("lab")");
        EXPECT_EQ(host.get("/teams/0/vlans/1/id"), "20");
        EXPECT_EQ(host.get("/teams/1"), "null");
        EXPECT_EQ(host.get("/adapters/3/ports/0/vlans/0/id"), "30");
    }

    // The text goes to some.cfg, the name that the expected messages contain.
    Outcome view(const std::string& text) const
    {
        writeFile("some.cfg", text);
        return run("-vtcfgview some.cfg");
    }
};

TEST_F(SavedState, TeamsAndVlansSurviveSaveDeletionAndRestore)
{
    const struct {
        std::string save, restore, file;
    } cases[] = {
        {"-vtsave mine.cfg", "-vtrestore mine.cfg", "mine.cfg"},
        {"-vt_save", "-vt_restore", "vtstate.cfg"},
        {"-vtsave", "-vtrestore", "vtstate.cfg"},
    };
    // The printed lists are compared as well, since they show fields that expectIntact does not
    // look at.
    const std::string before = run("-teamlist").out + run("-vlanlist").out;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.save);
        EXPECT_THAT(run(each.save).out, HasSubstr("Successfully saved TEAMs/VLANs\n"));
        EXPECT_THAT(readFile(each.file), HasSubstr(kTeamLine));
        deleteAll();

        const Outcome restored = run(each.restore);
        EXPECT_EQ(restored.status, 0u);
        EXPECT_THAT(restored.out, HasSubstr("Successfully restored TEAMs/VLANs\n"));
        expectIntact();
        EXPECT_EQ(run("-teamlist").out + run("-vlanlist").out, before);
    }
}

// The library may have restored everything, but tables that cannot be built again afterwards fail the run. That is no
// failed restore, and the run says which it is.
TEST_F(SavedState, ARestoreWhoseTablesCannotBeBuiltAgainFails)
{
    ASSERT_EQ(run("-vtsave").status, 0u);
    deleteAll();
    // An undisturbed run first, to learn how often the interfaces are read. With 9 reads, for
    // example, calls 8 and 9 would be made to fail.
    const Outcome good = run("-vtrestore");
    ASSERT_EQ(good.status, 0u);
    // The last two reads of the interfaces are those after the restore: the tables', then the port model's.
    const int reads = static_cast<int>(good.callsTo("cnaGetInterfacesV2").size());
    for (const int call : {reads - 1, reads}) {
        // The restore itself succeeds in each pass, so the host has to be emptied again before the
        // next.
        deleteAll();
        host.fail("cnaGetInterfacesV2", 14, {.calls = {call}});
        const Outcome outcome = run("-vtrestore");
        host.clearFaults();
        EXPECT_NE(outcome.status, 0u) << call;
        EXPECT_THAT(outcome.err, HasSubstr(" without an error, but the tables of teams and VLANs could not be rebuilt "
                                           "after the restore.\n"))
            << call;
        EXPECT_THAT(outcome.out + outcome.err, Not(HasSubstr("Failed to restore"))) << call;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully restored"))) << call;
        // The run fails, yet the host has everything back: only the tables of the process were
        // missing.
        expectIntact();
    }
}

// The teams and VLANs of a card that the load could not read cannot be told from the host's: a restore refuses before
// it changes anything.
TEST_F(SavedState, ARestoreRefusesWhileACardCannotBeRead)
{
    ASSERT_EQ(run("-vtsave").status, 0u);
    deleteAll();
    // Adapters are counted from 0 here and from 1 in the message, so adapter 3 is the "4. CNA".
    host.fail("cnaOpenAdapter", 14, {.adapter = 3});
    for (const char* line : {"-vtrestore", "-vt_restore"}) {
        const Outcome refused = run(line);
        EXPECT_EQ(refused.status, 104u) << line;
        EXPECT_THAT(refused.err, HasSubstr("Error: The ports of 4. CNA could not be read.\n")) << line;
        EXPECT_THAT(refused.out, HasSubstr("Failed to restore TEAMs/VLANs\n")) << line;
        EXPECT_THAT(refused.callsTo("cnaRestore"), IsEmpty()) << line;
    }
    host.clearFaults();
    // The refusal left the file usable: the same command succeeds once the card can be read.
    EXPECT_EQ(run("-vtrestore").status, 0u);
    expectIntact();
}

TEST_F(SavedState, ViewShowsWhatWasSaved)
{
    // Nothing has been saved yet, so there is no file to show.
    EXPECT_EQ(run("-vtcfgview").status, 182u);
    ASSERT_EQ(run("-vtsave").status, 0u);
    // Up to three words are accepted and show the same file; the four words at the end are
    // refused.
    for (const std::string words : {"", " vtstate.cfg", " a b", " a b vtstate.cfg"}) {
        const Outcome outcome = run("-vtcfgview" + words);
        EXPECT_EQ(outcome.status, 0u) << words;
        EXPECT_THAT(outcome.out,
                    HasSubstr("\nNumber of Teams: 1\n----------------\n"
                              "type=Load Balanced MAC: 02:4d:56:01:00:01 02:4d:56:01:00:02 (VLAN IDs: 10 20)\n"
                              "\nNumber of Ports: 1\n----------------\nMAC :02:4d:56:04:00:01 (VLAN IDs: 30)\n"
                              "\nNumber of VLANS: 3\n"));
    }
    EXPECT_EQ(run("-vtcfgview a b c d").status, 100u);
}

TEST_F(SavedState, LineEndIsNoPartOfTheLastField)
{
    // All fields up to the number of DNS servers, so that the two interfaces differ only in their
    // last fields.
    const std::string start = "|10.0.0.5|255.0.0.0|None|CHK-1|1|10.0.0.1|fd00::1|CHK-2|1|fd00::5|CHK-3|";
    const Outcome outcome =
        view(counts(0, 0, 2) + "ifce-inifo|7" + start + "2|None|10.0.0.53\r\nifce-inifo|8" + start + "1|None\n");
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_THAT(outcome.out, HasSubstr("IPv4Address         : 10.0.0.5\nIPv4SubnetMask      : 255.0.0.0\n"
                                       "IPv4GatewayAddr     : Not Available\nDHCPServerCount     : 1\n"));
    EXPECT_THAT(outcome.out, HasSubstr("pDNSServers[    0]  : Not Available\npDNSServers[    1]  : 10.0.0.53\n"));
}

TEST_F(SavedState, ViewAnswersTheFirstFaultAndShowsWhatItCould)
{
    const std::string badMarker = "ifce-inifo|10|None|None|None|CHK-X|0|None|CHK-2|0|CHK-3|0\n";
    // A count without its lines answers 188, and so does a line without its count: one team
    // announced and two present, or a port that nothing announces. A bad field can answer 1 before
    // the missing lines are judged, while the lines after it are still shown, as the port with
    // VLAN 30 is after the team with VLAN 4095.
    const struct {
        std::string file;
        VrelStatus status;
        std::string text;
    } cases[] = {
        {counts(1, 0, 0) + kTeamLine, 0, "(VLAN IDs: 10 20)"},
        {"team-countX|1\n" + kTeamLine, 0, "(VLAN IDs: 10 20)"},
        {"# only a comment\n", 100, "Number of Teams: 0"},
        {counts(1, -1, 5), 100, "Number of VLANS: 5"},
        {"team-count\nport-count|1\n", 1, "Unable to get teams count from file: some.cfg"},
        {counts(2000000000, 2000000000, 2000000000), 188, "Number of Ports: 2000000000"},
        {counts(1, 1, 4), 188,
         "The file some.cfg is damaged: 1 team(s), 1 port(s) and 4 VLAN interface(s) that it announces are not in it."},
        {counts(1, 0, 0) + kTeamLine + kTeamLine, 188, "(VLAN IDs: 10 20)"},
        {"team-count|0\n" + kPortLine, 188, "Number of Ports: 0"},
        {counts(0, 0, 1) + kInterfaceLine + kInterfaceLine, 188, "VLAN ID             : 10"},
        {counts(1, 1, 0) + "team-inifo|0|4095|1|1|02:00:00:00:00:01\n" + kPortLine, 1, "(VLAN IDs: 30)"},
        {counts(1, 0, 0) + "team-inifo|0|None|7|1|02:00:00:00:00:01\n", 1, "expeting 1 .. 5; got: 7"},
        {counts(1, 0, 0) + "team-inifo|0|None|1|2000000000|02:00:00:00:00:01\n", 1, "Unable to fetch MAC from line"},
        {counts(0, 1, 0) + "port-inifo|0|%s%n|5\n", 1, "Suspected MAC: %s%n"},
        {counts(0, 0, 2) + badMarker + kInterfaceLine, 188, "Suspected CHK-1 token \"CHK-X\""},
        {counts(0, 0, 1) + "ifce-inifo|10|fd00::1\n", 188, "Suspected IPv4Address token"},
        {counts(0, 0, 1) + "ifce-inifo|10|None|None|None|CHK-1|9999|None\n", 188, "Unable to fetch info from line"},
        {counts(0, 0, 1) + "ifce-inifo|10|None|None|None|CHK-1|-1|None\n", 100, "VLAN ID             : 10"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        const Outcome outcome = view(each.file);
        EXPECT_EQ(outcome.status, each.status);
        // Both streams are searched, because what the file holds and what is wrong with it need
        // not go to the same one.
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(each.text));
    }
}

TEST_F(SavedState, RestoreListsItsErrorsAndFails)
{
    // The library cuts its text about this line to the size of the event.
    const std::string longLine = "port-inifo|0|%s%n" + std::string(400, 'x') + "|5\n";
    // The counts match the lines, so the failure comes from the two entries and not from a damaged
    // file.
    writeFile("vtstate.cfg", counts(1, 1, 0) + kStrangerLine + longLine);
    for (const char* line : {"-vtrestore", "-vt_restore"}) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 102u) << line;
        // An error without a text must not be listed as an empty line.
        EXPECT_THAT(outcome.err, Not(HasSubstr("Error: \n")));
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr("during the team/vlan restore operation:\n"
                                                         "Not restored, no port has the address 02:00:00:00:99:99"));
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr("%s%nxxx"));
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully")));
    }

    // Cut short, a file restores what it holds and fails for what it does not, by either command.
    writeFile("cut.cfg", counts(1, 2, 0) + kPortLine);
    for (const char* line : {"-vtrestore cut.cfg", "-vt_restore cut.cfg"}) {
        // Announced are one team and two ports, present is one port, so one team and one port are
        // reported missing.
        const Outcome cut = run(line);
        EXPECT_EQ(cut.status, 102u) << line;
        EXPECT_THAT(cut.err, HasSubstr("cut.cfg is damaged: 1 team(s), 1 port(s) and 0 VLAN interface(s) that it "
                                       "announces are not in it, and were not restored."));
        EXPECT_THAT(cut.out, HasSubstr("Failed to restore TEAMs/VLANs\n"));
    }

    writeFile("good.cfg", counts(0, 1, 0) + kPortLine);
    // Both commands share one process, so the errors of the first restore must not be counted
    // against the second.
    session([] {
        EXPECT_EQ(command("-vt_restore"), 102u);
        EXPECT_EQ(command("-vtrestore good.cfg"), 0u);
    });
}

TEST_F(SavedState, CommandsThatDoNothingClaimNoSuccess)
{
    writeFile("junk.cfg", "junk\n");
    // Checks the status and that no success is claimed, since a user may read only the text.
    const auto expectRefusal = [&](std::string_view line, VrelStatus status) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, status) << line;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully"))) << line;
    };
    expectRefusal("-vtsave a b", 100);
    expectRefusal("-vtsave no/such/folder.cfg", 102);
    expectRefusal("-vtrestore absent.cfg", 110);
    expectRefusal("-vtrestore junk.cfg", 102);
    expectRefusal("-config_save", 190);
    expectRefusal("-config_restore junk.cfg", 190);
    expectRefusal("-update_vtdriver", 190);
    expectRefusal("-update_imvtdriver force", 190);
    expectRefusal("-update_imvtdriver junk.cfg FORCE", 100);
    expectRefusal("-uninstall_imvtdriver", 190);
    expectRefusal("-uninstall_vtdriver now", 100);
    EXPECT_EQ(run("-vtinstalled").status, 0u);

    // From here on no driver is loaded, and the commands answer that before they look at files or
    // do anything else.
    host.set("/drivers/secondFamily/loaded", "false");
    for (const char* line : {"-vtsave", "-vt_restore junk.cfg", "-vtinstalled"})
        expectRefusal(line, 183);
    // The answer to this question is its text; the status is not checked.
    EXPECT_THAT(run("-isvtinstalled").out, HasSubstr("VT driver is NOT installed\n"));
}

TEST_F(SavedState, DialoguesSaveAndRestore)
{
    // An empty line accepts the proposed name, vtstate-user.cfg.
    dialogue(vrel_SaveVLANAndTeamingConfigurationInteractive, "\n");
    deleteAll();
    // The host is empty now, so a save would replace the state that the restore below needs. The
    // second empty line does not count as consent to that.
    EXPECT_THAT(dialogue(vrel_SaveVLANAndTeamingConfigurationInteractive, "\n\n").callsTo("cnaSave"), IsEmpty());
    // The content of the file is shown before the question, so the user can decline after seeing
    // it.
    const Outcome declined = dialogue(vrel_RestoreVLANAndTeamingConfigurationInteractive, "\nno\n");
    EXPECT_THAT(declined.out, HasSubstr("(or ENTER for vtstate-user.cfg)"));
    EXPECT_THAT(declined.out, HasSubstr("type=Load Balanced"));
    EXPECT_THAT(declined.callsTo("cnaRestore"), IsEmpty());
    // Here the second empty line does start the restore, unlike in the save dialogue above.
    dialogue(vrel_RestoreVLANAndTeamingConfigurationInteractive, "\n\n");
    expectIntact();

    dialogue(vrel_SaveVLANAndTeamingConfiguration_Interactive_V2, "\n");
    EXPECT_TRUE(exists("vtstate-user.xml"));
    // Only the VLANs are removed and the team stays, so this restore meets a host that still has a
    // team.
    host.set("/teams/0/vlans", "[]");
    dialogue(vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2, "\nyes\nyes\n");
    expectIntact();
}

TEST_F(SavedState, DialoguesRefuseTheWorkingFileAndAMissingOne)
{
    const struct {
        VrelStatus (*action)();
        std::string input, text;
    } cases[] = {
        {vrel_SaveVLANAndTeamingConfigurationInteractive, "VTSTATE.CFG\n", "is reserved by vantrel"},
        {vrel_SaveVLANAndTeamingConfiguration_Interactive_V2, "vtstate2.cfg\n", "is reserved by vantrel"},
        {vrel_SaveVLANAndTeamingConfigurationInteractive, "", "Enter file name (or"},
        {vrel_RestoreVLANAndTeamingConfigurationInteractive, "\n\n", "Unable to find file: "},
        {vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2, "\nyes\nyes\n", "Unable to find file: "},
    };
    for (const auto& each : cases) {
        const Outcome outcome = dialogue(each.action, each.input, 100);
        EXPECT_THAT(outcome.out, HasSubstr(each.text));
        EXPECT_THAT(outcome.callsTo("cnaSave"), IsEmpty());
    }
    // None of the refused or broken-off dialogues may have touched the host.
    expectIntact();
}

TEST_F(SavedState, SecondRestoreDialogueAnswersItsFailures)
{
    const auto restore = vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2;
    writeFile("vtstate-user.xml", counts(1, 0, 0) + kStrangerLine);
    const Outcome listed = dialogue(restore, "\nyes\nno\n", 102);
    EXPECT_THAT(listed.out + listed.err, HasSubstr("during the restore operation:\nNot restored"));

    host.fail("cnaRestoreConfigFromFile", 14);
    EXPECT_THAT(dialogue(restore, "\nyes\nno\n", 102).out, HasSubstr("Failed to restore TEAMs/VLANs\n"));

    // With a second "yes" the existing team is deleted before the restore. If that fails, the
    // restore must not start on a host that still has it.
    host.fail("cnaDeleteTeam", 14);
    // A session instead of a dialogue call, because the test only demands that the status is not
    // 0.
    const Outcome aborted = session([&] { EXPECT_NE(restore(), 0u); }, "\nyes\nyes\n");
    EXPECT_THAT(aborted.out + aborted.err, HasSubstr("Aborting the team restore operation.\n"));
    EXPECT_THAT(aborted.callsTo("cnaRestore"), IsEmpty());
}

TEST_F(SavedState, TeamsSurviveAChangeOfAMembersAddress)
{
    useFirstFamily();
    // Port 8 is outside the team, so there is nothing to take down and nothing to save.
    EXPECT_THAT(run("-n 8 LOCAL_Administered_Address_MAC 02:00:00:00:00:78").callsTo("cnaSave"), IsEmpty());

    const Outcome outcome = run(kChangeAddress);
    EXPECT_EQ(outcome.status, 0u);
    // Shows that the team really was taken down, so expectIntact below proves that it was made
    // again.
    EXPECT_THAT(outcome.callsTo("cnaDeleteTeam"), SizeIs(1));
    EXPECT_THAT(outcome.out, Not(HasSubstr("About to remove")));
    EXPECT_THAT(run("-pinfo 1").out, HasSubstr("02:00:00:00:00:77"));
    expectIntact();
}

TEST_F(SavedState, AMembersAddressStaysWhenItsTeamsCannotBeTakenDown)
{
    useFirstFamily();
    // A save that answers 0 and writes no file has saved nothing.
    const std::pair<const char*, VrelStatus> steps[] = {
        {"cnaSaveConfigToFile", 14}, {"cnaSaveConfigToFile", 0}, {"cnaSetVLANIDList", 14}, {"cnaDeleteTeam", 14}};
    for (const auto& [step, answer] : steps) {
        host.fail(step, answer);
        const Outcome outcome = run(kChangeAddress);
        EXPECT_EQ(outcome.status, 198u) << step;
        // The address is written only after the save and the take-down have both succeeded.
        // Otherwise a team would lose its member's old address while it still exists.
        EXPECT_THAT(outcome.callsTo("cnaSetConfigLocalAdminAddress"), IsEmpty()) << step;
        EXPECT_EQ(host.get("/adapters/0/ports/0/storedSettings/localMac"), "null") << step;
        host.clearFaults();
    }
    EXPECT_THAT(run("-pinfo 1").out, Not(HasSubstr("02:00:00:00:00:77")));
}

TEST_F(SavedState, MembershipIsFoundWhenTheTeamIsNewerThanThePortModel)
{
    useFirstFamily();
    deleteAll();
    // The team is made in the same process that then changes the address, so a port model built
    // before the team does not know of it. The one restore shows that the membership was found all
    // the same.
    const Outcome outcome = session([] {
        ASSERT_EQ(command("-teamnew 1 1,2"), 0u);
        EXPECT_EQ(command(kChangeAddress), 0u);
    });
    EXPECT_THAT(outcome.callsTo("cnaRestoreConfigFromFile"), SizeIs(1));
}

TEST_F(SavedState, FailureAroundAnAddressChangeIsToldAndLeavesTheFile)
{
    useFirstFamily();
    // The whole state as one document. Each stage starts from it again, because the stage before
    // has taken teams down.
    const std::string start = host.get("");
    const struct {
        // Left empty where no particular message is demanded; an empty text is found in any
        // output.
        std::string function, text;
    } stages[] = {
        {"cnaSaveConfigToFile", "Problems with saving Teams/VLAN IDs configuration.\n"},
        {"cnaSetVLANIDList", "Problems with removing VLAN(s).\n"},
        {"cnaDeleteTeam", "Problems with removing team(s).\n"},
        {"cnaSetConfigLocalAdminAddress_V2", ""},
        {"cnaRestoreConfigFromFile", "Problems with restoring Team(s)/VLAN ID(s).\n"},
    };
    // Makes the file that the failing change works with. The end of each stage checks that the
    // file can still restore everything.
    ASSERT_EQ(run("-vtsave").status, 0u);
    for (const auto& each : stages) {
        SCOPED_TRACE(each.function);
        host.set("", start);
        host.fail(each.function, 14);
        const Outcome outcome = run(kChangeAddress);
        EXPECT_NE(outcome.status, 0u);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(each.text));

        host.clearFaults();
        // A team that could not be deleted could not be made again with its VLANs either: they wait.
        if (exists("vtstate.cfg.unrestored")) {
            EXPECT_EQ(run("-vtrestore").status, 0u);
        }
        expectIntact();
        // The second round on an emptied host tests the file itself, not what the first recovery
        // happened to leave.
        deleteAll();
        EXPECT_EQ(run("-vtrestore").status, 0u);
        expectIntact();
    }
}

// A change that fails after the take-down puts back what it took down, and leaves nothing waiting; what the user does
// afterwards stays.
TEST_F(SavedState, AFailedAddressChangePutsBackWhatItTookDown)
{
    for (const char* function : {"cnaSetVLANIDList", "cnaDeleteTeam", "cnaSetConfigLocalAdminAddress_V2"}) {
        SCOPED_TRACE(function);
        failAnAddressChangeAt(function);
        // A team that cannot be deleted cannot be made again with its VLANs: they wait, and come back once it can.
        const bool teamStayed = std::string_view{function} == "cnaDeleteTeam";
        EXPECT_EQ(exists("vtstate.cfg.unrestored"), teamStayed);
        if (teamStayed) {
            EXPECT_EQ(run("-vtrestore").status, 0u);
        }
        expectIntact();
        EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
    }
    // Changes made after the failure: a later take-down has to save the host as it is now, not
    // bring back the old name or VLAN 30 from an earlier file.
    host.set("/teams/0/name", R"("red")");
    host.set("/adapters/3/ports/0/vlans", "[]");
    EXPECT_EQ(run(kChangeAddress).status, 0u);
    EXPECT_EQ(host.get("/teams/0/name"), R"("red")");
    EXPECT_EQ(host.get("/teams/0/vlans/0/name"), R"("lab")");
    EXPECT_EQ(host.get("/adapters/3/ports/0/vlans/0"), "null");
}

// What a failed restore could not bring back waits, named; a team made meanwhile on its ports is never overwritten.
TEST_F(SavedState, AWaitingStateNeverOverwritesWhatTheHostHas)
{
    useFirstFamily();
    // Only the first restore fails, which leaves the host emptied and the saved state waiting.
    host.fail("cnaRestoreConfigFromFile", 14, {.calls = {1}});
    const Outcome failed = run(kChangeAddress);
    EXPECT_EQ(failed.status, 198u);
    EXPECT_THAT(failed.err, HasSubstr("These teams and VLANs could not be brought back:\n  team 1 \"blue\" (Load "
                                      "Balanced) of ports 02:4d:56:01:00:01 02:4d:56:01:00:02, with VLANs 10 \"lab\", "
                                      "20 \"VLAN-20\"\n  port 02:4d:56:04:00:01, with VLANs 30 \"VLAN-30\"\n"));
    ASSERT_EQ(host.get("/teams/0"), "null");
    host.clearFaults();
    // Takes both ports of the waiting team, so that blue cannot come back without overwriting
    // green.
    host.set("/teams/0", R"({"mode": 1, "name": "green", "members": )" +
                             jsonList({portInterface(1, 1), portInterface(1, 2)}) + "}");

    // A partial success: VLAN 30 returns to its port, blue stays out because of green, and the
    // mark remains for the sake of blue alone.
    const Outcome restore = run("-vtrestore");
    EXPECT_EQ(restore.status, 102u);
    EXPECT_EQ(host.get("/teams/0/name"), R"("green")");
    EXPECT_EQ(host.get("/teams/1"), "null");
    EXPECT_EQ(host.get("/adapters/3/ports/0/vlans/0/id"), "30");
    EXPECT_TRUE(exists("vtstate.cfg.unrestored"));

    ASSERT_EQ(run("-teamdel ALL").status, 0u);
    host.set("/adapters/3/ports/0/vlans", "[]"); // deleted after it came back: it stays deleted
    // Now only blue is still waiting. VLAN 30 came back in the earlier restore, so its removal
    // since then is respected.
    EXPECT_EQ(run("-vtrestore").status, 0u);
    EXPECT_EQ(host.get("/teams/0/name"), R"("blue")");
    EXPECT_EQ(host.get("/teams/0/vlans/0/name"), R"("lab")");
    EXPECT_EQ(host.get("/adapters/3/ports/0/vlans/0"), "null");
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
}

// The waiting file holds the only copy of what could not be brought back; a save by hand would replace it with the
// emptied host.
TEST_F(SavedState, NoSaveReplacesAWaitingState)
{
    failAnAddressChangeAt("cnaRestoreConfigFromFile");
    const std::string saved = readFile("vtstate.cfg");
    // Once by the default name and once spelled out: both lead to the file that waits.
    for (const char* line : {"-vtsave", "-vt_save vtstate.cfg"}) {
        SCOPED_TRACE(line);
        const Outcome refused = run(line);
        EXPECT_EQ(refused.status, 200u);
        EXPECT_THAT(refused.err,
                    HasSubstr("it holds teams and VLANs that were taken down and could not be brought back"));
        // The refusal comes before the library is asked to save, so the file cannot have been
        // touched.
        EXPECT_THAT(refused.callsTo("cnaSaveConfigToFile"), IsEmpty());
        EXPECT_EQ(readFile("vtstate.cfg"), saved);
    }
    // Another name is no threat to the waiting file and stays allowed.
    EXPECT_EQ(run("-vtsave other.cfg").status, 0u);

    ASSERT_EQ(run("-vtrestore").status, 0u);
    expectIntact();
    // After a complete restore nothing waits any more, and the same save is accepted.
    EXPECT_EQ(run("-vtsave").status, 0u);
}

// A mark counts only beside the file it was written with, and the next save removes one that does not.
TEST_F(SavedState, AMarkCountsOnlyBesideItsOwnFile)
{
    failAnAddressChangeAt("cnaRestoreConfigFromFile");
    // Leaves the mark without its file.
    std::filesystem::remove(path("vtstate.cfg"));
    for (int save = 0; save < 2; ++save)
        EXPECT_EQ(run("-vtsave").status, 0u);
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));

    host.set("/adapters/3/ports/0/vlans", R"([{"id": 30}])");
    // Builds the team again by hand, without VLANs, so that the next failure has something to take
    // down.
    host.set("/teams/0",
             R"({"mode": 8, "name": "blue", "members": )" + jsonList({portInterface(1, 1), portInterface(1, 2)}) + "}");
    failAnAddressChangeAt("cnaRestoreConfigFromFile");
    // The host is emptied at this point, so other.cfg holds no teams. Copied over vtstate.cfg, it
    // leaves the mark beside a file that it was not written with.
    ASSERT_EQ(run("-vtsave other.cfg").status, 0u);
    std::filesystem::copy_file(path("other.cfg"), path("vtstate.cfg"),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(run("-vtrestore").status, 0u);
    EXPECT_EQ(run(kChangeAddress).status, 0u);
    // Had the mark been believed, blue or VLAN 30 would have been brought back by one of the two
    // runs above.
    EXPECT_EQ(host.get("/teams/0"), "null");
    EXPECT_EQ(host.get("/adapters/3/ports/0/vlans/0"), "null");
    EXPECT_TRUE(exists("vtstate.cfg.unrestored"));
    EXPECT_EQ(run("-vtsave").status, 0u);
    EXPECT_FALSE(exists("vtstate.cfg.unrestored"));
}

TEST_F(SavedState, FrameSizeOfAMemberNeedsConsentUnderTheSecondFamily)
{
    // The command line cannot ask for consent, so the frame size is dropped while the flow control
    // of the same line is still set and activated. The status reports the part that was not done.
    const Outcome outcome = run("-n 1 Frame_Size 9000 Flow_Control tx");
    EXPECT_EQ(outcome.status, 198u);
    EXPECT_THAT(outcome.out + outcome.err, HasSubstr("Update of the Jumbo Frames (MTU) value has been cancelled."));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully saved")));
    EXPECT_THAT(outcome.callsTo("cnaSetMTU"), IsEmpty());
    EXPECT_THAT(outcome.callsTo("cnaSetFlowControl_V2"), SizeIs(1));
    EXPECT_THAT(outcome.callsTo("cnaActivateConfigParameters"), SizeIs(1));

    // A port in no team is none of the rule's business.
    const Outcome alone = run("-n 3 Frame_Size 9000");
    EXPECT_EQ(alone.status, 0u);
    EXPECT_THAT(alone.out + alone.err, Not(HasSubstr("cancelled")));
    // Port 3 is the first port of the second adapter, both counted from 0 in the call.
    EXPECT_THAT(alone.callsTo("cnaSetMTU"), ElementsAre(HasSubstr("adapter=1 port=0")));

    // The frame size, Wake on LAN and the chimney mode.
    host.set("/adapters/0/ports/0/support", R"({"set": 299008, "set2": 0})");
    // The editor and the save share one session, since the save writes what the editor collected
    // in this process. The last "yes" answers the question about the other ports of the team.
    const Outcome agreed = session(
        [] {
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(0), 0u);
            EXPECT_EQ(vrel_SavePortConfigurationInteractive(0), 0u);
        },
        "9000\n\n\n" // the editor
        "\nyes\n");
    EXPECT_THAT(agreed.out, HasSubstr("all ports that are part of Morvek MV4712 Ethernet #1 Team?"));
    EXPECT_THAT(agreed.callsTo("cnaSetMTU"), ElementsAre(HasSubstr("port=0"), HasSubstr("port=1")));
    // Each member takes the size through its own activation.
    EXPECT_THAT(agreed.callsTo("cnaActivateConfigParameters"), ElementsAre(HasSubstr("port=0"), HasSubstr("port=1")));
    EXPECT_EQ(host.get("/adapters/0/ports/1/settings/mtu"), "9000");
}

TEST_F(SavedState, AMemberWhoseFrameSizeIsNotActivatedIsNamed)
{
    host.set("/adapters/0/ports/0/support", R"({"set": 299008, "set2": 0})");
    // The first activation belongs to port 1 and the second to port 2, so the failure hits the
    // other member of the team.
    host.fail("cnaActivateConfigParameters", 14, {.calls = {2}});
    const Outcome outcome = session(
        [] {
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(0), 0u);
            EXPECT_NE(vrel_SavePortConfigurationInteractive(0), 0u);
        },
        "9000\n\n\n\nyes\n");
    EXPECT_THAT(outcome.err, HasSubstr("Unable to activate the frame size of port 2: System error\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully saved")));
}

// Each read that tells the driver, the teams or the port's interface fails in turn, or answers an empty record. The
// addresses tell nothing of the membership, so they only must not let the frame size through.
TEST_F(SavedState, AFrameSizeIsHeldBackWhereMembershipCannotBeRead)
{
    const std::string line = "-n 1 Frame_Size 9000";
    // Refused for lack of consent, as the port is a member. The run serves to count how often each
    // function is called, so that each of those calls can fail in turn.
    const Outcome good = run(line);
    ASSERT_EQ(good.status, 198u);
    // The flag says whether a failure of this function has to lead to the message about the
    // membership at least once.
    for (const auto& [function, tellsMembership] : {std::pair{"cnaGetVTDriverInfo", true},
                                                    {"cnaGetInterfacesV2", true},
                                                    {"cnaGetIPPropertiesV2", false},
                                                    {"cnaGetTeamConfig", true}}) {
        int told = 0;
        const auto calls = static_cast<int>(good.callsTo(function).size());
        for (int call = 1; call <= calls; ++call) {
            // 14 makes the call fail; 0 makes it claim success with nothing filled in, which must
            // not be read as "in no team".
            for (const VrelStatus status : {14u, 0u}) {
                SCOPED_TRACE(std::string{function} + " call " + std::to_string(call) + " status " +
                             std::to_string(status));
                host.clearFaults();
                host.fail(function, status, {.calls = {call}});
                const Outcome outcome = run(line);
                EXPECT_NE(outcome.status, 0u);
                EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully saved")));
                EXPECT_THAT(outcome.callsTo("cnaSetMTU"), IsEmpty());
                told += outcome.err.find("Unable to determine whether the port is a member of a team.\n") !=
                                std::string::npos
                            ? 1
                            : 0;
            }
        }
        // Works in both directions: a read that tells the membership must have been reported at
        // least once, and a read of the addresses not at all.
        EXPECT_EQ(told > 0, tellsMembership) << function;
    }
}

TEST_F(SavedState, TeamsSurviveAChangeOfAMembersFrameSizeUnderTheFirstFamily)
{
    useFirstFamily();
    const Outcome outcome = run("-n 1 Frame_Size 9000");
    EXPECT_EQ(outcome.status, 0u);
    // Under this family no question is asked: both members take the size, and the team is whole
    // again afterwards.
    EXPECT_THAT(outcome.callsTo("cnaSetMTU"), ElementsAre(HasSubstr("port=0"), HasSubstr("port=1")));
    expectIntact();
}

} // namespace
