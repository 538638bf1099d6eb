// Adding, showing, editing and removing the VLANs of ports and teams.
#include "support/teamingTest.h"

namespace {

// Adds, shows, edits and removes VLANs on a simulated host, through command lines and dialogues,
// and compares the VLAN lists stored there before and after. A test places lists with
// vlansOfPort() and vlanRange() or puts a team on an adapter, then may let a library call fail
// before it acts. Many tests turn on one distinction: a list that could not be read, or came back
// unfilled, must not pass for an empty one, because an edit built on it would lose the VLANs that
// exist. Targets are chosen by their position in the list a command shows, which need not be the
// port number.
class Vlans : public TeamingTest {
protected:
    // The port counts from 1, two to an adapter.
    static std::string vlansOfPort(int port)
    {
        // Port 3 gives (3 - 1) / 2 = 1 and (3 - 1) % 2 = 0, hence /adapters/1/ports/0/vlans. The
        // division assumes two ports on each adapter before it, so the path is wrong for hosts set
        // up with other port counts.
        return "/adapters/" + std::to_string((port - 1) / 2) + "/ports/" + std::to_string((port - 1) % 2) + "/vlans";
    }

    // Both ends are included: 1001 to 1250 makes 250 VLANs, and equal ends make one.
    static std::string vlanRange(int first, int last)
    {
        std::vector<std::string> vlans;
        for (int id = first; id <= last; ++id)
            vlans.push_back(R"({"id":)" + std::to_string(id) + "}");
        return jsonList(vlans);
    }
};

TEST_F(Vlans, AreAddedToACleanPortAndRemovedAgainInOneProcess)
{
    const Outcome outcome = session(
        [&] {
            // The script at the end serves all five calls. The two additions take 3 with 10; 20
            // and 3 with 0, the display takes nothing, and the removals take 1 with 20,30 and then
            // ALL with ALL.
            ASSERT_EQ(vrel_AddVLANToPortOrTeamInteractive(), 0u);
            ASSERT_EQ(vrel_AddVLANToPortOrTeamInteractive(), 0u);
            // VLAN 0 is stored as untagged and comes third, after 10 and 20 from the first
            // addition.
            EXPECT_EQ(host.get(vlansOfPort(3) + "/2"), R"({"id":0,"name":"VLAN-0","tagged":false})");
            EXPECT_EQ(vrel_DisplayVLANListInteractive(), 0u);
            EXPECT_EQ(vrel_RemoveVLANfromPortOrTeamInteractive(), 0u);
            EXPECT_EQ(vrel_RemoveVLANfromPortOrTeamInteractive(), 0u);
        },
        "3\n10; 20\n3\n0\n1\n20,30\nALL\nALL\n");
    EXPECT_THAT(
        outcome.out,
        HasSubstr(
            "CNA:  2 CNA Port:  3  VLAN ID: 0(untag) MAC: 02:4d:56:02:00:01 Description: Morvek MV5812 Ethernet #3 - VLAN 0\n"));
    // The removal list holds just the targets that have VLANs, so port 3 stands at position 1, and
    // the first removal answers 1 and not 3.
    EXPECT_THAT(outcome.out, HasSubstr("ListIndex:  1 CNA:  2 CNA Port:  3  VLAN ID: 10,20,0(untag) MAC:"));
    // Of 20 and 30 only 20 exists. It is removed all the same, and the missing ID is reported
    // without failing the call.
    EXPECT_THAT(outcome.out, HasSubstr("Not all VLAN IDs specified by the user are found."));
    EXPECT_THAT(outcome.out, HasSubstr("Successfully removed VLAN ID 20, CNA: 2 CNA Port: 1\n"));
    EXPECT_THAT(outcome.out, HasSubstr("Successfully removed VLAN ID(s) 10,0, Team: 0 "));
    EXPECT_EQ(host.get(vlansOfPort(3)), "null");
}

TEST_F(Vlans, BadAnswersAddNothing)
{
    const struct {
        // A semicolon separates IDs but not targets, so 1;2 is refused. 4294967297 is 2^32 + 1 and
        // would turn into the valid ID 1 if cut to 32 bits. The last answer has 257 characters;
        // shortened to 255 it would end in 12, so it must be refused and not cut.
        std::string input, text;
    } cases[] = {
        {"ALL\n", "Invalid input."},
        {"1;2\n", "Invalid input."},
        {"9\n", "One or more values out of range."},
        {"1,2,3,4,5,6,7,8,1\n", "Too many tokens. Max=8"},
        {"1\n\n", "Invalid input."},
        {"1\n10-20\n", "can be used to separate IDs"},
        {"1\n10,10\n", "VLAN Id 10 is given more than once."},
        {"1\n4294967297\n", "VLAN Id must be in the (0..4094) range."},
        {"1\n" + std::string(253, ' ') + "1234\n", "Invalid input."},
    };
    for (const auto& each : cases) {
        const Outcome outcome = dialogue(vrel_AddVLANToPortOrTeamInteractive, each.input, 100);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(each.text));
        EXPECT_THAT(outcome.callsTo("cnaSetVLANIDList"), IsEmpty());
    }
    // The answer e leaves the dialogue at its first question, and nothing may be written.
    EXPECT_THAT(dialogue(vrel_AddVLANToPortOrTeamInteractive, "e\n").callsTo("cnaSetVLANIDList"), IsEmpty());
}

TEST_F(Vlans, AddingWithoutATargetFails)
{
    host.set("/adapters", R"([{}])");
    // Neither port names an interface and the host has no team, so there is nothing that a VLAN
    // could be added to.
    host.set("/adapters/0/ports", R"([{"interfaceName": ""}, {"interfaceName": ""}])");
    const Outcome outcome = run("-vlanadd 1 10");
    EXPECT_EQ(outcome.status, 100u);
    EXPECT_THAT(outcome.out, HasSubstr("No physical ports not Teams are available"));
}

TEST_F(Vlans, AnInterfaceCarriesAtMost256)
{
    // The port starts with 250 VLANs. Seven more would make 257 and are refused as a whole; six
    // more make exactly 256 and are accepted.
    host.set(vlansOfPort(1), vlanRange(1001, 1250));
    const Outcome refused = run("-vlanadd 1 1,2,3,4,5,6,7");
    EXPECT_EQ(refused.status, 102u);
    EXPECT_THAT(refused.err, HasSubstr("Unable to set VLAN ID for number exceeding 256."));
    ASSERT_EQ(run("-vlanadd 1 1,2,3,4,5,6").status, 0u);

    EXPECT_THAT(run("-vlaninfo 6").out, HasSubstr("***** VLAN: 6 ("));
    // The port has IDs up to 1250, yet the list shown ends with 1204. A long list is cut in the
    // display after a complete ID, while the stored VLANs are not affected.
    EXPECT_THAT(run("-vlandel_preview").out, HasSubstr(",1203,1204, MAC:"));
}

TEST_F(Vlans, RemovalTellsAMissingIdFromAFailure)
{
    host.set(vlansOfPort(1), vlanRange(10, 10));
    host.set(vlansOfPort(2), vlanRange(10, 10));
    // command() hands back the function's own 9999, and the run after it checks the message that
    // the program prints for that status.
    session([] { EXPECT_EQ(command("-vlandel 1 11"), 9999u); });
    EXPECT_THAT(run("-vlandel 1 11").err,
                HasSubstr("vantrel: None of the VLAN ids is on the port or team; nothing was removed. (status 9999)"));

    // No adapter is named, so the fault applies to port 0 of whichever adapter is used. Of the two
    // targets, port 1 fails and port 2 does not, and the failure decides the status.
    host.fail("cnaSetVLANIDList", 14, {.port = 0});
    const Outcome failed = run("-vlandel 1,2 10");
    EXPECT_EQ(failed.status, 102u);
    EXPECT_THAT(failed.err, HasSubstr("Error while removing VLAN ID(s) 10."));
    EXPECT_THAT(failed.out, Not(HasSubstr("non-existent")));

    // The load and the pick list have read the port's VLANs before the removal does.
    host.clearFaults();
    host.fail("cnaGetVLANIDListExistingIFs", 14, {.adapter = 0, .port = 1, .calls = {3}});
    EXPECT_EQ(run("-vlandel 2 10").status, 102u);
    host.clearFaults();
    // Status 5 at the same third read is taken to mean that no list is there any more, so removing
    // ALL has nothing to do and succeeds without a write. Status 14 at that point is a failure.
    host.fail("cnaGetVLANIDListExistingIFs", 5, {.adapter = 0, .port = 1, .calls = {3}});
    const Outcome gone = run("-vlandel 2 ALL");
    EXPECT_EQ(gone.status, 0u);
    EXPECT_THAT(gone.callsTo("cnaSetVLANIDList"), IsEmpty());
}

// The port's VLAN interfaces show that an empty answer is no answer: nothing is written over them or renumbered.
TEST_F(Vlans, AnEmptyAnswerForAPortWithVlansIsNoList)
{
    host.set(vlansOfPort(1), vlanRange(10, 10));
    host.set(vlansOfPort(2), vlanRange(30, 30));
    const std::string firstPort = host.get(vlansOfPort(1));
    // The call reports success but fills in nothing. If that were believed, adding 20 to port 1
    // would store a list without VLAN 10.
    host.fail("cnaGetVLANIDListExistingIFs", 0, {.adapter = 0, .port = 0});
    for (const char* line : {"-vlanadd 1,2 20", "-vlandel 1 10"}) {
        SCOPED_TRACE(line);
        const Outcome outcome = run(line);
        EXPECT_NE(outcome.status, 0u);
        EXPECT_THAT(outcome.err, HasSubstr("Error while getting VLAN ID list."));
        EXPECT_EQ(host.get(vlansOfPort(1)), firstPort);
        // Port 2 can be read, but its VLAN 30 must also be there after the command that names both
        // ports.
        EXPECT_THAT(host.get(vlansOfPort(2)), HasSubstr(R"("id":30)"));
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully")));
    }
}

// Every list of the pick list is read before anything is added, wherever the unread one stands.
TEST_F(Vlans, AnAdditionNeedsEveryListThatItShows)
{
    host.set(vlansOfPort(3), vlanRange(10, 10));
    const std::string before = host.get("/adapters");
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        // This is port 3, which is shown in the pick list but is not the target: the addition asks
        // for port 1 and is still refused.
        host.fail("cnaGetVLANIDListExistingIFs", answer, {.adapter = 1, .port = 0});
        const Outcome outcome = run("-vlanadd 1 20");
        EXPECT_EQ(outcome.status, 102u) << answer;
        // The word Unknown keeps the unread list apart from a port that has no VLANs.
        EXPECT_THAT(outcome.out, HasSubstr("CNA Port:  3  VLAN ID: Unknown MAC:")) << answer;
        EXPECT_THAT(outcome.err, HasSubstr("Error: Error while getting VLAN ID list.\n")) << answer;
        EXPECT_THAT(outcome.callsTo("cnaSetVLANIDList"), IsEmpty()) << answer;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully"))) << answer;
    }
    EXPECT_EQ(host.get("/adapters"), before);
}

// A VLAN that cannot read its own list is not shown as disabled, even where a later VLAN can.
TEST_F(Vlans, InformationFailsForAVlanThatCannotReadItself)
{
    host.set(vlansOfPort(1), vlanRange(10, 10));
    host.set(vlansOfPort(3), vlanRange(10, 10));
    const Outcome good = run("-vlaninfo 10");
    ASSERT_EQ(good.status, 0u);
    std::vector<int> ownReads;
    // A run without faults is recorded to learn which of the reads are made by the VLAN interfaces
    // themselves. Those name an interface in the recorded call, and their positions are kept
    // counted from 1, as the fault expects them.
    const std::vector<std::string> reads = good.callsTo("cnaGetVLANIDListExistingIFs");
    for (std::size_t index = 0; index < reads.size(); ++index)
        if (reads[index].find("interface=") != std::string::npos)
            ownReads.push_back(static_cast<int>(index + 1));
    // The load reads each VLAN's list once, and so does the command.
    ASSERT_EQ(ownReads.size(), 4u);

    // Positions 0 and 1 belong to the load, and 2 and 3 to the command. Index 2 is thus the
    // command's read for the first VLAN, and the second VLAN can still be read, which must not
    // hide the failure.
    host.fail("cnaGetVLANIDListExistingIFs", 14, {.calls = {ownReads[2]}});
    const Outcome outcome = run("-vlaninfo 10");
    EXPECT_EQ(outcome.status, 102u);
    EXPECT_THAT(outcome.err, HasSubstr("Error: Error while getting VLAN ID list.\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("VLAN Enabled    : Disabled")));
    EXPECT_THAT(outcome.out, Not(HasSubstr("***** VLAN:")));
}

TEST_F(Vlans, UnreadableListIsSaidInEveryDisplay)
{
    host.set(vlansOfPort(3), vlanRange(10, 10));
    addTeamOn(1, R"("vlans": [{"id": 20}])");
    // No adapter or port is named, so the lists of port 3 and of the team both become unreadable.
    host.fail("cnaGetVLANIDListExistingIFs", 14);
    const struct {
        std::string line, text;
    } cases[] = {
        {"-vlanadd_preview", "CNA Port:  3  VLAN ID: Unknown MAC:"},
        {"-vlanadd_preview", "Team Description: Morvek Team #1        VLAN ID: Unknown MAC:"},
        {"-vlandel_preview", "VLAN List:"},
        {"-vlanlist", "VLAN List:"},
        {"-teamlist", "VLAN ID: Unknown MAC:"},
        {"-teaminfo 1", "VLAN Enabled    : Unknown\nVLAN ID         : Unknown\n"},
        {"-team_primarypreview", "VLAN ID: Unknown Team Type: Fail Over"},
        {"-zvt", "VLAN List:"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        const Outcome outcome = run(each.line);
        EXPECT_EQ(outcome.status, 102u);
        EXPECT_THAT(outcome.out, HasSubstr(each.text));
        // Two lists are unread, but the message is printed once for the whole command.
        EXPECT_EQ(occurrences(outcome.err, "Error: Error while getting VLAN ID list.\n"), 1);
    }

    // What shows no VLAN says nothing of them; each command of a process says it once.
    EXPECT_EQ(run("-i").err, "");
    const Outcome twice = session([] {
        EXPECT_EQ(command("-vlanlist"), 102u);
        EXPECT_EQ(command("-i 1"), 0u);
        // The message is due again here, as it is given once for a command and not once for the
        // process. The -i between the two shows no VLANs and adds none, which makes two.
        EXPECT_EQ(command("-teamlist"), 102u);
    });
    EXPECT_EQ(occurrences(twice.err, "Error: Error while getting VLAN ID list.\n"), 2);
}

TEST_F(Vlans, AllReachesEveryTargetOfALargeHost)
{
    std::string adapter = R"({"ports":)" + jsonList(std::vector<std::string>(8, R"({"vlans":[{"id":7}]})")) + "}";
    std::vector<std::string> adapters(17, adapter);
    // The first adapter is left without VLANs of its own and carries the team. The other 16 have
    // eight ports each, so 128 ports and one team make the 129 writes expected below.
    adapters.front() = "{}";
    host.set("/adapters", jsonList(adapters));
    addTeamOn(1, R"("vlans": [{"id": 7}])");

    const Outcome outcome = run("-vlandel ALL ALL");
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_THAT(outcome.callsTo("cnaSetVLANIDList"), SizeIs(129));
}

TEST_F(Vlans, InformationShowsEveryInterfaceWithTheId)
{
    host.set(vlansOfPort(3), vlanRange(10, 10));
    addTeamOn(1, R"("vlans": [{"id": 20}, {"id": 10}])");
    const Outcome one = run("-vlaninfo 10");
    EXPECT_EQ(one.status, 0u);
    // VLAN 10 exists on the port and on the team but is listed once, while the display below has a
    // section for each of the two interfaces.
    EXPECT_THAT(one.out, HasSubstr("Available VLAN ID(s): \n10, 20\n"));
    EXPECT_EQ(occurrences(one.out, "***** VLAN: "), 2);

    const Outcome all = run("-vlaninfo");
    EXPECT_EQ(all.status, 0u);
    // Without an ID every VLAN interface is shown: 10 on the port, and 20 and 10 on the team.
    EXPECT_EQ(occurrences(all.out, "Configurable Properties:"), 3);
    EXPECT_EQ(run("-vlaninfo 30").status, 100u);

    // An interface whose properties cannot be read fails the whole, wherever it stands.
    host.fail("cnaGetIfPropertyList", 14, {.calls = {1}});
    const Outcome first = run("-vlaninfo");
    EXPECT_EQ(first.status, 102u);
    // The failed read concerns the first interface, and all three sections are still printed. The
    // status is what tells that something is missing.
    EXPECT_EQ(occurrences(first.out, "***** VLAN: "), 3);
}

// What of a VLAN's interface could not be read is named in place of its lines, and fails the display.
TEST_F(Vlans, InformationNamesWhatItCouldNotRead)
{
    host.set(vlansOfPort(3), vlanRange(10, 10));
    addTeamOn(1, R"("vlans": [{"id": 10}])");
    // Each entry holds the library function that fails, the error that must name the loss, and the
    // line that must then be absent.
    const std::tuple<const char*, const char*, const char*> reads[] = {
        {"cnaGetIfDriver", "Error: Unable to read the driver of ", "Driver Name     : "},
        {"cnaGetIfPropertyList", "Error: Unable to read the properties of ", "Configurable Properties:"},
    };
    for (const auto& [function, named, line] : reads) {
        for (const VrelStatus answer : {14u, 0u}) {
            host.clearFaults();
            host.fail(function, answer);
            const Outcome outcome = run("-vlaninfo 10");
            EXPECT_EQ(outcome.status, CLI_ERR_CLI_PMXFAIL) << function << answer;
            // VLAN 10 is on a port and on a team, so the error is due twice, and both section
            // headings must still appear.
            EXPECT_EQ(occurrences(outcome.err, named), 2) << function << answer;
            EXPECT_THAT(outcome.out, Not(HasSubstr(line))) << function << answer;
            EXPECT_EQ(occurrences(outcome.out, "***** VLAN: 10 ("), 2) << function << answer;
        }
    }
}

TEST_F(Vlans, EditorGoesThroughEveryInterfaceAndReportsTheFirstFailure)
{
    host.set(vlansOfPort(1), vlanRange(10, 10));
    // This VLAN has a packet size of its own, so that the prompt can show whose values the editor
    // offers.
    host.set(vlansOfPort(2), R"([{"id": 10, "properties": {"jumboPacket": "4088"}}])");
    host.fail("cnaSetIfPropertyList", 14, {.calls = {1}});
    // The first answer is the new packet size, the nine empty ones leave the other properties as
    // they are, and yes saves. The block is given twice because VLAN 10 sits on two interfaces and
    // the editor asks for each in turn.
    const std::string oneVlan = "9014\n" + std::string(9, '\n') + "yes\n";
    const Outcome outcome = dialogue(vrel_ConfigureVLANParameters, "10\n" + oneVlan + oneVlan, 102);
    EXPECT_THAT(outcome.out, HasSubstr("IFP_Jumbo_Packet_Size [4088]: "));
    // The second interface is written although the first write failed, and packet size is the one
    // property stored, so the empty answers added nothing.
    EXPECT_EQ(host.get(vlansOfPort(2) + "/0/properties"), R"({"jumboPacket":"9014"})");
}

// Where no adapter was read, also because the library could not count them, the team and VLAN dialogues cannot tell
// one member from another: they refuse as every other command does, and write nothing.
TEST_F(Vlans, DialoguesRefuseWhenNoAdapterIsRead)
{
    addTeamOn(1);
    host.set(vlansOfPort(2), vlanRange(10, 10));
    host.clearFaults();
    // The whole state is taken while no fault is set, and it is compared in the same condition at
    // the end.
    const std::string before = host.get("");
    for (const VrelStatus status : {14u, 0u}) {
        SCOPED_TRACE(status);
        host.fail("cnaGetNumberOfAdapters", status);
        for (const auto action :
             {vrel_ConfigureTeamParameters, vrel_ConfigureVLANParameters, vrel_DisplayVLANInformationInteractive}) {
            // The answers name a team and a VLAN that do exist, so the refusal comes from the
            // adapters that were not read and not from a bad choice.
            const Outcome outcome = dialogue(action, "1\n10\n", 103);
            EXPECT_THAT(outcome.err + outcome.out, HasSubstr("No CNAs Detected in system"));
            EXPECT_THAT(outcome.out, Not(HasSubstr("No VLANS to display")));
        }
        host.clearFaults();
    }
    EXPECT_EQ(host.get(""), before);
}

} // namespace
