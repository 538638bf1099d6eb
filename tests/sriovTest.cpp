// The SR-IOV commands, and the exports of SR-IOV and NPAR. On the demo host ports 3 and 4 have four virtual functions.
#include "support/vrelTest.h"

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/menus/sriovActions.h"

#include <cstring>

namespace {

// Exports count ports from zero and commands count them from one, so index 2 is the port that
// "-sriov 3" names. In the host's tree it is /adapters/1/ports/0, because the first adapter takes
// ports 1 and 2.
constexpr int kInstance = 2; // port 3

// Tests edit the host's tree or plant failures in library calls, then act through a command line
// or through exports called inside a session. What a command stores stays in the host, so a later
// command or host.get can check it. Planted failures also last into later runs until clearFaults.
class Sriov : public VrelTest {
protected:
    // A bare call is already a check, since the exit status is compared here and the default
    // expects success. Only standard output is returned; tests that need the error stream call run
    // themselves. EXPECT is used because ASSERT would not compile in a function that returns a
    // value.
    std::string shown(const std::string& words, VrelStatus status = 0) const
    {
        const Outcome outcome = run("-sriov " + words);
        EXPECT_EQ(outcome.status, status) << words << "\n" << outcome.out;
        return outcome.out;
    }

    // What the user sees of a command that must fail without changing the host.
    std::string refused(const std::string& words, VrelStatus status = 195) const
    {
        // The snapshot has to precede the command. Comparing it afterwards catches a command that
        // reports failure but has already written part of its values. 195 is the usual status
        // here; wrong values pass 100 and missing privilege passes 169.
        const std::string before = host.get("");
        std::string out = shown(words, status);
        EXPECT_EQ(host.get(""), before) << words;
        return out;
    }

    // Function index 1 is the one that commands call 2, which is why its effects are read back
    // with "3 2 vflist". The answers are the user's input, one per line, and an empty line keeps
    // the offered value. The export's result exists only inside the session, so it is checked
    // there and not by the caller.
    Outcome configureVf(std::string_view answers, VrelStatus status) const
    {
        return session([=] { EXPECT_EQ(vrel_SRIOVConfigureVirtualFunctions(kInstance, 1), status); }, answers);
    }

    // With all four bits the dialogue asks for VLAN ID, minimum bandwidth, maximum bandwidth, MAC
    // address and anti-spoofing, then whether to save. That makes six answers, as in "7", "30",
    // "60", "", "", "y". Enabling fewer bits shortens the sequence, so answers written for one set
    // do not fit another.
    void offerAllSettings() const
    {
        for (const int bit : {20, 21, 22, 23})
            enableFeatureBit(bit);
    }
};

TEST_F(Sriov, ShowsTheStatusForEveryKindOfTarget)
{
    // The status belongs to the adapter and not to a port, so one expected ending serves both
    // ports, the serial number and ALL.
    const std::string status =
        " " + std::string(87, '-') +
        "\n"
        "  2. Adapter Serial Number: MVK7101T02 Model: MV5812 Chip Revision: A0 Physical Function 0\n"
        "Adapter supports SR-IOV                   : Yes\n"
        "SR-IOV Adapter Status                     : Enabled\n"
        "SR-IOV Driver Status                      : Enabled\n"
        "Number of VFs on Port 1                   : 4\n"
        "Number of VFs on Port 2                   : 4\n"
        "Maximum Virtual Functions per Port        : 64\n"
        "Maximum Number of VPorts per Port 1       : 65\n"
        "Maximum Number of MAC Addresses per Port 1: 128\n"
        "Maximum Number of Queue Pairs per Port 1  : 256\n"
        "Maximum Number of VPorts per Port 2       : 65\n"
        "Maximum Number of MAC Addresses per Port 2: 128\n"
        "Maximum Number of Queue Pairs per Port 2  : 256\n"
        "Successfully got SR-IOV info.\n";
    // Gives port 4 a locally administered address, so that it can be found by its permanent
    // address and by the active one.
    host.set("/adapters/1/ports/1/settings/localMac", R"("02:aa:00:00:00:07")");
    // Addresses match with or without separators and in either letter case, and the keyword ALL
    // may be in capitals.
    for (const std::string target : {"3", "4", "02:4d:56:02:00:02", "02AA00000007", "MVK7101T02", "ALL"})
        EXPECT_THAT(shown(target + " status"), EndsWith(status)) << target;
    EXPECT_THAT(
        shown("3 Info ports"),
        HasSubstr("Port: 1 (Port index: 4) MAC: 02:4d:56:02:00:02 Active/LAA MAC: 02:aa:00:00:00:07 function: 1\n"));

    // 4294967299 is 2^32 + 3, so a parser that cut it to 32 bits would take it for port 3. Serial
    // numbers are compared with their case, so the lower-case form finds nothing.
    for (const std::string target : {"9", "4294967299", "mvk7101t02"})
        EXPECT_THAT(shown(target + " status", 100), EndsWith("Adapter not found.\n")) << target;
    // A port that exists on a card without SR-IOV is told so.
    EXPECT_THAT(shown("1 status", 195), EndsWith("Adapter supports SR-IOV                   : No\n"
                                                 "Not supported for this CNA/port/OS.\n"));
    EXPECT_THAT(shown("1 all vflist", 195), EndsWith("Function 0\nNot supported for this CNA/port/OS.\n"));
    // Unlike "all", "allall" also visits cards without SR-IOV. Each of the three reports that it
    // is not supported, and that makes the whole command end with 195.
    EXPECT_EQ(occurrences(shown("allall status", 195), ": No\nNot supported for this CNA/port/OS.\n"), 3);

    // With nothing to act on, "all" ends with 103, which differs from the 100 of a target that
    // matches no port.
    host.use("empty");
    shown("all status", 103);
}

TEST_F(Sriov, RefusesMalformedCommands)
{
    // An empty message means that the command is refused without a "Suspected" line. Several rows
    // sit just past a limit: VLAN ID 257 where 256 is accepted, bandwidth 101 where 100 is the
    // top, and three counts for two ports. The row "50,20" has its minimum above its maximum.
    const std::pair<const char*, std::string> cases[] = {
        {"-sriov 3", ""},
        {"-sriov 0 status", "cna_port_inst: 0"},
        {"-sriov a_b status", "value following -sriov switch: a_b"},
        {"-sriov 02:4d-56:02:00:01 status", ""},
        {"-sriov 3 4,2,1", "value following -sriov switch: 4,2,1"},
        {"-sriov all status nodes", "value following -sriov switch: nodes"},
        {"-sriov 3 all vmqlist", "value following -sriov switch: all"},
        {"-sriov 3 vflist", "value following -sriov switch: "},
        {"-vfsriov AB-12 all vflist", "value following -sriov switch: AB-12"},
        {"-vfsriov 3 64 vflist", "vf_inst: 64"},
        {"-vfsriov 3 x vflist", "value following -vfsriov switch: x"},
        {"-vfsriov 3 1 vplist", "value following -vfsriov switch: vplist"},
        {"-vfsriov 3 1 vfset_spoof", ""},
        {"-vfsriov 3 1 vfset_mac zz", "value following -sriov switch: zz"},
        {"-vfsriov 3 1 vfset_spoof 2", "value following -sriov switch: 2"},
        {"-vfsriov 3 1 vfset_vlanid 257", "value following -sriov switch: 257"},
        {"-vfsriov 3 1 vfset_bandwidth 50,20", "value following -sriov switch: 50,20"},
        {"-vfsriov 3 1 vfset_bandwidth 101", "value following -sriov switch: 101"},
        {"-vpsriov 3 0 vplist", "vp_inst: 0"},
        {"-vpsriov 3 1 vplist more", ""},
        {"-sriov 3 x vmqinfo", "value following -vmqsriov switch: x"},
    };
    for (const auto& [line, message] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 100u) << line;
        // The two kinds need separate checks, because an empty message appended to "Suspected "
        // would demand the very line that must be absent.
        if (message.empty())
            EXPECT_THAT(outcome.out, Not(HasSubstr("Suspected"))) << line;
        else
            EXPECT_THAT(outcome.out, EndsWith("Suspected " + message + "\n")) << line;
    }
    EXPECT_THAT(shown("", 100), HasSubstr("\nUsage for zenquo -pr nic -sriov\n"));
}

TEST_F(Sriov, StoresCountsWithinTheRangesForTheNextBoot)
{
    // Different limits for the two ports show that each count is checked against its own port's
    // maximum.
    host.set("/adapters/1/sriov/maxVfs2", "16");
    EXPECT_THAT(shown("3 ranges"),
                EndsWith("Port 1 VFs allowed values: 0 ... 64\nPort 2 VFs allowed values: 0 ... 16\n"));
    // 64 is allowed for port 1 but 17 exceeds the 16 of port 2. The whole pair is refused, so the
    // valid first count must not be stored either.
    EXPECT_THAT(refused("3 64,17"), EndsWith("for Port 1 is 64\nThe VFs value to be set for Port 2 is 17\n"
                                             "VFs (17) value is out of range. Expected values: 0 ... 16\n"
                                             "Configuration abondoned.\nFailed/unable to save SR-IOV values.\n"));

    // The rows run in order on one host. A pair sets the ports separately, "off" stores zero, "on"
    // stores 8, and a single number goes to both ports, which the last row checks on port 2.
    const std::pair<std::string, const char*> cases[] = {
        {"4,2", "1                   : 4\nNumber of VFs on Port 2                   : 2\n"},
        {"off", ": Disabled\nNumber of VFs on Port 1                   : 0\n"},
        {"on", ": Enabled\nNumber of VFs on Port 1                   : 8\n"},
        {"16", "Port 2                   : 16\n"},
    };
    for (const auto& [counts, status] : cases) {
        EXPECT_THAT(shown("3 " + counts), HasSubstr("***\n*** The system must be rebooted"));
        EXPECT_THAT(shown("3 status"), HasSubstr(status));
    }
    // The stored count is 16 by now, but the list still shows the four functions that are active,
    // because new counts wait for a reboot.
    EXPECT_EQ(occurrences(shown("4 all vflist"), "VF Function ID"), 4);

    // The environment applies to the runs that follow. Without the privilege, both the stored
    // counts and a setting of a running function are refused with 169, and no reboot is announced.
    environment["VANTREL_ADMIN"] = "0";
    EXPECT_THAT(refused("3 off", 169), Not(HasSubstr("rebooted")));
    refused("3 1 vfset_vlanid 5", 169);
}

TEST_F(Sriov, NparTakesPrecedence)
{
    // NPAR leaves the stored SR-IOV state at Enabled but marks it as not active. Both changing the
    // counts and changing a function's settings are then refused.
    host.set("/adapters/1/npar", R"({"enabled": true})");
    const std::string status = shown("3 status");
    EXPECT_THAT(status, HasSubstr(": Enabled (not active)\n"));
    EXPECT_THAT(status, HasSubstr("NPAR Adapter Status                       : Enabled\n\n\nNOTE: The SR-IOV"));
    EXPECT_THAT(refused("3 off"), HasSubstr("*** NPAR must be disabled and then system rebooted\n"));
    refused("3 all vfset_vlanid 5");

    // Each row alters one part of what the library says about NPAR and tells whether the adapter
    // still counts as partitioned. The serial number is matched here without regard to case,
    // unlike a command's target. The last two rows differ only in the further functions listed: an
    // empty region alone is not enough, but it does not rule out the others.
    const std::pair<const char*, bool> cases[] = {
        {R"("serial": "mvk7101t02")", true},
        {R"("capabilityMasks": [2, 2147483648])", false},
        {R"("functions": [{"region": [0, 2147483651]}])", false},
        {R"("functions": [{"region": []}])", false},
        {R"("functions": [{"region": []}, {}, {"region": [0, 2147483650]}])", true},
    };
    for (const auto& [keys, partitioned] : cases) {
        // Sets the whole NPAR object, so that no key of the previous row is left in place.
        host.set("/adapters/1/npar", std::string{R"({"enabled": true, )"} + keys + "}");
        EXPECT_EQ(occurrences(shown("3 status"), "NPAR Adapter Status"), partitioned ? 1 : 0) << keys;
    }

    host.set("/adapters/1/npar", R"({"enabled": true})");
    // The failure is planted on the first adapter only. It must not change the answer for the
    // second one, which port 3 belongs to.
    host.fail("cnaNparGetAdapterCapabilities", 14, {.adapter = 0});
    EXPECT_THAT(shown("3 status"), HasSubstr("(not active)"));
    // A planted status of 0 makes the call report success without filling in its result. No
    // partition is then found, and the status command still succeeds.
    host.fail("cnaNparGetPCIFunctionCapabilityMasks", 0);
    EXPECT_THAT(shown("3 status"), Not(HasSubstr("(not active)")));
}

TEST_F(Sriov, WalksPastUnusableAdaptersAndPorts)
{
    const std::string sriov = R"("family": "Tamsa", "sriov": {"enabled": true, "activeVfs": 1})";
    // The first adapter has four ports of which the first and third are disabled, the second has
    // its default ports, and the third has no SR-IOV and cannot list its ports.
    host.set("/adapters",
             "[{" + sriov + R"(, "ports": [{"disabled": true}, {}, {"disabled": true}, {}]}, {)" + sriov + "}, {}]");
    host.fail("cnaGetAdapterPorts", 14, {.adapter = 2});
    EXPECT_EQ(occurrences(shown("all status", 195), "Successfully got"), 2);
    // Two usable ports on the first adapter and two on the second, with one active function each,
    // make four. The unreadable third adapter still turns the status to 195.
    EXPECT_EQ(occurrences(shown("all all vflist", 195), "VF Function ID"), 4);
    // Disabled ports take no instance number but keep their place on the card. The fourth port is
    // therefore physical function 3, counted from zero, and yet only port instance 2.
    EXPECT_THAT(shown("02:4d:56:01:00:04 all vflist"), HasSubstr("Physical Function   3 (CNA Port Instance 2)"));

    host.fail("cnaSetSRIOVStatus", 14, {.adapter = 0});
    shown("all 2", 195);
    // The write to the first adapter failed, but the second one was still reached. The command
    // reports the failure without stopping at it.
    EXPECT_EQ(host.get("/adapters/1/sriov/vfCount1"), "2");

    // Past an adapter whose ports could not be read no port has a number, and none is reached.
    host.clearFaults();
    host.fail("cnaGetAdapterPorts", 14, {.adapter = 0});
    const Outcome unnumbered = run("-sriov all status");
    EXPECT_EQ(unnumbered.status, 104);
    EXPECT_THAT(unnumbered.err,
                HasSubstr("The ports of 1. CNA could not be read, and no port after them is numbered.\n"));
    // The address belongs to an adapter that can be read, but a port is only reached through its
    // number. The answer is 104 and not the 100 of an unknown target.
    EXPECT_EQ(run("-sriov 02:4d:56:02:00:01 all vflist").status, 104);
}

TEST_F(Sriov, DisabledAdapterShowsNothingAndFailsASetting)
{
    // The first adapter now supports SR-IOV without having it enabled, which is a different case
    // from a card that does not support it.
    host.set("/adapters/0/sriov", R"({"supported": true})");
    const std::string disabled = "SR-IOV is disabled on this adapter (MVK7100T01)\n";
    EXPECT_THAT(shown("all pfinfo"), EndsWith(disabled));
    const std::string list = shown("all all vflist");
    // The notice is given once for the adapter and not once for each of its two ports. The eight
    // functions come from the two ports of the other adapter, four each.
    EXPECT_EQ(occurrences(list, disabled), 1);
    EXPECT_EQ(occurrences(list, "VF Function ID"), 8);
    // A disabled adapter is a normal answer to a display, which succeeds, but it is a failure for
    // a setting.
    EXPECT_THAT(refused("1 1 vfset_vlanid 5"), EndsWith(disabled));
    EXPECT_THAT(shown("1 all vmqinfo"), EndsWith("No VMQ support for this port/adapter\n"));
}

TEST_F(Sriov, SuppressedAdapterIsLeftAlone)
{
    host.set("/adapters", R"([{"family": "Tamsa", "subsystemId": 3189, "sriov": {"enabled": true, "activeVfs": 1}}])");
    // The list works before the configuration line is added, which proves that the line, and not
    // the card, causes the refusals below.
    shown("all all vflist");
    configure("van.trel.trace.generic.params.38 = w");
    shown("all status", 100);
    for (const std::string words : {"all vflist", "1 vfset_vlanid 5", "pfinfo", "off"})
        EXPECT_THAT(refused("allall " + words), Not(HasSubstr("Virtual Function")));
    // 29 is also the library status that the commands report as not supported for this port.
    session([] { EXPECT_EQ(vrel_isSRIOVEnabled(0), 29u); });
}

TEST_F(Sriov, ShowsEveryPhysicalFunctionAndReportsTheFirstFailure)
{
    // Four functions on two physical ports: the functions alternate between the ports, so function
    // 2 is on port 1 again. The total of 5 virtual ports is the default one plus one for each of
    // the four virtual functions.
    host.set("/adapters/1/portCount", "4");
    EXPECT_THAT(shown("3 pfinfo"), HasSubstr("\nPhysical Port 1 Physical Function 2\n"
                                             "   Number of VFs                     : 4\n"
                                             "   Number of VFs Assigned to VMs     : NA\n"
                                             "   Total VPs used                    : 5\n"
                                             "\nPhysical Port 2 Physical Function 1\n"));
    // Only one port's functions fail, yet the command as a whole must end with a failure although
    // the other port can be read.
    host.fail("cnaSRIOVGetPfInfo", 14, {.port = 0});
    EXPECT_THAT(shown("3 pfinfo", 195), EndsWith("Failed to get SR-IOV info.\n"));

    host.clearFaults();
    // Status 29 gets its own message, so a missing feature can be told from a read that went
    // wrong.
    host.fail("cnaSRIOVGetPfInfo", 29);
    EXPECT_THAT(shown("3 pfinfo", 195), EndsWith("Not supported for this CNA/port/OS.\n"));
    EXPECT_THAT(shown("3 all vflist", 195), EndsWith("for this CNA/port/OS ( CNA Model: MV5812)\n"));
}

TEST_F(Sriov, SelectsVirtualFunctionsByTheNumberThatTheListShows)
{
    // Slots count from zero and shown numbers from one, so slots 0, 2 and 5 are listed as 1, 3 and
    // 6. The function ID is 16 plus the slot: slot 2 gives 18 and slot 5 gives 21. The name holds
    // "%s" to show that it is printed as text and not used as a format.
    host.set("/adapters/1/ports/0/sriov",
             R"({"vfSlots": [0, 2, 5], "vfs": [{}, {}, {"mac": "00:00:00:00:00:00", "name": "db%s"}]})");
    EXPECT_EQ(occurrences(shown("3 all vflist"), "VF Function ID"), 3);
    EXPECT_THAT(
        shown("3 3 vflist"),
        EndsWith(
            "(CNA Port Instance 3)\n\n (  3) VF Function ID  18  MAC Address: None               VLAN ID:   0  Bandwidth(min-max):   0-100 Name: db%s\n"));
    EXPECT_THAT(shown("3 6 vflist"), HasSubstr(" (  6) VF Function ID  21 "));
    // Number 2 would be slot 1, which has no function. The next existing function must not be
    // shown in its place, and a gap is no error for a display.
    EXPECT_THAT(shown("3 2 vflist"), EndsWith("\n\nVF num 2 not found.\n"));
    EXPECT_THAT(shown("3 4 vfinfo"), EndsWith("\n\nNo VF(s) to display\n"));
    shown("3 6 vfset_vlanid 9");
    // The setting for number 6 has to land in slot 5. Counting only the existing functions would
    // lead to a different slot, since there are just three.
    EXPECT_EQ(host.get("/adapters/1/ports/0/sriov/vfs/5/vlanId"), "9");
    EXPECT_THAT(shown("3 6 vfinfo"), EndsWith("Instance 3\n\nVirtual Function ID: 21\n"
                                              "     Name                      : NA\n"
                                              "     VPort ID                  : 6\n"
                                              "     Minimum bandwidth         : 0\n"
                                              "     Maximum bandwidth         : 100\n"
                                              "     VF MAC address            : 02:4d:56:02:06:01\n"
                                              "     Anti MAC spoofing support : enabled\n"
                                              "     VPort ID List:\n"
                                              "        VPort ID   6 State: Active\n"));
    EXPECT_THAT(shown("3 all vfstatus"), HasSubstr("     VPort ID                  : 3\n"));

    // Without the maxima the function in slot 6 cannot be found.
    host.fail("cnaGetSRIOVCapabilities", 14);
    for (const std::string words : {"3 all vflist", "3 6 vflist"}) {
        const Outcome outcome = run("-sriov " + words);
        EXPECT_EQ(outcome.status, 195u) << words;
        EXPECT_THAT(outcome.err, HasSubstr("Unable to read how many virtual functions the port can have: ")) << words;
    }

    host.clearFaults();
    host.fail("cnaSRIOVGetVfInfo", 14);
    shown("3 all vflist", 195);
}

TEST_F(Sriov, VPortListStaysWithinItsRecords)
{
    // The library claims 5000 virtual ports. The display must stop at 130 lines, one active and
    // 129 unknown, instead of reading on by the claimed count.
    host.set("/adapters/1/ports/0/sriov/vfs", R"([{"vportCount": 5000}])");
    const std::string details = shown("3 1 vfinfo");
    EXPECT_EQ(occurrences(details, "State: Active"), 1);
    EXPECT_EQ(occurrences(details, "State: Unknown"), 129);
}

TEST_F(Sriov, ShowsVirtualPortsAndQueues)
{
    // Function 1 has no virtual port and function 2 has one that is not active. The list therefore
    // holds the default port, with ID 0, and the port of function 17, which is in slot 1.
    host.set("/adapters/1/ports/0", R"({"sriov": {"vfSlots": [0, 1], "vfs": [{"vportCount": 0}, {"vportState": 2}]}})");
    EXPECT_THAT(run("-vpsriov 3 all vplist").out,
                EndsWith("  (  1) VF Port ID       0 Attached Function ID: Default VPort State: Active\n"
                         "  (  2) VF Port ID       2 Attached Function ID:  17 State: Non-Active\n"));
    EXPECT_THAT(shown("3 1 vpinfo"), EndsWith("\nVirtual Port ID: 0\n"
                                              "    Type Virtual Port        : Default\n"
                                              "    Attached Function ID     : Default VPort\n"
                                              "    Number of Queue Pairs    : 4\n"
                                              "    State                    : Active\n"));
    EXPECT_THAT(shown("3 3 vplist"), EndsWith("No Virtual Ports to display\n"));
    host.set("/adapters/1/sriov/phase2/vportInfo", "false");
    EXPECT_THAT(shown("3 all vplist", 195), EndsWith("SR-IOV feature not supported for this adapter/port/OS\n"));

    EXPECT_THAT(shown("3 3 vmqinfo"), EndsWith("VMQ num 3 not found.\nNo VMQ(s) to display\n"));
    // A queue that could not be read keeps its number, and the display fails.
    host.fail("cnaGetVMQInfo", 14, {.calls = {1, 3}});
    const Outcome queues = run("-sriov 3 all vmqinfo");
    EXPECT_EQ(queues.status, 195u);
    EXPECT_THAT(queues.err, HasSubstr("Unable to read virtual machine queue 1: "));
    EXPECT_THAT(queues.out, EndsWith("Instance 3\n\n (  2) Virtual Queue ID:   1\n"
                                     "   Virtual Machine State     : Active\n"
                                     "   Virtual Machine Name      : guest-2\n"
                                     "   Number of Filters         : 1\n"));
    // The queue exists but could not be read. Saying "not found" would turn a failed read into a
    // statement about the host.
    EXPECT_THAT(shown("3 1 vmqinfo", 195), Not(HasSubstr("not found")));
    host.fail("cnaGetVMQStatus", 14);
    EXPECT_THAT(run("-sriov 3 all vmqinfo").err, HasSubstr("Unable to read the VMQ status of the port: "));
}

TEST_F(Sriov, SettingsReachOnlyTheChosenFunction)
{
    // 256 is the highest VLAN ID accepted, and the address is given with dashes this time. All
    // four settings go to one function, so that the next checks can look for changes elsewhere.
    for (const std::string setting : {"vlanid 256", "mac 02-11-22-33-44-55", "bandwidth 20,50", "spoof 0"})
        shown("4 2 vfset_" + setting);
    EXPECT_THAT(shown("4 2 vflist"), HasSubstr("02:11:22:33:44:55  VLAN ID: 256  Bandwidth(min-max):  20- 50"));
    // Of the eight functions on both ports only the chosen one may have lost its anti-spoofing.
    EXPECT_EQ(occurrences(shown("all all vfinfo"), "support : disabled"), 1);

    // A single bandwidth value is used as minimum and maximum alike, so 30 is shown as 30-30.
    EXPECT_THAT(shown("all all vfset_bandwidth 30"), HasSubstr("(30) Bandwidth for all Virtual Functions\n"));
    EXPECT_EQ(occurrences(shown("all all vflist"), " 30- 30"), 8);

    // The port has four active functions, so a fifth cannot be set. The failure comes with the
    // message of the setting itself.
    EXPECT_THAT(refused("3 5 vfset_vlanid 1"), EndsWith("Failed to save VLAN ID\n"));
    host.set("/adapters/1/sriov/phase2/mac", "false");
    EXPECT_THAT(refused("3 1 vfset_mac 021122334455"), HasSubstr("MAC Adress saving is not supported"));
}

TEST_F(Sriov, DialogueSavesWhatChanged)
{
    // When no setting is enabled the dialogue has nothing to ask, and ends with 100 before any
    // prompt.
    EXPECT_THAT(configureVf("", 100).out, Not(HasSubstr("Set ")));
    enableFeatureBit(22);
    EXPECT_THAT(configureVf("\n\n", 0).out, EndsWith("Nothing changed.\nSuccessfully saved value(s)\n"));

    offerAllSettings();
    // The answers keep the VLAN ID and the minimum, set the maximum to 80, keep the address and
    // anti-spoofing, and accept saving with an empty line. The kept VLAN ID and address cause no
    // library call, whereas anti-spoofing is written although its answer was empty.
    EXPECT_THAT(configureVf("\n\n80\n\n\n\n", 0).callsTo("cnaSRIOVSet"),
                ElementsAre("cnaSRIOVSetVfBandwidth adapter=1 port=0 vf=1",
                            "cnaSRIOVSetVfAntiMacSpoofChk adapter=1 port=0 vf=1"));
    EXPECT_THAT(shown("3 2 vflist"), HasSubstr("  0- 80"));

    // A setting that the function does not support changes nothing, and the others go on; a failure ends the saving.
    host.fail("cnaSRIOVSetVfPortVlanId", 29);
    host.fail("cnaSRIOVSetVfMacAddress", 14);
    // The VLAN ID is unsupported, so saving goes on; the MAC address then fails and ends it,
    // before anti-spoofing is tried. The result is 29, the first of the two failures, and since
    // neither value was stored the message says that nothing was saved.
    const Outcome unsupported = configureVf("7\n\n\n021122334455\n0\ny\n", 29);
    EXPECT_THAT(unsupported.out,
                EndsWith("Failed to save MAC Adress\nFailed to set one of more values.\nNothing was saved.\n"));
    EXPECT_THAT(unsupported.callsTo("cnaSRIOVSet"), Not(Contains(HasSubstr("AntiMacSpoof"))));
}

TEST_F(Sriov, DialogueStopsAtTheFirstFailedValue)
{
    offerAllSettings();
    host.fail("cnaSRIOVSetVfBandwidth", 14);
    // The VLAN ID is stored first, then the bandwidth fails and the remaining settings are not
    // tried. Values already stored are not rolled back, which is why the message differs from the
    // one for nothing saved.
    const Outcome failed = configureVf("7\n30\n60\n\n\ny\n", 102);
    EXPECT_THAT(failed.callsTo("cnaSRIOVSet"), ElementsAre("cnaSRIOVSetVfPortVlanId adapter=1 port=0 vf=1",
                                                           "cnaSRIOVSetVfBandwidth adapter=1 port=0 vf=1"));
    EXPECT_THAT(failed.out, EndsWith("Failed to save Minimum and/or Maximum Bandwidth\nFailed to set one of more "
                                     "values.\nThe values before the failure stay saved; those after it were not "
                                     "saved.\n"));
    EXPECT_THAT(shown("3 2 vflist"), HasSubstr("VLAN ID:   7  Bandwidth(min-max):   0-100"));
}

TEST_F(Sriov, DialogueSavesNothingAfterAWrongAnswer)
{
    offerAllSettings();
    // Nothing is written until all questions are answered and confirmed, so a wrong answer at any
    // point leaves the function alone. After the invalid minimum "x" the maximum is still asked.
    // Answering "no" at the end is a choice and not an error, so it gives status 0.
    const std::tuple<const char*, VrelStatus, const char*> cases[] = {
        {"257\n", 100, "The entered string \"257\" is invalid.\n"},
        {"7\nx\n50\n", 100, "is invalid.\nSet Maximum Bandwidth (0%..100%) [100]: "},
        {"7\n60\n40\n", 100, "Suspeced min value (60) is greater than max (40)"},
        {"7\n\n\n\n2\n", 100, "\"2\" is invalid"},
        {"7\n\n\n\n\nno\n", 0, "Setting parameters abandoned by user.\n"},
    };
    for (const auto& [answers, status, message] : cases) {
        const Outcome outcome = configureVf(answers, status);
        EXPECT_THAT(outcome.out, HasSubstr(message));
        EXPECT_THAT(outcome.callsTo("cnaSRIOVSet"), IsEmpty());
    }

    // The order matters: 204 is only returned while no port is chosen. Index 4 would be a fifth
    // function on a port with four. Once the port is set and interactive mode is off, the test
    // item asks for nothing useful, and its empty answer is rejected.
    const Outcome unattended = session([] {
        EXPECT_EQ(PORT_SRIOVTest(), 204u);
        EXPECT_EQ(vrel_SRIOVConfigureVirtualFunctions(kInstance, 4), 100u);
        vrel_SetPortInstance(kInstance);
        vrel_SetInteractiveMode(0);
        EXPECT_EQ(PORT_SRIOVTest(), 100u);
    });
    EXPECT_THAT(unattended.out, HasSubstr("features availability\nThe entered string \"\" is invalid.\n"));
}

// The test item of the port's menu changes settings, so it is refused at once like every other changing item.
TEST_F(Sriov, TheTestItemRefusesAnyoneButAnAdministratorBeforeAsking)
{
    offerAllSettings();
    environment["VANTREL_ADMIN"] = "0";
    // The input goes on past the menu choices with answers for the whole dialogue, including the
    // final "y". If the privilege were not checked first, these would lead to a write, so the
    // absence of prompts and calls proves the early refusal.
    const Outcome outcome = session(
        [] {
            vrel_SetPortInstance(kInstance);
            vrel_MainMenuInteractive();
        },
        "6\n1\n2\n\n\n\n\n\ny\n");
    EXPECT_EQ(occurrences(outcome.err, "Error: User not privileged for this operation.\n"), 1);
    EXPECT_THAT(outcome.out, Not(HasSubstr("Set VLAN ID")));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Save modified parameters?")));
    EXPECT_THAT(outcome.callsTo("cnaSRIOVSet"), IsEmpty());
}

TEST_F(Sriov, MenuGatesFollowThePortsCapabilities)
{
    host.set("/adapters/1/sriov/phase2", R"({"vfInfo": false, "mac": false})");
    session([] {
        // Each enabled item adds its number to a string, so one comparison covers all eleven
        // items. The capabilities switched off for the port remove items 4 and 9, while item 6 is
        // offered only when a port is given.
        std::string general, byPort;
        for (std::uint32_t item = 0; item <= 10; ++item) {
            general += vrel_is_menu_phase2_enabled(item) ? std::to_string(item) : "";
            byPort += vrel_is_menu_phase2_enabled_v2(item, kInstance) ? std::to_string(item) : "";
        }
        EXPECT_EQ(general, "12345789");
        EXPECT_EQ(byPort, "1235678");
        // Item 1 is enabled for the port above but not for port index 0, whose card has no SR-IOV.
        EXPECT_FALSE(vrel_is_menu_phase2_enabled_v2(1, 0));
    });
}

TEST_F(Sriov, ExportsAnswerMissingArguments)
{
    const Outcome outcome = session([] {
        EXPECT_EQ(vrel_SRIOV_DisplayStatus_Interactive(-1), 103u);
        EXPECT_EQ(vrel_isSRIOVEnabled(-1), 103u);
        EXPECT_EQ(vrel_SRIOVDisplayVirtualFunctionList_Interactive(-1), 113u);
        EXPECT_EQ(vrel_SRIOVDisplayVirtualPortDetails(-1, 0), 113u);
        EXPECT_EQ(vrel_SRIOVConfigureVirtualFunctions(-1, 0), 113u);
        EXPECT_EQ(vrel_NparGetSerialID(nullptr, nullptr), 502u);
        EXPECT_STREQ(vrel_get_MAC_string(nullptr), "None");
        EXPECT_STREQ(vrel_display_vm_name(nullptr), "NA");

        SriovPfInfo info{};
        EXPECT_EQ(vrel_SRIOVGetPfInfo(findPort(kInstance)->handle(), nullptr, nullptr), 502u);
        // The last argument may be null as long as there is a record to fill; without the record
        // the call above is refused with 502.
        EXPECT_EQ(vrel_SRIOVGetPfInfo(findPort(kInstance)->handle(), &info, nullptr), 0u);
        EXPECT_EQ(info.num_active_vfs, 4u);
        // With no adapter to name, the notice leaves out the serial number in brackets.
        EXPECT_EQ(vrel_DisplaySRIOVDisabled(-1), 0u);
    });
    EXPECT_THAT(outcome.out, EndsWith("SR-IOV is disabled on this adapter\n"));
}

TEST_F(Sriov, NparExportsKeepWhatIsSet)
{
    static constexpr NparESwitchConfig kWanted{.Functions = {{}, {.VlanId = 12, .AntiMacSpoof = 1}}};
    // The name is looked up again in each session and returned as a string of its own, because the
    // records that hold it end with the lambda.
    const auto secondFunction = [] {
        std::vector<NparMgmtFunction> functions(CNA_NPAR_MAX_MGMT_FUNCTIONS);
        std::uint32_t adapters = 0, count = 0;
        EXPECT_EQ(vrel_NparGetMgmtFunc(functions.data(), &adapters, &count), 0u);
        EXPECT_EQ(count, 3u);
        return std::string{functions[1].Name};
    };
    session([&] { EXPECT_EQ(vrel_NparSetESwitchConfig(secondFunction().c_str(), &kWanted), 0u); });

    environment["VANTREL_ADMIN"] = "0";
    // A user without the privilege may read but not write. The refused write passes an all-zero
    // record, so the comparison below would fail if it had got through. A record one byte too
    // short must be refused as well.
    session([&] {
        const std::string name = secondFunction();
        NparESwitchConfig config{};
        EXPECT_EQ(vrel_NparSetESwitchConfig_V2(name.c_str(), sizeof config, &config, nullptr), 169u);
        EXPECT_NE(vrel_NparGetESwitchConfig_V2(name.c_str(), sizeof config - 1, &config, nullptr), 0u);
        EXPECT_EQ(vrel_NparGetESwitchConfig_V2(name.c_str(), sizeof config, &config, nullptr), 0u);
        EXPECT_EQ(std::memcmp(&config, &kWanted, sizeof config), 0);

        std::uint32_t size = 0;
        // Called without a buffer, the export still reports the size that it needs, although its
        // status is not success.
        EXPECT_NE(vrel_NparGetPCIFunctionCapabilityMasks(name.c_str(), nullptr, &size), 0u);
        EXPECT_EQ(size, 32u);
    });
}

// Without a sound answer on NPAR nobody can say that the configuration may be written.
TEST_F(Sriov, AnNparStateThatCannotBeReadRefusesTheWrite)
{
    host.set("/adapters",
             R"([{"family": "Tamsa", "sriov": {"enabled": true, "activeVfs": 4}, "npar": {"enabled": true}}])");
    EXPECT_THAT(refused("1 6,2"), HasSubstr("*** NPAR must be disabled"));
    host.set("/adapters/0/npar/enabled", "false");

    // The first calls are those of the start; the command builds the cache again.
    const std::tuple<const char*, VrelStatus, std::vector<int>> cases[] = {
        {"cnaNparGetMgmtFunc", 14, {2}},
        {"cnaNparGetMgmtFunc", 0, {2}},
        {"cnaNparGetSerialID", 14, {2}},
        {"cnaNparGetSerialID", 0, {2}},
        {"cnaNparK5KReadActiveNparRegion", 14, {2}},
        {"cnaNparGetPCIFunctionCapabilityMasks", 14, {3}},
        {"cnaNparGetPCIFunctionCapabilityMasks", 14, {4}},
        {"cnaNparGetAdapterCapabilities", 14, {2}},
    };
    for (const auto& [function, status, calls] : cases) {
        host.clearFaults();
        host.set("/adapters/0/npar/enabled", "true");
        host.fail(function, status, {.calls = calls});
        for (const std::string counts : {"1 6,2", "all off"}) {
            const std::string before = host.get("");
            const Outcome outcome = run("-sriov " + counts);
            EXPECT_EQ(outcome.status, 195u) << function << " " << counts;
            // The reason is that of the read that failed, not of the size probe before it.
            const std::string reason =
                status == 0 ? "the adapter library answered with an empty record" : "System error";
            EXPECT_THAT(outcome.err,
                        HasSubstr("Unable to read whether NPAR is enabled on the adapter: " + reason + "\n"))
                << function;
            EXPECT_THAT(outcome.out, EndsWith("Failed/unable to save SR-IOV values.\n")) << function;
            EXPECT_THAT(outcome.callsTo("cnaSetSRIOVStatus"), IsEmpty()) << function;
            EXPECT_EQ(host.get(""), before) << function;
        }
    }

    // The last planted failure is still in place, so a plain status display must also report that
    // it does not know, instead of showing SR-IOV without the NPAR note.
    const Outcome status = run("-sriov 1 status");
    EXPECT_EQ(status.status, 195u);
    EXPECT_THAT(status.err, HasSubstr("Unable to read whether NPAR is enabled on the adapter: "));
    EXPECT_THAT(status.out, EndsWith("Failed to get SR-IOV info.\n"));

    // An adapter that is known not to be partitioned is written, whatever the others say.
    host.clearFaults();
    host.set("/adapters/0/npar/enabled", "false");
    shown("1 6,2");
    EXPECT_EQ(host.get("/adapters/0/sriov/vfCount1"), "6");
}

TEST_F(Sriov, AllNamesTheCardWhoseStatusCouldNotBeRead)
{
    const std::string tamsa =
        R"({"family": "Tamsa", "serial": "SRV0000A", "sriov": {"enabled": true, "activeVfs": 1}})";
    // A card without SR-IOV comes first, so the second status read is that of SRV0000A. The card
    // behind it has to be handled all the same.
    host.set("/adapters", "[{}, " + tamsa + ", " + tamsa + "]");
    host.set("/adapters/2/serial", R"("SRV0000B")");
    for (const std::string words : {"all 4", "all status", "all all vflist", "all 2 vfset_vlanid 3"}) {
        host.clearFaults();
        host.fail("cnaGetSRIOVStatus_v2", 14, {.calls = {2}});
        const Outcome outcome = run("-sriov " + words);
        EXPECT_EQ(outcome.status, 195u) << words;
        EXPECT_THAT(outcome.err, HasSubstr("Unable to read the SR-IOV status of the adapter (SRV0000A): ")) << words;
        EXPECT_THAT(outcome.out, HasSubstr("Adapter Serial Number: SRV0000B")) << words;
    }
    // Only the "all 4" run writes counts. The card whose status was unknown must not have been
    // written, while the one after it was.
    EXPECT_NE(host.get("/adapters/1/sriov/vfCount1"), "4");
    EXPECT_EQ(host.get("/adapters/2/sriov/vfCount1"), "4");
}

TEST_F(Sriov, ReadsThatFailAreNoState)
{
    // A state that could not be read must not be shown as disabled, since that would pass for a
    // normal answer with status 0.
    host.fail("cnaGetSRIOVStatus_v2", 14, {.adapter = 1});
    for (const std::string words : {"3 all vflist", "3 all vfinfo", "3 all vplist", "3 pfinfo"}) {
        const Outcome outcome = run("-sriov " + words);
        EXPECT_EQ(outcome.status, 195u) << words;
        EXPECT_THAT(outcome.out, Not(HasSubstr("disabled"))) << words;
        EXPECT_THAT(outcome.err, HasSubstr("Unable to read the SR-IOV status")) << words;
    }
    EXPECT_THAT(shown("3 status", 195), EndsWith("Unknown\nFailed to get SR-IOV info.\n"));
    session([] { EXPECT_EQ(vrel_isSRIOVEnabled(kInstance), 102u); });

    // A hole in a list is named in its place, and the display fails.
    host.clearFaults();
    host.fail("cnaSRIOVGetVfInfo", 14, {.calls = {2}});
    Outcome outcome = run("-sriov 3 all vfinfo");
    EXPECT_EQ(outcome.status, 195u);
    EXPECT_THAT(outcome.err, HasSubstr("Unable to read virtual function 2: "));
    // One of the four functions is missing from the output, and the other three are still shown.
    EXPECT_EQ(occurrences(outcome.out, "Virtual Function ID"), 3);

    host.clearFaults();
    host.fail("cnaSRIOVGetVPortInfo", 14, {.calls = {2}});
    outcome = run("-sriov 3 all vplist");
    EXPECT_EQ(outcome.status, 195u);
    EXPECT_THAT(outcome.err, HasSubstr("Unable to read virtual port 2: "));
    EXPECT_THAT(outcome.out, HasSubstr("  (  3) VF Port ID "));
    EXPECT_THAT(outcome.out, Not(HasSubstr("  (  2) VF Port ID ")));

    host.clearFaults();
    host.fail("cnaSRIOVGetVPortInfo", 14);
    outcome = run("-sriov 3 2 vfinfo");
    EXPECT_EQ(outcome.status, 195u);
    // The message gives the function ID, 16 plus slot 1, and not the number 2 from the command.
    EXPECT_THAT(outcome.err, HasSubstr("Unable to read the virtual port of virtual function 17: "));

    host.clearFaults();
    // Status reads the limits port by port, so the second call is that of physical port 2.
    host.fail("cnaSRIOVGetPfInfo", 14, {.calls = {2}});
    outcome = run("-sriov 3 status");
    EXPECT_THAT(outcome.err, HasSubstr("Unable to read the limits of physical port 2: "));
    EXPECT_THAT(outcome.out, EndsWith("Failed to get SR-IOV info.\n"));
}

// What the library answered with success but left as it was is no data.
TEST_F(Sriov, AnAnswerThatLeftTheRecordAloneFails)
{
    const std::pair<const char*, const char*> cases[] = {
        {"cnaGetSRIOVStatus_v2", "3 status"},  {"cnaGetSRIOVCapabilities", "3 ranges"},
        {"cnaSRIOVGetPfInfo", "3 all vflist"}, {"cnaSRIOVGetVPortInfo", "3 all vplist"},
        {"cnaGetVMQStatus", "3 all vmqinfo"},  {"cnaGetVMQInfo", "3 all vmqinfo"},
    };
    for (const auto& [function, words] : cases) {
        host.clearFaults();
        host.fail(function, 0);
        const Outcome outcome = run(std::string{"-sriov "} + words);
        EXPECT_EQ(outcome.status, 195u) << function;
        // These are the texts that a record left at zero would produce if it were displayed as
        // data.
        for (const char* data : {"Disabled", "No VF(s)", "MAC None", "0 ... 0", "No VMQ support", "Successfully"})
            EXPECT_THAT(outcome.out, Not(HasSubstr(data))) << function;
    }

    // The editor keeps nothing that it did not read.
    host.clearFaults();
    host.fail("cnaSRIOVGetVfInfo", 14);
    offerAllSettings();
    const Outcome edited = configureVf("\n\n\n\n\ny\n", 100);
    // "[0]" would be a default taken from a record that was never filled. If it were offered, an
    // empty answer could save it over the real value.
    EXPECT_THAT(edited.out, Not(HasSubstr("[0]")));
    EXPECT_THAT(edited.err, HasSubstr("Unable to read the settings of virtual function 2: "));
    EXPECT_THAT(edited.callsTo("cnaSRIOVSet"), IsEmpty());
}

TEST_F(Sriov, EmptyListsAreAnswers)
{
    host.set("/adapters/1/ports/0/sriov", R"({"vfSlots": [0, 1], "vfs": [{}, {"vportCount": 0}]})");
    // A function without virtual ports adds no line, so the two lines are the default port and the
    // port of the first function.
    EXPECT_EQ(occurrences(shown("3 all vplist"), "VF Port ID"), 2);
    EXPECT_EQ(occurrences(shown("3 all vpinfo"), "Virtual Port ID:"), 2);
    host.set("/adapters/1/ports/0/sriov/vfSlots", "[]");
    EXPECT_THAT(shown("3 all vflist"), EndsWith("No VF(s) to display\n"));
}

// Two functions with one unicast address would take each other's frames; the zero address only clears them. The
// announcement names what it sets.
TEST_F(Sriov, AnAddressIsGivenToOneFunctionOnly)
{
    // Each form reaches more than one function in its own way: all functions of one port, all
    // functions of all ports, and function 1 of several ports. The check therefore has to cover
    // the ports as well as the functions.
    for (const std::string words : {"3 all vfset_mac 02:11:22:33:44:55", "all all vfset_mac 02:11:22:33:44:55",
                                    "all 1 vfset_mac 02:11:22:33:44:55"})
        EXPECT_THAT(refused(words, 100), HasSubstr(" would be the address of more than one virtual function; name one "
                                                   "function of one port.\n"))
            << words;
    const Outcome vfForm = run("-vfsriov 3 all vfset_mac 021122334455");
    EXPECT_EQ(vfForm.status, 100u);
    EXPECT_THAT(vfForm.callsTo("cnaSRIOVSet"), IsEmpty());
    EXPECT_THAT(shown("3 all vfset_mac 00:00:00:00:00:00"),
                HasSubstr("About to set SR-IOV VF MAC Address to 00:00:00:00:00:00 for all Virtual Functions\n"));
    EXPECT_THAT(shown("3 all vfset_vlanid 5"), HasSubstr("About to set VLAN ID to 5 for all Virtual Functions\n"));
    EXPECT_THAT(shown("3 2 vfset_mac 02:11:22:33:44:55"),
                HasSubstr("About to set SR-IOV VF MAC Address to 02:11:22:33:44:55 for Virtual Function 2\n"));
}

TEST_F(Sriov, FunctionsTakeOnlyUnicastAddresses)
{
    // An address is multicast when the lowest bit of its first byte is set, as in 01, 03 and ff.
    // 02 has that bit clear, so the addresses used in the other tests are accepted.
    for (const std::string address : {"01:00:5e:00:00:01", "03:11:22:33:44:55", "ff:ff:ff:ff:ff:ff"})
        EXPECT_THAT(
            refused("4 2 vfset_mac " + address, 100),
            EndsWith(address + " is a multicast or broadcast address; a virtual function needs a unicast one.\n"));
    shown("4 2 vfset_mac 00:00:00:00:00:00");
    EXPECT_THAT(shown("4 2 vflist"), HasSubstr("MAC Address: None "));

    // With only this bit enabled the MAC address is the first question, so the dialogue can be
    // checked for the same rule with a single answer.
    enableFeatureBit(20);
    const Outcome outcome = configureVf("ff:ff:ff:ff:ff:ff\n", 100);
    EXPECT_THAT(outcome.out, HasSubstr("ff:ff:ff:ff:ff:ff is a multicast or broadcast address"));
    EXPECT_THAT(outcome.callsTo("cnaSRIOVSet"), IsEmpty());
}

} // namespace
