/*
 * Checks the program's information displays against a simulated host: their status, their text and
 * the way they fail. A test changes the host with set or makes a library function fail, then
 * passes a command line to run and examines the Outcome that comes back. Exports and menu actions
 * have no command line of their own, so they are called inside session. Command lines count ports
 * from 1, while the exports and the host's pointers count from 0. With two ports to an adapter,
 * port 7 on the command line is port 0 of adapter 3.
 */
#include "support/vrelTest.h"

#include "vantrel/menus/informationActions.h"

namespace {

using Information = VrelTest;

TEST_F(Information, CoversEveryPortUnderItsBanner)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-icna", "=== CNA Information for 8. CNA Port Index ===\nHostname                    : "},
        {"-link", "=== Physical Link Status for 4. CNA Port Index ===\n"
                  "Link Status          : Up\nPort Speed           : 25 Gbps\n"},
        {"-trans", "\n=== Displaying Transceiver DMI Data for 8. CNA Port Index ===\n\nTemp             : 36.50\n"},
        {"-iwol", "\n=== Displaying Port WOL Config for 8. CNA Port Index ===\n\nEnable WOL Filter  1"},
    };
    for (const auto& [line, text] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        EXPECT_THAT(outcome.out, HasSubstr(text)) << line;
        // The text above proves one port only. Counting the tail of the banner proves that the
        // form without a port word went through the eight ports, two on each of four adapters, and
        // showed none twice.
        EXPECT_EQ(occurrences(outcome.out, "CNA Port Index ==="), 8) << line;
    }
}

// Where the last port's answer would stand for all, a port that could not be read still fails the whole.
TEST_F(Information, APortThatCouldNotBeReadFailsTheAllPortFormsWhereverItStands)
{
    // The first, a middle and the last port. Port 3 becomes adapter 3 / 2 = 1 and port 3 % 2 = 1,
    // and the message has to call it "4. CNA Port", since messages count from 1.
    for (const int port : {0, 3, 7}) {
        // Without this the port of the round before would still fail, and the test could no longer
        // tell which port caused the status.
        host.clearFaults();
        host.fail("cnaOpenPortByAdapter", 14, {.adapter = port / 2, .port = port % 2});
        for (const char* line : {"-trans", "-mvdiag -vi", "-flashsupport -vi"}) {
            const Outcome outcome = run(line);
            EXPECT_EQ(outcome.status, 104u) << line << " " << port;
            EXPECT_THAT(outcome.err,
                        HasSubstr("Error: " + std::to_string(port + 1) + ". CNA Port could not be read.\n"))
                << line << " " << port;
        }
    }
}

// A line of the port block that could not be read leaves the rest shown, and fails the block with the read's status.
TEST_F(Information, PortBlockFailsWithALineThatCouldNotBeRead)
{
    const std::pair<const char*, const char*> lines[] = {
        {"cnaGetBoardTemperature", "Warning: Unable to read the board temperature: "},
        {"cnaGetLinkProperties", "Warning: Unable to read the link properties: "},
        {"cnaGetSRIOVStatus", "Warning: Unable to read the SR-IOV state: "},
    };
    // Left as it went to the library, the record is an answer of zeros; only a failure leaves it unread.
    for (const VrelStatus fault : {14u}) {
        for (const auto& [function, warning] : lines) {
            host.clearFaults();
            host.fail(function, fault);
            for (const char* line : {"-pinfo 3", "-pinfo", "-z 3"}) {
                // The fault names no adapter, so it meets every port. With one port the status is
                // 102; the form without a port word returns 8 * 102 = 816, so its status is a sum
                // and not a code to look up.
                const Outcome outcome = run(line);
                // The all-port form adds up the statuses of its ports.
                EXPECT_EQ(outcome.status, line == std::string{"-pinfo"} ? 8 * 102u : 102u) << function << fault << line;
                EXPECT_THAT(outcome.out, HasSubstr(warning)) << function << fault << line;
                // This line belongs to the same port block as the warning, which shows that the
                // block goes on after a failed read and does not stop at it.
                EXPECT_THAT(outcome.out, HasSubstr("HBA (NIC) Instance          : 3\n")) << function << fault << line;
            }
        }
    }
}

TEST_F(Information, AVersionThatCouldNotBeReadIsNotShown)
{
    // With 14 the library reports a failure; with 0 it reports success but leaves the record
    // unwritten. Both have to end as 102, so the return code alone is not enough to accept a
    // version.
    for (const VrelStatus fault : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetVersion", fault);
        const Outcome outcome = run("-v");
        EXPECT_EQ(outcome.status, 102u) << fault;
        EXPECT_THAT(outcome.out, HasSubstr("Warning: Unable to read the version of netPMXAPI: ")) << fault;
        // The blank before the colon matters: the warning checked above ends in "netPMXAPI: "
        // without one, so only a real version line could match here.
        EXPECT_THAT(outcome.out, Not(HasSubstr("netPMXAPI :"))) << fault;
        EXPECT_THAT(outcome.out, HasSubstr("version : ")) << fault;
        session([] {
            VersionRecord record{};
            EXPECT_EQ(vrel_GetVersion(&record), 102u);
            EXPECT_STREQ(record.libraryVersion, "");
        });
    }
}

TEST_F(Information, AdapterLinesDependOnFamilyPortsAndConfiguration)
{
    // The blanks around the chip model must be gone by the time it is joined into KQD5150. The
    // first port is disabled, so the block should list function 2 and then go straight on to the
    // driver lines.
    host.set("/adapters/0", R"({"chipModel": " 5150 ", "ports": [{"disabled": true}, {}]})");
    const std::string k5k = run("-icna 1").out;
    EXPECT_THAT(k5k, HasSubstr("Device KQD ID               : KQD5150\n"));
    EXPECT_THAT(k5k, HasSubstr("MAC Address Function 2      : 02:4d:56:01:00:02\nDriver Information"));
    EXPECT_THAT(k5k, HasSubstr("Running Firmware Version    : "));
    for (const char* absent : {"Function 1", "FCoE", "UEFI"})
        EXPECT_THAT(k5k, Not(HasSubstr(absent)));

    // Port 7 is the first port of adapter 3, a card of another family. FCoE, which must not appear
    // for adapter 0, is expected here.
    const std::string brannot = run("-icna 7").out;
    for (const char* label : {"MPI Firmware Version", "VLAN & Team Driver Name", "FCoE PMXAPI Version"})
        EXPECT_THAT(brannot, HasSubstr(label));

    configure("van.trel.trace.generic.params.25 = w\n");
    EXPECT_THAT(run("-icna 7").out, Not(HasSubstr("VLAN & Team")));
}

TEST_F(Information, TransceiverShowsItsThresholdsFromHighToLow)
{
    // The power of 0.3 lies between the low alarm at 0.25 and the low warning at 0.32, which gives
    // status 4 (LOWWARNING). A temperature status of 9 has no name of its own and is shown as
    // OTHER with its number kept.
    host.set("/adapters/0/ports/0/transceiver", R"({"temperature": {"status": 9}, "txPower": {"value": 0.3}})");
    const std::string out = run("-trans 1").out;
    EXPECT_THAT(out, HasSubstr("TempStatus       : 9 (OTHER)\n\nVoltage          : 3.31\n"));
    EXPECT_THAT(out, HasSubstr("TxPower          : 0.3000\n"
                               "TxPowerHighAlarm : 1.0000\n"
                               "TxPowerHighWarn  : 0.8000\n"
                               "TxPowerLowWarn   : 0.3200\n"
                               "TxPowerLowAlarm  : 0.2500\n"
                               "TxPowerStatus    : 4 (LOWWARNING)\n\n"));
}

TEST_F(Information, PortWithoutOpticsFailsTheExportButNotTheCommand)
{
    host.set("/adapters/0/ports/0/link/connector", "5");
    const Outcome outcome = run("-trans 1");
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_THAT(outcome.out, HasSubstr("No transceiver data: the port has no optical module\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr("Error")));
    // The command turns this case into status 0, but a caller of the export still gets 29 and can
    // tell a port without optics from one that was read. Index 0 is the port that the command line
    // calls 1.
    session([] { EXPECT_EQ(vrel_DisplayTransceiverDMIDataInteractive(0), 29u); });
}

// Readings that could not be read are not shown, wherever the port stands among the others.
TEST_F(Information, UnreadTransceiverFailsTheDisplay)
{
    // Left as it went to the library, the record is an answer of zeros; only a failure leaves it unread.
    for (const VrelStatus fault : {14u}) {
        // The fault stands once on the first adapter and once on the last, so neither an early
        // stop nor a status overwritten by later ports goes unnoticed.
        for (const int adapter : {0, 3}) {
            SCOPED_TRACE(std::to_string(fault) + " on adapter " + std::to_string(adapter));
            host.clearFaults();
            host.fail("cnaGetParsedTransceiverDMIData", fault, {.adapter = adapter, .port = 0});
            const Outcome one = run(adapter == 0 ? "-trans 1" : "-trans 7");
            EXPECT_EQ(one.status, 102u);
            EXPECT_THAT(one.out, HasSubstr("Error: Failed with error 102 ("));
            EXPECT_THAT(one.out, Not(HasSubstr("TempStatus")));
            const Outcome all = run("-trans");
            EXPECT_EQ(all.status, 102u);
            // Seven of the eight ports still show their readings; only the one with the fault is
            // left out.
            EXPECT_EQ(occurrences(all.out, "TempStatus"), 7);
        }
    }
}

TEST_F(Information, ProductDataShowsStandardTagsFirst)
{
    // V1 comes first in the list but last in the output, with the blanks of its value kept. The
    // blank PN becomes N/A, and RV and RVV are not printed at all, which the comparison of the
    // whole output proves.
    host.set("/adapters/0/vpd", R"([{"tag": "V1", "value": " x "}, {"tag": "RV", "value": "5A"}, {"tag": "RVV"},
                                    {"tag": "PN", "value": "  "}, {"tag": "YA", "value": "1", "name": "Unknown"}])");
    EXPECT_EQ(run("-vpd 1").out, "VPD\n"
                                 "Part Number                    : N/A\n"
                                 "Unknown                        : 1\n"
                                 "Non Standard VPD Tag=V1        :  x \n");
    EXPECT_THAT(run("-vpd").out, IsEmpty());

    host.set("/adapters/0/vpd", "[]");
    EXPECT_THAT(run("-vpd 1").out, IsEmpty());

    host.set("/adapters/0/vpd/39", "{}");
    EXPECT_EQ(occurrences(run("-vpd 1").out, "N/A"), 30);

    for (const VrelStatus fault : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetAdapterVPDInfo", fault);
        const Outcome failed = run("-vpd 1");
        EXPECT_EQ(failed.status, 102u) << fault;
        // The status appears twice in the message, in decimal and in hexadecimal: 102 is 0x66.
        EXPECT_THAT(failed.err, HasSubstr("rc=102 (0x66)\n")) << fault;
    }
}

TEST_F(Information, AWakeOnLanConfigurationThatCannotBeReadFailsItsDisplay)
{
    // Adapter 1, port 1 is port 1 * 2 + 1 + 1 = 4 on the command line. Port 3 sits on the same
    // adapter and must still answer 0.
    host.fail("cnaGetWOLConfig", 14, {.adapter = 1, .port = 1});
    // The command answers 1 for any failure of its displays.
    const Outcome one = run("-iwol 4");
    EXPECT_EQ(one.status, 1u);
    EXPECT_THAT(one.out, HasSubstr("Failed to get Wake On LAN config info for 4. CNA Port\n"));
    EXPECT_EQ(run("-iwol").status, 1u);
    EXPECT_EQ(run("-iwol 3").status, 0u);
}

TEST_F(Information, ExportsShowTheGivenPortAndPauseOnce)
{
    const std::pair<VrelStatus (*)(int32_t), const char*> cases[] = {
        {vrel_CNAInformationInteractive, "Adapter Model               : MV5812\n"},
        {vrel_displayVPDInteractive, "Part Number                    : MV5812-SR\n"},
        {vrel_DisplayPhysicalLinkStatusInteractive, "Port Speed           : 25 Gbps\n"},
        {vrel_DisplayTransceiverDMIDataInteractive, "RxPowerStatus    : 3 (NORMAL)\n"},
        {vrel_DisplayEthernetPortStatisticsInteractive, "txPkts                  : 2100\n"},
    };
    for (const auto& entry : cases) {
        const Outcome outcome = session([&] {
            command("-PA -test0");
            // The host has indexes 0 to 7, so 8 is the first one out of range and is refused with
            // 103. Index 2 is then shown, and the two calls together may print the prompt only
            // once.
            EXPECT_EQ(entry.first(8), 103u);
            EXPECT_EQ(entry.first(2), 0u);
        });
        EXPECT_THAT(outcome.out, HasSubstr(entry.second));
        EXPECT_EQ(occurrences(outcome.out, "Press the Enter key"), 1) << entry.second;
    }
}

TEST_F(Information, MenuActionsRefuseWithoutAPort)
{
    // On a host without ports the two groups of actions refuse with different codes, 103 and 113.
    // Callers that compare the status depend on that difference.
    host.use("empty");
    session([] {
        for (const auto action : {CNA_dispCNAInfo, PORTFW_ShowVPD, PORTFW_SaveResetPort})
            EXPECT_EQ(action(), 103u);
        for (const auto action :
             {PORT_WOL_Info, dsp_display_physical_link_status_current, dsp_display_transceiver_DMI_data_current})
            EXPECT_EQ(action(), 113u);
    });
}

} // namespace
