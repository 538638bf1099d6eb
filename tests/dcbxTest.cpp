#include "support/vrelTest.h"

#include "vantrel/display/dcbxState.h"

namespace {

using Dcbx = VrelTest;

TEST_F(Dcbx, EditorChangesOnlyWhatTheFamilyHas)
{
    const Outcome k5k = run("-set_dcbxparam 1", "\noff\n1\n\n\n1\n\n\n30\n70\n");
    EXPECT_EQ(k5k.status, 0u);
    EXPECT_THAT(k5k.out, HasSubstr("Priority Tx Mode options:\n 0 = Bandwidth,\n 1 = Strict,\nPriorityTxMode [0]: "));
    EXPECT_THAT(run("-idcbx 1").out,
                testing::AllOf(HasSubstr("DCBxEnabled: true\nWilling: false\nPort Pause Type: Standard\n"),
                               HasSubstr("Priority Tx Mode: Strict\nLAN Bandwidth Percentage: 70\n"
                                         "SAN Bandwidth Percentage: 30\nLAN Unused")));
    EXPECT_EQ(host.get("/adapters/0/ports/0/dcbx/groupBandwidth"), "[50,50,0,0,0,0,0,0]");

    // The first group is refused three times, and stays.
    const Outcome rovin = run("-set_dcbxparam 5", "\n\n\n\n\n\n\n\n300\nhalf\n-1\n25\n25\n");
    EXPECT_EQ(occurrences(rovin.err, "invalid for Priority_Group_0_Percentage.\n"), 3);
    EXPECT_EQ(host.get("/adapters/2/ports/0/dcbx/groupBandwidth"), "[50,25,25,0,0,0,0,0]");
    EXPECT_EQ(host.get("/adapters/2/ports/0/dcbx/lanBandwidth"), "50");
}

// A negative number, or one beyond what the value means, is asked for again and never written.
TEST_F(Dcbx, EditorRefusesValuesOutOfTheirRange)
{
    struct Refused {
        const char* name;
        std::string input; // the answers before the refused ones
        const char* place;
        const char* kept;
    };
    const Refused cases[] = {
        {"Port_Pause_Type", "\n\n", "pauseType", "2"},
        {"SAN_Priority_CoS", "\n\n\n", "sanPriority", "3"},
        {"FCOE_Priority_CoS", "\n\n\n\n", "fcoePriority", "3"},
        {"PriorityTxMode", "\n\n\n\n\n", "txMode", "0"},
        {"SAN_Bandwidth_Percentage", "\n\n\n\n\n\n\n\n", "sanBandwidth", "50"},
    };
    for (const Refused& refused : cases) {
        const Outcome outcome = run("-set_dcbxparam 1", refused.input + "-1\n101\n65536\n" + std::string(9, '\n'));
        EXPECT_EQ(occurrences(outcome.err, std::string{"invalid for "} + refused.name + ".\n"), 3) << refused.name;
        EXPECT_EQ(host.get(std::string{"/adapters/0/ports/0/dcbx/"} + refused.place), refused.kept) << refused.name;
    }
    const Outcome groups = run("-set_dcbxparam 5", std::string(8, '\n') + "101\n-1\n60\n40\n" + std::string(6, '\n'));
    EXPECT_EQ(occurrences(groups.err, "invalid for Priority_Group_0_Percentage.\n"), 2);
    EXPECT_EQ(host.get("/adapters/2/ports/0/dcbx/groupBandwidth"), "[60,40,0,0,0,0,0,0]");
}

TEST_F(Dcbx, IeeeEditorLeavesTheOtherSettingsAlone)
{
    host.set("/adapters/1/ports/0/dcbx/sanPriority", "5");
    EXPECT_EQ(run("-set_dcbxieee 3", "\non\noff\n\n").status, 0u);
    EXPECT_THAT(run("-ieeedcbx 3").out, EndsWith("IEEE DCBxEnabled: true\nMake Recommendation: true\n"
                                                 "ETS Config Willing: false\nPFC Config Willing: true\n"));
    EXPECT_EQ(host.get("/adapters/1/ports/0/dcbx/sanPriority"), "5");
}

TEST_F(Dcbx, SavesReportAFailedReadOrWrite)
{
    host.fail("cnaGetDCBXConfig", 14, {.adapter = 0});
    host.fail("cnaSetDCBXConfig", 14);
    const Outcome unread = run("-set_dcbxparam 1");
    EXPECT_EQ(unread.status, 102u);
    EXPECT_THAT(unread.callsTo("cnaSetDCBXConfig"), IsEmpty());

    session([] {
        EXPECT_EQ(vrel_SaveDCBxPortConfigurationInteractive(4), 102u);
        EXPECT_EQ(vrel_SaveIEEEDCBxPortConfigurationInteractive(2), 102u);
    });

    // A port that does not give its configuration has no current values to offer and save.
    host.clearFaults();
    host.set("/adapters/0/ports/1/dcbx/capabilities/get", "false");
    const Outcome ungiven = run("-set_dcbxparam 2", "\n\n\n\n\n\n\n\n\n\n");
    EXPECT_EQ(ungiven.status, 102u);
    EXPECT_THAT(ungiven.callsTo("cnaSetDCBXConfig"), IsEmpty());
}

// An empty record, wherever the editor and the save read it, is no configuration of the port and no answer on what it
// can do: nothing is written, and the run fails.
TEST_F(Dcbx, EmptyRecordsDecideNoSave)
{
    constexpr const char* kKeepAll = "\n\n\n\n\n\n\n\n\n\n";
    for (const char* function : {"cnaGetDCBXConfig", "cnaGetDCBXCapabilities"}) {
        const std::string ofTheFirstPort = std::string{function} + " adapter=0 port=0";
        const auto reads = static_cast<int>(run("-set_dcbxparam 1", kKeepAll).callsTo(ofTheFirstPort).size());
        ASSERT_GT(reads, 0);
        for (int call = 1; call <= reads; ++call) {
            SCOPED_TRACE(std::string{function} + " " + std::to_string(call));
            host.clearFaults();
            host.fail(function, 0, {.adapter = 0, .port = 0, .calls = {call}});
            const Outcome outcome = run("-set_dcbxparam 1", kKeepAll);
            // Capabilities left at 0 are a port that grants nothing, so nothing is saved there either.
            if (std::string_view{function} == "cnaGetDCBXConfig") {
                EXPECT_NE(outcome.status, 0u);
            }
            EXPECT_THAT(outcome.callsTo("cnaSetDCBXConfig"), IsEmpty());
        }
    }
}

TEST_F(Dcbx, PortsWithoutAFunctionAnswerZero)
{
    host.set("/adapters/0/ports/1/dcbx/capabilities/set", "false");
    const std::pair<const char*, const char*> cases[] = {
        {"-set_dcbxparam", ""},
        {"-set_dcbxparam 7", ""},
        {"-tlvdetails 7", ""},
        {"-tlvraw 3", ""},
        {"-set_dcbxparam 2", "DCBx Configuration function is not available in this release.\n"},
        {"-ieeedcbx 1", "-ieeedcbx option is not supported for K5K, Rovin CNAs"},
        {"-set_dcbxieee 1", "-set_dcbxieee option is not supported for K5K, Rovin CNAs\n"},
    };
    for (const auto& [line, text] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        EXPECT_EQ(outcome.out, text) << line;
        EXPECT_THAT(outcome.callsTo("cnaSetDCBX"), IsEmpty()) << line;
    }

    configure("van.trel.trace.generic.params.36 = w\n");
    EXPECT_THAT(run("-set_dcbxieee 3").out, EndsWith("-set_dcbxieee feature not support for this release.\n"));
}

TEST_F(Dcbx, NothingIsShownWithoutTheFcoeDriver)
{
    host.set("/drivers/fcoe/loaded", "false");
    for (const char* line : {"-idcbx 7", "-tlvraw 1", "-ieeedcbx 3", "-set_dcbxparam 1"})
        EXPECT_EQ(run(line).status, 186u) << line;
    EXPECT_EQ(run("-idcbx").status, 187u);
}

TEST_F(Dcbx, SummaryFollowsTheSwitch)
{
    EXPECT_EQ(run("-offdcbx 7").status, 0u);
    EXPECT_THAT(run("-idcbx 7").out,
                HasSubstr("DCBX Enable               : false\nDCBX Negotiation          : Not Successful\n"));
    EXPECT_EQ(run("-ondcbx").status, 0u);
    EXPECT_THAT(run("-idcbx 7").out, HasSubstr("DCBX Negotiation          : Successful\n"));
    EXPECT_EQ(run("-resetdcbx 7").status, 29u);
}

TEST_F(Dcbx, SummaryOfAllPortsGoesOnPastTheK5Generation)
{
    host.fail("cnaGetOperDCBXEnabled", 14, {.adapter = 1, .port = 0});
    const Outcome outcome = session([] { EXPECT_EQ(dsp_display_DCBX_for_all_ports(), 187u); });
    EXPECT_EQ(occurrences(outcome.out, "=== Display Port DCBX Information for "), 4);
    EXPECT_EQ(occurrences(outcome.out, "DCBX Negotiation          : NA\n"), 1);
}

// What the load could not read is not shown as the port's settings, and the display fails.
TEST_F(Dcbx, DisplaysFailWhereTheLoadCouldNotReadThePort)
{
    // Left as they went to the library, these records are an answer of zeros; only a failure leaves them unread.
    {
        constexpr VrelStatus fault = 14;
        host.clearFaults();
        host.fail("cnaGetDCBXCapabilities", fault, {.adapter = 1, .calls = {1}});
        for (const char* line : {"-idcbx 3", "-ieeedcbx 3"}) {
            const Outcome outcome = run(line);
            EXPECT_EQ(outcome.status, 102u) << line;
            EXPECT_THAT(outcome.err, HasSubstr("Unable to read the DCBX settings of the port.\n")) << line;
            EXPECT_THAT(outcome.out, Not(HasSubstr("Display "))) << line;
        }

        host.clearFaults();
        host.fail("cnaGetOperBandwidthConfig", fault, {.adapter = 3, .port = 0});
        const Outcome summary = run("-idcbx 7");
        EXPECT_EQ(summary.status, 102u);
        // The reason is that of this read, not of a later call.
        EXPECT_THAT(summary.out, HasSubstr("Unable to read the negotiated bandwidth of the port: System error\n"));
        EXPECT_THAT(summary.out, Not(HasSubstr("Port Pause Type")));

        host.clearFaults();
        host.fail("cnaGetDCBXEnabled", fault, {.adapter = 3, .port = 0});
        EXPECT_EQ(run("-idcbx 7").status, 102u);
    }
}

TEST_F(Dcbx, TlvsAreDecodedAndDumped)
{
    const Outcome details = run("-tlvdetails 1");
    EXPECT_EQ(details.status, 0u);
    for (const char* text : {"Priority 0:0\n\n   Priority Group ID of Priority 3:1\n",
                             "PFC Enabled on Priority 3:Yes\n", "Priority 6:0\n\n   Priority Group 0 Percentage:50\n",
                             "Protocol ID : 0x8906\n", "   Bit 3 Protocol traffic enabled on Priority 3: Yes\n"})
        EXPECT_EQ(occurrences(details.out, text), 3) << text;

    host.set("/adapters/0/ports/0/dcbx/rawTlvs", "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 171]");
    EXPECT_THAT(run("-tlvraw 1").out, EndsWith("=\n01 02 03 04 05 06 07 08 \n09 0a ab 00 00 00 00 00 \n"));
    EXPECT_EQ(run("-tlvraw").status, 0u);

    host.set("/adapters/0/ports/1/dcbx/capabilities/tlvs", "false");
    EXPECT_EQ(run("-tlvdetails 2").status, 1u);
    EXPECT_EQ(run("-tlvdetails").status, 187u);
}

// A capability that could not be read is no "not supported": the status says so and the caller's value stays.
TEST_F(Dcbx, CapabilityQueriesAnswerOnlyWhatWasRead)
{
    {
        host.clearFaults();
        host.fail("cnaGetDCBXCapabilities", 14, {.adapter = 0});
        session([] {
            for (const auto query : {vrel_IsDCBxCfgSupported, vrel_IsDCBxTLVsSupported, vrel_IsIEEEDCBxCfgSupported}) {
                std::uint8_t supported = 7;
                EXPECT_EQ(query(2, &supported), 0u);
                EXPECT_EQ(supported, 1);
                supported = 7;
                EXPECT_EQ(query(0, &supported), 102u);
                EXPECT_EQ(supported, 7);
                EXPECT_EQ(query(0, nullptr), 502u);
                EXPECT_EQ(query(8, &supported), 103u);
                EXPECT_EQ(query(8, nullptr), 502u);
            }
        });
    }

    // The displays that depend on the record say that it could not be read.
    {
        const std::string reason = "System error";
        host.clearFaults();
        host.fail("cnaGetDCBXCapabilities", 14);
        for (const char* line : {"-idcbx 1", "-ieeedcbx 3", "-tlvdetails 1", "-tlvraw 1"}) {
            const Outcome outcome = run(line);
            EXPECT_EQ(outcome.status, 102u) << line;
            EXPECT_THAT(outcome.err, HasSubstr("Unable to read what the port can do with DCBX (" + reason + ").\n"))
                << line;
        }
    }

    host.clearFaults();
    host.set("/adapters/0/ports/1/dcbx/capabilities/tlvs", "false");
    session([] {
        std::uint8_t supported = 7;
        EXPECT_EQ(vrel_IsDCBxTLVsSupported(1, &supported), 0u);
        EXPECT_EQ(supported, 0);
    });
}

} // namespace
