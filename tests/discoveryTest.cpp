// The port model, and the displays and records that show it.
#include "support/vrelTest.h"

#include <cstring>

#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/teaming/driverInfo.h"

namespace {

class Discovery : public VrelTest {
protected:
    int listedPorts() const { return occurrences(run("-i").out, "CNA Port index: "); }

    // What the user sees of a refresh.
    Outcome refresh() const
    {
        return session([] { EXPECT_EQ(vrel_RefreshInteractive(), 0u); });
    }
};

TEST_F(Discovery, ListsEveryPort)
{
    // The last port is compared field by field and has to end the output, which also fixes the
    // order: the second port of the fourth adapter comes last.
    EXPECT_THAT(run("-i").out,
                EndsWith(" 8. CNA: 4 CNA Port index: 8 (CNA Physical Port: 2) CNA Model: MV4832\n"
                         "    Mac Phys. Address: 02:4d:56:04:00:02 Loc. Mac: 02:4d:56:04:00:02\n"
                         "    Description: Morvek MV4832 Ethernet #8\n"
                         "    CNA Serial Number: MVK7103T04 MPI FW Version: 4.00.58 Adapter Alias: None\n"
                         "    Port Alias: None\n"
                         "    CNA NIC Function: 1\n"
                         "    Link Status: Up\n"
                         "    CNA Port: no\n"
                         "    IPv4   Address: 10.4.2.10\n"
                         "    IPv6 Addresses: fd00:4:2::10\n"));
    EXPECT_EQ(listedPorts(), 8);

    host.use("large");
    EXPECT_EQ(listedPorts(), 256);
    EXPECT_THAT(run("-pinfo 256").out, HasSubstr("HBA (NIC) Instance          : 256\n"));

    host.use("empty");
    EXPECT_EQ(run("-i").status, 103u);
    EXPECT_EQ(run("-viewinterfaces").status, 0u);
}

TEST_F(Discovery, KeepsOnlyTheNicFunctionsOfALargeAdapterUnlessAllAreWanted)
{
    // Replacing the whole array leaves one adapter with twenty ports. Eight of them are listed by
    // default, and the same host lists twenty once feature bit 25 is set.
    host.set("/adapters", R"([{"portCount": 20}])");
    EXPECT_EQ(listedPorts(), 8);
    enableFeatureBit(25);
    EXPECT_EQ(listedPorts(), 20);
}

// What the load cannot read is named once. A port keeps its place, so that the ports after it keep their numbers; after
// an adapter whose ports could not be listed no port has a number.
TEST_F(Discovery, NamesWhatCannotBeReadAndNeverRenumbers)
{
    constexpr const char* kUnnumbered = "The ports of 2. CNA could not be read, and no port after them is numbered.\n";
    constexpr const char* kPortUnread = "4. CNA Port could not be read.\n";
    // A port of -1 puts the fault on the whole adapter. The ports member is how many the listing
    // still shows: 2 when the second adapter is lost, because its ports and those behind it have
    // no number; 7 when a single port is lost, since the others keep theirs; 8 when nothing is. A
    // status of 0 stands for a call that answers success without filling in its result. A null
    // warning or error means that none is expected.
    const struct {
        const char* function;
        VrelStatus status;
        int port;
        int ports;
        const char* warning;
        const char* error = nullptr; // of the listing, which then answers 104
    } cases[] = {
        {"cnaOpenAdapter", 14, -1, 2, "Unable to open ports for CNA 2\n", kUnnumbered},
        {"cnaGetAdapterProperties", 14, -1, 2, "Unable to obtain adapter properties for CNA 2\n", kUnnumbered},
        {"cnaGetAdapterProperties", 0, -1, 2, "Unable to obtain adapter properties for CNA 2\n", kUnnumbered},
        {"cnaGetAdapterPorts", 14, -1, 2, "Unable to open ports for CNA 2\n", kUnnumbered},
        {"cnaGetAdapterPorts", 0, -1, 2, "Unable to open ports for CNA 2\n", kUnnumbered},
        {"cnaGetAdapterPorts", 30, -1, 8, "Not all ports have been detected or enabled for adapter: 2. CNA.\n"},
        {"cnaOpenPortByAdapter", 14, 1, 7, "Unable to open ports for CNA 2\n", kPortUnread},
        {"waitForPortReadyWithPortHandle", 14, 1, 7, "Unable to open ports for CNA 2\n", kPortUnread},
        {"cnaGetCNAParamSupportInfo", 14, -1, 8, nullptr},
    };
    for (const auto& [function, status, port, ports, warning, error] : cases) {
        host.clearFaults();
        host.fail(function, status, {.adapter = 1, .port = port});
        const Outcome listed = run("-i");
        EXPECT_EQ(listed.status, error != nullptr ? 104u : 0u) << function;
        EXPECT_EQ(occurrences(listed.out, "CNA Port index: "), ports) << function;
        EXPECT_THAT(listed.err, StartsWith(warning != nullptr ? "Warning: " + std::string{warning} : "")) << function;
        EXPECT_THAT(listed.err, HasSubstr(error != nullptr ? "Error: " + std::string{error} : "")) << function;
        const std::string out = refresh().out;
        // A refresh has its warnings on the standard output, where the listing has them on the
        // error stream. One fault must give one warning, even where it costs several ports.
        EXPECT_EQ(occurrences(out, "Warning: "), warning != nullptr ? 1 : 0) << function;
        EXPECT_THAT(out, HasSubstr(warning != nullptr ? warning : "")) << function;
    }
}

TEST_F(Discovery, APortThatCouldNotBeReadIsRefusedAndNoOtherTakesItsNumber)
{
    // Adapter 0, port 1 is port 2 on the command line. Refusing that number is half of the check;
    // the other half is that 3 still reaches adapter 1, port 0. If the gap were closed, an alias
    // meant for one port would be written to its neighbour.
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 0, .port = 1});
    const Outcome refused = run("-n 2 ALIAS oops");
    EXPECT_EQ(refused.status, 104u);
    EXPECT_THAT(refused.err, HasSubstr("Error: 2. CNA Port could not be read.\n"));
    EXPECT_THAT(refused.callsTo("cnaSetPortAlias"), IsEmpty());
    EXPECT_THAT(run("-n 3 ALIAS lab").callsTo("cnaSetPortAlias"),
                ElementsAre("cnaSetPortAlias adapter=1 port=0 alias=lab"));

    // Every other port is done, and the answer is no success.
    const Outcome all = run("-beacon on");
    EXPECT_NE(all.status, 0u);
    EXPECT_THAT(all.err, HasSubstr("Error: 2. CNA Port could not be read.\n"));
    EXPECT_EQ(all.callsTo("cnaSetPortBeaconStatus").size(), 7u);
    EXPECT_THAT(all.callsTo("cnaSetPortBeaconStatus"), Each(Not(HasSubstr("adapter=0 port=1"))));

    // A list of the ports that a new team could take may lack that one.
    const Outcome preview = run("-teamnew_portspreview");
    // The preview prints what it could read and still answers 104, so that a script which looks at
    // the status does not take the shortened list for a complete one.
    EXPECT_EQ(preview.status, 104u);
    EXPECT_THAT(preview.out, HasSubstr(" 3. CNA: 2 CNA Port index: 3 "));
    EXPECT_THAT(preview.err, HasSubstr("Error: 2. CNA Port could not be read.\n"));

    // A caller of the exports sees the same numbers, and the port's empty record in its place.
    session([] {
        std::vector<DiscoveredAdapterRecord> ports(8);
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfo(&ports, ports.data(), 8), 104u);
        // The unread port fills its slot: instance 1 has an empty address, shown as None, and
        // instance 2 still holds the address of the third port.
        EXPECT_STREQ(vrel_MACToStr(ports[1].physicalMac.bytes), "None");
        EXPECT_STREQ(vrel_MACToStr(ports[2].physicalMac.bytes), "02:4d:56:02:00:01");
        PortInfoRecord port;
        EXPECT_EQ(vrel_GetPortInformation(1, &port), 104u);
        EXPECT_EQ(vrel_SetPortInstance(1), 104u);
        EXPECT_EQ(vrel_SetPortInstance(2), 0u);
    });

    // Nobody can tell which port a number names after an adapter that could not be read.
    host.clearFaults();
    // The fault is now in the first adapter, so not even port 1 has a number. The beacon command
    // names no port, yet it must not write either, because the ports it would go through are
    // unknown.
    host.fail("cnaOpenAdapter", 14, {.adapter = 0});
    for (const char* words : {"-n 3 ALIAS oops", "-ondcbx 1", "-beacon on", "-i"}) {
        const Outcome outcome = run(words);
        EXPECT_EQ(outcome.status, 104u) << words;
        for (const char* write : {"cnaSetPortAlias", "cnaSetDCBXEnabled", "cnaSetPortBeaconStatus"})
            EXPECT_THAT(outcome.callsTo(write), IsEmpty()) << words;
    }
    host.clearFaults();
    // With the second adapter lost, ports 1 and 2 keep their numbers and 5 has none. The message
    // has to name the adapter that caused this as well as the refused port.
    host.fail("cnaOpenAdapter", 14, {.adapter = 1});
    const Outcome unnumbered = run("-n 5 ALIAS oops");
    EXPECT_EQ(unnumbered.status, 104u);
    EXPECT_THAT(unnumbered.err, HasSubstr("Error: 5. CNA Port is not known: the ports of 2. CNA could not be read, "
                                          "and the ports after them are not numbered.\n"));
    EXPECT_THAT(unnumbered.callsTo("cnaSetPortAlias"), IsEmpty());
}

TEST_F(Discovery, AQuietLoadIsQuietOnTheConsoleOnly)
{
    // One run writes to two places: the console leaves out the progress line, and the trace file
    // must have it. The warning is expected in both, as a quiet load still has to tell of a failed
    // read.
    configure("van.trel.trace.output.file = true");
    host.fail("cnaGetAdapterProperties", 14, {.adapter = 0});
    const Outcome outcome = run("-pinfo 1");
    EXPECT_THAT(outcome.out, Not(HasSubstr("Loading")));
    EXPECT_THAT(outcome.err, StartsWith("Warning: Unable to obtain adapter properties for CNA 1\nError: "));

    const std::string trace = readFile("vantrel.trace.txt");
    EXPECT_THAT(trace, HasSubstr("Info: Loading CNA Data ..."));
    EXPECT_THAT(trace, HasSubstr("Warning: Unable to obtain adapter properties for CNA 1\n"));
}

TEST_F(Discovery, ADisabledPortGetsNoInstance)
{
    // A disabled port is left out and those after it move up, so port 1 is now physical port 2. An
    // unread port is treated the other way and keeps its place.
    host.set("/adapters/0/ports/0/disabled", "true");
    EXPECT_THAT(run("-i 1").out, StartsWith(" 1. CNA: 1 CNA Port index: 1 (CNA Physical Port: 2)"));
    EXPECT_THAT(refresh().out, HasSubstr("Warning: 1. CNA - One or more ports are disabled"));
}

TEST_F(Discovery, FailsWithoutTheInterfaces)
{
    session([this] {
        host.fail("cnaGetInterfacesV2", 14);
        EXPECT_EQ(vrel_RefreshInteractive(), 1u);
        // A refresh that fails leaves no port to choose, hence 103 even for instance 0. Once the
        // fault is cleared, another refresh in the same session succeeds.
        EXPECT_EQ(vrel_SetPortInstance(0), 103u);

        host.clearFaults();
        EXPECT_EQ(vrel_RefreshInteractive(), 0u);
        host.fail("cnaGetInterfacesV2", 14);
        cnaRefreshCacheData();
        // Unlike a failed refresh, a failed reload of the interfaces alone keeps the loaded ports:
        // -pinfo 1 still answers 0 with the fault in place.
        EXPECT_EQ(nicadapter_reloadInterfaces(), 1u);
        EXPECT_EQ(command("-pinfo 1"), 0u);
    });
}

// The tables of teams and VLANs read the interfaces again; a load whose second read fails is no load, as one whose
// first read fails is not.
TEST_F(Discovery, FailsWhenTheTeamingTablesCannotReadTheInterfaces)
{
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        // The first read succeeds and the second, made for the teaming tables, fails. Calls are
        // counted afresh in each run, so the fault hits all three commands although it is set
        // once. An answer of 0 with nothing filled in has to count as a failure too.
        host.fail("cnaGetInterfacesV2", answer, {.calls = {2}});
        for (const char* line : {"-i", "-teamlist", "-pinfo 1"}) {
            const Outcome outcome = run(line);
            EXPECT_EQ(outcome.status, 1u) << line << ", " << answer;
            EXPECT_THAT(outcome.err, HasSubstr("Error: Unable to load interfaces.\n")) << line << ", " << answer;
            EXPECT_THAT(outcome.out, Not(HasSubstr("CNA Port"))) << line << ", " << answer;
            EXPECT_THAT(outcome.out, Not(HasSubstr("No Teams available"))) << line << ", " << answer;
        }
    }
}

// The interface view starts with a test of the library: a null list must be refused.
TEST_F(Discovery, TheInterfaceViewFailsWhenTheLibraryTakesANullList)
{
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        // The first call is the one with the null list. 14 refuses it, but for another reason than
        // an invalid parameter, and 0 does not refuse it; both must end the view before it shows
        // interfaces.
        host.fail("cnaGetInterfaces", answer, {.calls = {1}});
        const Outcome outcome = run("-temptest");
        EXPECT_EQ(outcome.status, 1u) << answer;
        EXPECT_THAT(outcome.out, HasSubstr("negative test error - CNA_STATUS_INVALID_PARAM was expected")) << answer;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Using local vantrel interfaces"))) << answer;
    }
}

TEST_F(Discovery, AReloadLeavesTheSameModel)
{
    const Outcome outcome = session([] {
        const InitRecord record = initRecord();
        for (int round = 0; round < 2; ++round) {
            // The bar marks the start of a round. What was printed before the first bar lands in
            // field 0, so two rounds give three fields. A round ends with the reload, whose own
            // output is therefore compared as well.
            std::printf("|");
            command("-viewinterfaces");
            command("-pinfo");
            EXPECT_EQ(vrel_ReLoadAdapters(&record), 0u);
        }
    });
    const std::vector<std::string_view> rounds = splitFields(outcome.out, '|');
    ASSERT_THAT(rounds, SizeIs(3));
    // Without this check two rounds that were equal but empty would pass.
    EXPECT_THAT(rounds[1], HasSubstr("Oltrane Gigabit Ethernet #1"));
    EXPECT_EQ(rounds[1], rounds[2]);
}

TEST_F(Discovery, ARefreshFollowsTheCurrentPortByItsAddress)
{
    const Outcome outcome = session([this] {
        // Instance 3 is adapter 1, port 1. When a port in front of it is disabled it moves from
        // fourth to third place, and the refresh has to find it by its address. Then it is
        // disabled itself, and the choice falls back to the first port still present, physical
        // port 2 of adapter 0.
        vrel_SetPortInstance(3);
        host.set("/adapters/0/ports/0/disabled", "true");
        vrel_RefreshInteractive();
        host.set("/adapters/1/ports/1/disabled", "true");
        vrel_RefreshInteractive();
    });
    EXPECT_THAT(outcome.out, HasSubstr("Reset to 3. CNA (Physical MAC=02:4d:56:02:00:02)\nDone.\n"));
    EXPECT_THAT(outcome.out, EndsWith("Reset to 1. CNA (Physical MAC=02:4d:56:01:00:02)\nDone.\n"));
}

// The port that the user chose stays chosen while a refresh cannot read it; nothing meant for it reaches another port.
TEST_F(Discovery, ARefreshKeepsTheChosenPortThatItCannotRead)
{
    // The fault hits the second opening of port 5, so the first load reads that port and the
    // refresh does not. In the input, 9 chooses a port: first 5, later 3. Between the two, menu
    // entry 5 is refused for the unread port; after the second choice the alias goes to adapter 1,
    // which owns port 3.
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 2, .port = 0, .calls = {2}});
    const Outcome menu = run("", "9\n5\n10\n\n5\n\n9\n3\n5\n2\nfoo\n");
    EXPECT_THAT(menu.out, Not(HasSubstr("Reset to")));
    EXPECT_THAT(menu.out, HasSubstr("***** 5. CNA Port could not be read *****\n"));
    EXPECT_THAT(menu.err, HasSubstr("Error: 5. CNA Port could not be read.\n"));
    EXPECT_THAT(menu.callsTo("cnaSetAdapterAlias"), ElementsAre("cnaSetAdapterAlias adapter=1 alias=foo"));

    // The same through the exports, where a command may still name another port.
    host.clearFaults();
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 2, .port = 0, .calls = {2}});
    const Outcome exports = session([] {
        ASSERT_EQ(vrel_SetPortInstance(4), 0u);
        EXPECT_EQ(vrel_RefreshInteractive(), 104u);
        // No instance is current while the chosen port is unread, so nothing can act on a
        // neighbour by mistake. The command below names port 1 itself and is not held back.
        EXPECT_EQ(nicadapter_getCurrentInstance(), -1);
        EXPECT_EQ(command("-nh 1 CNA_Alias lab"), 0u);
    });
    EXPECT_THAT(exports.out, Not(HasSubstr("Reset to")));
    EXPECT_THAT(exports.callsTo("cnaSetAdapterAlias"), ElementsAre("cnaSetAdapterAlias adapter=0 alias=lab"));

    // Behind an adapter whose ports could not be listed the port keeps its number, and is found again after it.
    host.clearFaults();
    // Just the second listing of this adapter's ports fails. Instance 5 lies behind the adapter,
    // so the first refresh leaves it without a number; the second refresh lists the ports again
    // and finds it by its address.
    host.fail("cnaGetAdapterPorts", 14, {.adapter = 1, .calls = {2}});
    const Outcome unnumbered = session([] {
        ASSERT_EQ(vrel_SetPortInstance(5), 0u);
        vrel_RefreshInteractive();
        vrel_RefreshInteractive();
        EXPECT_EQ(nicadapter_getCurrentInstance(), 5);
    });
    EXPECT_THAT(unnumbered.err, HasSubstr("Error: 6. CNA Port is not known"));
    EXPECT_THAT(unnumbered.out, EndsWith("Reset to 6. CNA (Physical MAC=02:4d:56:03:00:02)\nDone.\n"));
}

// A count of adapters that could not be read, or a record that the library left as it was, is no host without
// adapters; a host that has none still answers as before.
TEST_F(Discovery, AnUncountedHostIsNoHostWithoutAdapters)
{
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetNumberOfAdapters", answer);
        const Outcome interfaces = run("-viewinterfaces");
        EXPECT_EQ(interfaces.status, 102u) << answer;
        EXPECT_THAT(interfaces.err, HasSubstr("Error: The number of CNAs could not be read.\n")) << answer;
        EXPECT_NE(run("-parityinfo").status, 0u) << answer;
        EXPECT_EQ(run("-pinfo 3").status, 102u) << answer;
    }
    // The contrast to the loop above: the host was read and has no adapters, so the same two
    // commands succeed.
    host.clearFaults();
    host.use("empty");
    EXPECT_EQ(run("-viewinterfaces").status, 0u);
    EXPECT_EQ(run("-parityinfo").status, 0u);
}

// An embedding program hears of a load that left part of the host unread as -i tells of it, from the load and from the
// count of ports; vantrel runs its command all the same, and the command answers for what it needs.
TEST_F(Discovery, ALoadThatLeftPartOfTheHostUnreadSaysSo)
{
    // The load and the count of ports must both return the answer, and the count is filled in all
    // the same. An unread port is still counted, giving 8 where -i shows seven; an adapter whose
    // ports could not be listed cuts the count to the 2 before it.
    struct Case {
        const char* function;
        VrelStatus status;
        FaultScope scope;
        VrelStatus answer;
        std::uint32_t ports;
    };
    const Case cases[] = {
        {"cnaGetAdapterProperties", 14, {.adapter = 1}, CLI_ERR_CLI_PORTOPEN, 2},
        {"cnaGetAdapterPorts", 14, {.adapter = 1}, CLI_ERR_CLI_PORTOPEN, 2},
        {"cnaOpenPortByAdapter", 14, {.adapter = 1, .port = 1}, CLI_ERR_CLI_PORTOPEN, 8},
        {"cnaGetNumberOfAdapters", 14, {}, CLI_ERR_CLI_PMXFAIL, 0},
        {"cnaGetNumberOfAdapters", 0, {}, CLI_ERR_CLI_PMXFAIL, 0},
    };
    for (const Case& fault : cases) {
        host.clearFaults();
        host.fail(fault.function, fault.status, fault.scope);
        const std::string what = std::string{fault.function} + " " + std::to_string(fault.status);
        EXPECT_EQ(run("-i").status, fault.answer) << what;
        const Outcome help = run("-h");
        EXPECT_EQ(help.status, 0u) << what;
        EXPECT_THAT(help.out, HasSubstr("-pinfo")) << what;
        inProcess([&] {
            const InitRecord record = initRecord();
            ASSERT_EQ(vrel_Initialize(&record), 0u);
            for (int load = 0; load < 2; ++load) {
                EXPECT_EQ(vrel_ReLoadAdapters(&record), fault.answer) << what;
                // 77 is none of the expected counts, so a count that was left unwritten would
                // show.
                std::uint32_t count = 77;
                EXPECT_EQ(vrel_GetDiscoveredAdaptersCount(&count), fault.answer) << what;
                EXPECT_EQ(count, fault.ports) << what;
            }
            vrel_Cleanup();
        });
    }
    host.clearFaults();
    session([] {
        std::uint32_t count = 0;
        EXPECT_EQ(vrel_GetDiscoveredAdaptersCount(&count), 0u);
        EXPECT_EQ(count, 8u);
    });
}

// An alias that the load could not read is shown as unknown, with a line that names it, and fails what shows it; the
// records leave it empty.
TEST_F(Discovery, AnAliasThatCouldNotBeReadIsNamedAndFailsWhatShowsIt)
{
    host.fail("cnaGetAdapterAlias", 14, {.adapter = 0});
    const std::string adapterNamed = "Unable to read the alias of CNA 1: ";
    // The list answers the sum over its ports, both of which are that adapter's.
    const Outcome list = run("-i");
    EXPECT_EQ(list.status, 2 * CLI_ERR_CLI_PMXFAIL);
    EXPECT_EQ(occurrences(list.err, adapterNamed), 2);
    EXPECT_EQ(occurrences(list.out, "Adapter Alias: unknown\n"), 2);
    EXPECT_EQ(occurrences(list.out, "Adapter Alias: None\n"), 6);
    const Outcome information = run("-icna 1");
    EXPECT_EQ(information.status, CLI_ERR_CLI_PMXFAIL);
    EXPECT_THAT(information.err, HasSubstr(adapterNamed));
    EXPECT_THAT(information.out, HasSubstr("Adapter Alias               : unknown\n"));
    EXPECT_EQ(run("-icna 3").status, 0u);
    const Outcome settings = run("-ch 1");
    EXPECT_EQ(settings.status, CLI_ERR_CLI_PMXFAIL);
    EXPECT_THAT(settings.err, HasSubstr(adapterNamed));
    EXPECT_THAT(settings.out, HasSubstr("CNA_Alias                           : unknown\n"));
    session([] {
        AdapterInfoRecord adapter;
        // Filling the record first proves that the alias is cleared and not just left alone. The
        // model is still expected below: one unread field does not cost the rest of the record.
        std::memset(&adapter, 'x', sizeof adapter);
        EXPECT_EQ(vrel_GetAdapterInfo(0, &adapter), CLI_ERR_CLI_PMXFAIL);
        EXPECT_STREQ(adapter.adapterAlias, "");
        EXPECT_STREQ(adapter.model, "MV4712");
        EXPECT_EQ(vrel_GetAdapterInfo(2, &adapter), 0u);
        // None stands for an alias that was read and is not set, while an unread one is empty, so
        // the two can be told apart in the record itself.
        EXPECT_STREQ(adapter.adapterAlias, "None");
        std::vector<DiscoveredAdapterRecord> ports(8);
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfo(&ports, ports.data(), 8), CLI_ERR_CLI_PMXFAIL);
    });

    host.clearFaults();
    // The physical address is looked up first and the active one second, so a fault in call 1
    // spoils one of the two lines and the other still says None.
    host.fail("cnaGetAliasByMACAddr", 14, {.calls = {1}});
    const Outcome block = run("-pinfo 1");
    EXPECT_EQ(block.status, CLI_ERR_CLI_PMXFAIL);
    EXPECT_THAT(block.err, HasSubstr("Unable to read the alias of the physical MAC address of CNA port 1: "));
    EXPECT_THAT(block.out, HasSubstr("Physical MAC Address Alias  : unknown\n"));
    EXPECT_THAT(block.out, HasSubstr("Active/LAA MAC Address Alias: None\n"));
    const Outcome portSettings = run("-c 1");
    EXPECT_NE(portSettings.status, 0u);
    EXPECT_THAT(portSettings.err, HasSubstr("Unable to read the alias of the physical MAC address of CNA port 1: "));
    EXPECT_THAT(portSettings.out, HasSubstr("Port_Physical_MAC_Alias             : unknown\n"));
    session([] {
        PortInfoRecord port;
        std::memset(&port, 'x', sizeof port);
        EXPECT_EQ(vrel_GetPortInformation(0, &port), CLI_ERR_CLI_PMXFAIL);
        EXPECT_STREQ(port.physicalMacAlias, "");
        EXPECT_STREQ(port.currentMacAlias, "None");
    });
}

// What a command did after its change stands, but a reload that cannot read back a card or port fails it, and names
// what it could not read; the same fault in every load fails only what needs that port.
TEST_F(Discovery, AReloadThatCannotReadBackAPortFailsTheCommand)
{
    // Port 3 is opened by the first load and fails at the reload that follows the change. The
    // defaults of port 1 have been written by then, so the success message stays, and the status
    // and the error tell that the reload was incomplete.
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 1, .port = 0, .calls = {2}});
    // The command answers each failure with 1.
    const Outcome restored = run("-rd 1");
    EXPECT_EQ(restored.status, 1u);
    EXPECT_THAT(restored.out, HasSubstr("Successfully restored port default values.\n"));
    EXPECT_THAT(restored.err, HasSubstr("Error: 3. CNA Port could not be read.\n"));
    EXPECT_THAT(restored.callsTo("cnaSetPortDefaultConfigParameters"), SizeIs(1));

    host.clearFaults();
    // Without a limit on the calls port 3 is unread from the start, so the reload loses nothing
    // more and restoring port 1 answers 0.
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 1, .port = 0});
    EXPECT_EQ(run("-rd 1").status, 0u);
    // Port 4 shares its card with port 3. The view of the card covers both, so it shows the
    // function it has and fails; the card of port 1 is not affected.
    const Outcome card = run("-icna 4");
    EXPECT_EQ(card.status, 104u);
    EXPECT_THAT(card.out, HasSubstr("MAC Address Function 2      : 02:4d:56:02:00:02\n"));
    EXPECT_THAT(card.err, HasSubstr("Error: 3. CNA Port could not be read.\n"));
    EXPECT_EQ(run("-icna 1").status, 0u);
}

// The menus start on the first port. Where it could not be read they refuse it, rather than act on another, until the
// user chooses one.
TEST_F(Discovery, TheMenusRefuseAFirstPortThatCouldNotBeRead)
{
    host.fail("cnaOpenPortByAdapter", 14, {.adapter = 0, .port = 0});
    const Outcome refused = run("", "5\n");
    EXPECT_THAT(refused.err, HasSubstr("Error: 1. CNA Port could not be read.\n"));
    EXPECT_THAT(refused.out, Not(HasSubstr("CNA Level Info & Operations Menu\n")));

    // The 5 that was refused for the first port opens the menu once 9 and 2 have chosen the second
    // one.
    const Outcome chosen = run("", "9\n2\n5\n");
    EXPECT_THAT(chosen.out, HasSubstr("CNA Level Info & Operations Menu\n"));
    EXPECT_THAT(chosen.out, HasSubstr(" 2. CNA:  1 CNA Port index:  2 "));
}

TEST_F(Discovery, APortIsChosenAtThePrompt)
{
    const Outcome outcome = session(
        [this] {
            // The answer 2 is accepted with the blanks around it and gives instance 1, since the
            // prompt counts from one and instances count from zero.
            EXPECT_EQ(vrel_SelectCNAPortInteractive(0), 0u);
            EXPECT_EQ(nicadapter_getCurrentInstance(), 1);
            EXPECT_EQ(vrel_SelectCNAPortInteractive(4), 0u);
            EXPECT_EQ(nicadapter_getCurrentInstance(), 4);
            EXPECT_EQ(vrel_SelectCNAPortInteractive(0), 100u);

            host.fail("cnaGetIfResources", 14, {.adapter = 2});
            cnaRefreshCacheData();
            EXPECT_EQ(vrel_SelectCNAPortInteractive(0), 102u);
        },
        "9\n\n 2 \nE\n");
    EXPECT_EQ(outcome.err, "Error: Invalid input.\n");
    EXPECT_THAT(outcome.out, HasSubstr("Select an CNA Port Index: Set value 1\n"));
}

TEST_F(Discovery, ShowsAPortWithoutIpData)
{
    // Addresses can be missing in three forms, and the result must be the same for each: eight
    // fields that read Not Available, and status 0. Missing addresses are no failure, unlike the
    // unread ones in the next test.
    for (const char* way : {R"("none")", R"("empty")", R"("null")"}) {
        host.set("/adapters/0/ports/0/ip", way);
        const Outcome outcome = session([] {
            EXPECT_EQ(vrel_PortInformationInteractive(0), 0u);
            PortInfoRecord record;
            EXPECT_EQ(vrel_GetPortInformation(0, &record), 0u);
            EXPECT_STREQ(record.scopeId, "");
        });
        EXPECT_EQ(occurrences(outcome.out, ": Not Available\n"), 8) << way;
    }
}

// Addresses that the load could not read, by a failure or by a block that the library never handed out, are neither
// shown nor said to be missing, wherever they would appear.
TEST_F(Discovery, UnreadAddressesAreNamedAndFailWhatShowsThem)
{
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetIPPropertiesV2", answer, {.adapter = 0, .port = 0});
        const VrelStatus failure = CLI_ERR_CLI_PMXFAIL;
        const std::string named = "Unable to read the IP addresses of CNA port 1: ";

        const Outcome information = run("-pinfo 1");
        EXPECT_EQ(information.status, failure) << answer;
        EXPECT_THAT(information.err, HasSubstr(named)) << answer;
        // The address lines are left out instead of reading Not Available, which would claim that
        // the port has no address. What does not depend on the addresses is still shown.
        EXPECT_THAT(information.out, AllOf(Not(HasSubstr("IPv4")), Not(HasSubstr("Scope ID")),
                                           HasSubstr("Interface Description       : Morvek MV4712 Ethernet #1\n")))
            << answer;

        // The other ports are shown as ever, and the one that could not be read fails the list wherever it sits.
        const Outcome summaries = run("-i");
        EXPECT_EQ(summaries.status, failure) << answer;
        EXPECT_THAT(summaries.err, HasSubstr(named)) << answer;
        EXPECT_EQ(occurrences(summaries.out, "IPv4   Address: "), 7) << answer;
        EXPECT_EQ(run("-pinfo 2").status, 0u) << answer;

        const Outcome menu = run("", "");
        EXPECT_EQ(menu.status, failure) << answer;
        EXPECT_THAT(menu.out, HasSubstr("CNA Port index:  1        I/F Scope ID  : unknown\n")) << answer;

        session([&] {
            PortInfoRecord record;
            EXPECT_EQ(vrel_GetPortInformation(0, &record), failure) << answer;
            EXPECT_EQ(record.ipv4Address.bytes[0], 0) << answer;
        });
    }
}

TEST_F(Discovery, PortInformationGoesOnAfterAFailedQuery)
{
    // Four queries fail at once, and the display must still reach its last line, the instance
    // number. A failed query gives NA, unknown or a warning in its own place and does not hide the
    // lines after it.
    for (const char* function :
         {"cnaGetBoardTemperature", "cnaGetLinkProperties", "cnaGetIfResources", "cnaGetInterface"})
        host.fail(function, 14);
    host.set("/adapters/0/ports/0/ip/dnsServers", R"(["10.0.0.1", "fd00::2"])");

    // The location that could not be read fails the display.
    const Outcome outcome = run("-pinfo 1");
    EXPECT_EQ(outcome.status, CLI_ERR_CLI_PMXFAIL);
    EXPECT_THAT(outcome.out,
                HasSubstr("DNS Servers                 : 10.0.0.1\n                            : fd00::2\n"));
    EXPECT_THAT(outcome.out,
                EndsWith("HBA Temperature (C)         : NA\n"
                         "Warning: Unable to read the board temperature: System error\n"
                         "Warning: Unable to read the link properties: System error\n"
                         "Location                    : PCI bus unknown ,device unknown ,function unknown\n"
                         "Warning: Unable to read the interface of the port: System error\n"
                         "HBA (NIC) Instance          : 1\n\n"));
    EXPECT_THAT(run("-i").out, HasSubstr("    CNA NIC Function: unknown\n"));
    EXPECT_THAT(run("-icna 1").out, HasSubstr("MAC Address Function unknown      : 02:4d:56:01:00:01\n"));
}

TEST_F(Discovery, FillsTheHostsRecords)
{
    host.set("/adapters/0/ports/0/slave", "true");
    // Twelve servers are appended, two more than the record takes. The count has to stop at ten,
    // and slot 9 must hold the tenth, so the first ten are kept in their order.
    for (int server = 1; server <= 12; ++server)
        host.set("/adapters/0/ports/1/ip/dnsServers/-", "\"10.0.0." + std::to_string(server) + "\"");
    // The location of the last adapter is unread, yet the list and the adapter record both answer
    // 0. The list shows ordinal 0 for its port, and the adapter record carries the failure in a
    // status field of its own.
    host.fail("cnaGetIfResources", 14, {.adapter = 3});

    session([] {
        std::vector<DiscoveredAdapterRecord> ports(8);
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfo(&ports, ports.data(), 100), 0u);
        EXPECT_EQ(ports[0].interfaceDisabled, 1);
        EXPECT_STREQ(vrel_IPToStr(&ports[0].ipv4Address), "Not Available");
        EXPECT_STREQ(vrel_IPToStr(&ports[1].ipv4Address), "10.1.2.10");
        EXPECT_EQ(ports[0].portOrdinal, 1u);
        EXPECT_EQ(ports[6].portOrdinal, 0u);

        PortInfoRecord port;
        EXPECT_EQ(vrel_GetPortInformation(1, &port), 0u);
        EXPECT_EQ(port.dnsServerCount, 10u);
        EXPECT_STREQ(vrel_IPv4ToStr(port.dnsServers[9].bytes), "10.0.0.10");
        EXPECT_STREQ(port.portAlias, "None");
        EXPECT_EQ(vrel_GetPortInformation(8, &port), 113u);

        AdapterInfoRecord adapter{};
        // Instance 7 is the second port of the last adapter. The record describes the whole card,
        // so slot 0 has the address of its first port.
        EXPECT_EQ(vrel_GetAdapterInfo(7, &adapter), 0u);
        EXPECT_STREQ(vrel_MACToStr(adapter.physicalMacs[0].bytes), "02:4d:56:04:00:01");
        EXPECT_EQ(adapter.locationStatus, 102u);
    });
}

TEST_F(Discovery, TeamingNeedsADriverAndTheSystemsConsent)
{
    const auto availability = [this] {
        // The bar and the digit come last, so the checks can read the answer from the end whatever
        // messages were printed before it.
        return session([] { std::printf("|%d", vtdriver_isVLANTeamingAvailable(true)); }).out;
    };
    EXPECT_THAT(availability(), EndsWith("|1"));

    host.set("/drivers/secondFamily/loaded", "false");
    EXPECT_THAT(availability(), testing::AllOf(HasSubstr("VLAN & Teaming driver is not installed.\nWarning: "),
                                               EndsWith("(VLAN/Teaming driver).\n\n|0")));
    // One of the two driver families is enough: the second is still unloaded, and loading the
    // first brings the answer back to 1.
    host.set("/drivers/firstFamily/loaded", "true");
    EXPECT_THAT(availability(), EndsWith("|1"));

    // The driver alone does not decide: it is still loaded, but with this system version the
    // answer drops to 0, until feature bit 4 allows it again.
    environment["VANTREL_WINDOWS_VERSION"] = "6.2";
    EXPECT_THAT(availability(), EndsWith("|0"));
    enableFeatureBit(4);
    EXPECT_THAT(availability(), EndsWith("|1"));
}

} // namespace
