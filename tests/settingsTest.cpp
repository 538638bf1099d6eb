/*
 * Drives the port settings through command lines and through the exported interactive calls,
 * against a host whose state and faults the tests set. Most tests pass the result of a run through
 * expectStatus, compare the printed text, and use writes to see which changing calls reached the
 * library and in what order. State on the host lasts from one run to the next within a test, so
 * earlier commands decide what a later one still has to change. Where several calls must share the
 * parameter rows of one process, they run inside a session, whose second argument is the typed
 * input.
 */
#include "support/vrelTest.h"

#include "vantrel/settings/cnaParams.h"
#include "vantrel/settings/portEditor.h"
#include "vantrel/settings/portSupport.h"

namespace {

using Settings = VrelTest;

// Builds a listing line as the -iset output prints it: the name padded to 36 columns, a colon, a
// blank and the value. "VLAN_ID" has 7 characters and so gets 29 blanks.
std::string line(std::string name, const std::string& value)
{
    // resize would also cut a name longer than 36 characters, so this works for names up to that
    // width. The name is taken by value, so the caller's string keeps its length.
    name.resize(36, ' ');
    return name + ": " + value + "\n";
}

// The functions that changed something, in order.
std::vector<std::string> writes(const Outcome& outcome)
{
    // Names stay in call order and repeats are kept, because the tests compare the whole sequence.
    // A call that the host answered with a fault is listed too, so this shows attempts and not
    // successes.
    std::vector<std::string> names;
    // Calls without an adapter argument are passed over. "cnaSetPortAlias adapter=0 port=0
    // alias=uplink" is reduced to "cnaSetPortAlias".
    for (const std::string& call : outcome.calls)
        if ((call.starts_with("cnaSet") || call.starts_with("cnaActivate")) && call.find(" adapter=") != call.npos)
            names.push_back(call.substr(0, call.find(' ')));
    return names;
}

// One setting with a word the port must take and one it must refuse, for the first port of the
// default host.
struct Case {
    std::string name;
    // Some words differ in case from the shown form on purpose, such as "OFF" for "off", so that
    // the reading of either case is covered.
    std::string good;
    // What -iset prints after good was saved, which can be a text for a typed number: "2" for
    // Chimney_Mode reads back as "Throughput".
    std::string shown;
    // Must fail the check of the value, not that of the name, because the expected line is "is
    // invalid" and not "is not supported".
    std::string bad;
};

// The good values have to differ from what the port holds at first, since an equal value causes no
// write and would drop a call from the expected sequence. Several bad values sit right at an edge:
// 9615 is one above the largest frame size, and 4294967552 is 2^32 + 256, which cut to 32 bits
// would look like the valid 256. Row order is free: the expected writes do not follow it.
const Case kCases[] = {
    {"Checksum_Offload_Enable", "off", "off", "no"},
    {"IPv4_Checksum_Offload_Enable", "rx", "Rx", "auto"},
    {"IPv4_TCP_Checksum_Offload_Enable", "TX", "Tx", "on"},
    {"IPv6_TCP_Checksum_Offload_Enable", "off", "off", "1"},
    {"IPv4_UDP_Checksum_Offload_Enable", "Rx", "Rx", "both"},
    {"IPv6_UDP_Checksum_Offload_Enable", "Tx", "Tx", "r"},
    {"Large_Send_Offload_Enable", "off", "off", "0"},
    {"IPv4_Large_Send_Offload_v1_Enable", "OFF", "off", "of"},
    {"IPv4_Large_Send_Offload_v2_Enable", "off", "off", "x"},
    {"IPv6_Large_Send_Offload_v2_Enable", "off", "off", "x"},
    {"Receive_Side_Scaling_Enable", "off", "off", "x"},
    {"Header_Data_Split_Enable", "On", "on", "x"},
    {"Frame_Size", "9614", "9614", "9615"},
    {"LOCAL_Administered_Address_MAC", "02-00-00-00-00-AB", "02:00:00:00:00:ab", "02:00"},
    {"Port_Wake_On_LAN_Option", "1", "Wake on Magic Frame", "on"},
    {"Port_PXE_Enable", "on", "on", "1"},
    {"VLAN_ID", "4094", "4094", "abc"},
    {"Chimney_Mode", "2", "Throughput", "CPU"},
    {"Large_Receive_Offload", "off", "off", "x"},
    {"Priority_Tagging", "auto", "Auto", "on"},
    {"Flow_Control", "tx", "Tx Enabled", "on"},
    {"Vlan_Tagging", "off", "off", "yes"},
    {"Receive_Side_Scaling_Ring", "8", "8", "3"},
    {"Health_Monitoring", "off", "off", "x"},
    {"Max_Jumbo_Buffers", "512", "512", "513"},
    {"Max_Offload_Connections", "1024", "1024", "1025"},
    {"Receive_Buffer_Size", "8192", "8192", "-1"},
    {"Transmit_Buffer_Size", "256", "256", "4294967552"},
    {"Port_Optimize", "2", "IP Forward", "3"},
    {"TCP_Connection_Offload_IPv4", "on", "on", "enable"},
    {"Completion_Queue_Size", "2048", "2048", "large"},
    {"Interrupt_Moderation", "off", "off", "0"},
};

// The pairs of all cases leave no room for a port word.
const std::string kOnFirstPort = "-I 0 -n";

// Returns the outcome so that a check of the status can be wrapped around a run inside another
// expectation. It uses EXPECT, so the test goes on after a wrong status and still reports the
// rest.
Outcome expectStatus(const Outcome& outcome, VrelStatus status)
{
    EXPECT_EQ(outcome.status, status) << outcome.out << outcome.err;
    return outcome;
}

// Saves all good values in one command, reads them back, repeats the command and restores the
// defaults.
TEST_F(Settings, EverySettingIsWrittenInOrderKeptAndRestored)
{
    // Taken before the first write, so that the restore at the end can be compared with the whole
    // listing.
    const std::string defaults = run("-iset 1").out;
    std::string words = kOnFirstPort;
    for (const Case& setting : kCases)
        words += " " + setting.name + " " + setting.good;

    // ElementsAre fixes both the order and the absence of further calls. Related rows share one
    // call: the six checksum rows end in a single cnaSetChecksumOffloadConfig_V2. Wake on LAN and
    // PXE follow the activation, so they are not reached when the activation fails.
    EXPECT_THAT(
        writes(expectStatus(run(words), 0)),
        ElementsAre("cnaSetChecksumOffloadConfig_V2", "cnaSetLargeSendOffloadEnabled_V2",
                    "cnaSetHeaderDataSplitEnabled", "cnaSetRSSModeEnabled_V2", "cnaSetPortVLANID_V2", "cnaSetMTU",
                    "cnaSetConfigLocalAdminAddress_V2", "cnaSetChimneyMode_V2", "cnaSetLargeReceiveOffloadEnabled_V2",
                    "cnaSetPriorityFlowControl_V2", "cnaSetFlowControl_V2", "cnaSetVLANTaggingEnabled_V2",
                    "cnaSetRSSRingCount_V2", "cnaSetHealthMonitoringEnabled_V2", "cnaSetMaxJumboBuffers_V2",
                    "cnaSetMaxOffloadConnections", "cnaSetReceiveBufferCount_V2", "cnaSetTransmitBufferCount_V2",
                    "cnaSetPortOptimizationMode_V2", "cnaSetTCPConnectionOffloadIPv4Enabled",
                    "cnaSetRxCompletionQueueSize_V2", "cnaSetInterruptModerationEnabled_V2",
                    "cnaActivateConfigParameters", "cnaSetWOLConfig", "cnaSetPXEEnabled"));
    const std::string shown = run("-iset 1").out;
    // The leading line feed ties the match to the start of a line; without it
    // "Checksum_Offload_Enable" would also be found inside "IPv4_Checksum_Offload_Enable".
    for (const Case& setting : kCases)
        EXPECT_THAT(shown, HasSubstr("\n" + line(setting.name, setting.shown)));
    // With the values already stored, the same command makes no setter call and no activation
    // either.
    EXPECT_THAT(writes(expectStatus(run(words), 0)), IsEmpty());

    expectStatus(run("-rd 1"), 0);
    EXPECT_EQ(run("-iset 1").out, defaults);
}

TEST_F(Settings, EveryBadValueIsNamedAndNothingIsWritten)
{
    std::string words = "-n 1 ALIAS lab LOCAL_Administered_Address_MAC 02:00:00:00:00:01";
    // The bad pair comes last, so this shows that the two good pairs before it wait until the
    // whole command has been checked.
    EXPECT_THAT(writes(expectStatus(run(words + " ping_count 3"), 100)), IsEmpty());

    words = kOnFirstPort;
    for (const Case& setting : kCases)
        words += " " + setting.name + " " + setting.bad;
    const Outcome outcome = expectStatus(run(words), 100);
    // One line is expected per row, so the check has to go on after the first bad value.
    for (const Case& setting : kCases)
        EXPECT_THAT(outcome.out, HasSubstr("Parameter " + setting.name + " is invalid.\n\n"));
    EXPECT_THAT(writes(outcome), IsEmpty());
}

TEST_F(Settings, WhatThePortOrTheCommandCannotApplyIsRefused)
{
    // Port index 1 of adapter 0 is port 2 on the command line. With both set masks at zero, its
    // rows below are refused for lack of support.
    host.set("/adapters/0/ports/1/support", R"({"set": 0, "set2": 0})");
    // Large_Receive_Offload is written on port 1 by the first test, which does not set this
    // version; here the same setting must be refused.
    environment["VANTREL_WINDOWS_VERSION"] = "6.2";
    const char* const cases[][3] = {
        {"2", "Vlan_Tagging", "off"},
        {"2", "TCP_Connection_Offload_IPv4", "on"},
        {"2", "Interrupt_Moderation", "off"},
        {"2", "LOCAL_Administered_Address_MAC", "020000000001"},
        {"1", "Large_Receive_Offload", "on"},
        {"1", "Jumbo_Frames_MTU_Enable", "on"},
        {"7", "Jumbo_Frames_MTU_Value", "9000"},
        {"1", "Jumbo_Frames_MTU_9000_Enable", "on"},
        {"1", "DCBX_Enable", "off"},
        {"1", "User_Assigned_Name", "team"},
    };
    for (const auto& [port, name, value] : cases) {
        const Outcome outcome = expectStatus(runWords({"-n", port, name, value}), 100);
        // Compared as a whole, so that the refusal is the sole output and no "is invalid" line
        // comes with it.
        EXPECT_EQ(outcome.out, "Parameter " + std::string{name} + " is not supported for this adapter/port/OS.\n");
        EXPECT_THAT(writes(outcome), IsEmpty());
    }
    // The rows that were not named stay out of it.
    expectStatus(run("-n 2 ALIAS lab"), 0);
}

// Support masks that cannot be read tell nothing: no road may say "not supported" or "invalid" for them.
TEST_F(Settings, UnreadSupportIsNeitherARefusalNorASuccess)
{
    // Each entry pairs a status of the library with the text the messages must give for it.
    const std::pair<VrelStatus, std::string> faults[] = {{14, "System error"}};
    for (const auto& [fault, reason] : faults) {
        SCOPED_TRACE(fault);
        host.clearFaults();
        host.fail("cnaGetCNAParamSupportInfo", fault);
        // The second member is the tail of the message, which differs between "this adapter/port"
        // and "the selected port" by command.
        const std::pair<const char*, std::string> oneParameter[] = {
            {"-n 1 Port_PXE_Enable on", "Port_PXE_Enable can be set on this adapter/port"},
            {"-n 1 ALIAS lab Receive_Buffer_Size 512", "Receive_Buffer_Size can be set on this adapter/port"},
            {"-vtparconfig 1 Port_PXE_Enable on", "Port_PXE_Enable can be set on this adapter/port"},
            {"-allowedvalues 1 Flow_Control", "Flow_Control can be set on the selected port"},
        };
        for (const auto& [line, unknown] : oneParameter) {
            const Outcome outcome = expectStatus(run(line), 102);
            EXPECT_EQ(outcome.out, "Unable to tell whether parameter " + unknown + " (" + reason + ")\n") << line;
            EXPECT_THAT(writes(outcome), IsEmpty()) << line;
        }
        // This parameter can be listed without the masks, so the fault must not spoil it.
        EXPECT_EQ(expectStatus(run("-allowedvalues 1 IFP_RSS"), 0).out, "IFP_RSS : (0 - Disabled, 1 - Enabled)\n");
        const Outcome shown = expectStatus(run("-iset 1"), 102);
        EXPECT_THAT(shown.out + shown.err, HasSubstr("Unable to read which settings the port gives: " + reason));

        // Two statuses are checked here: the 102 of the exported call inside the session, and the
        // 0 of the session itself.
        const Outcome editor =
            expectStatus(session([] { EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(0), 102u); }), 0);
        EXPECT_THAT(editor.err, HasSubstr("Unable to tell which settings can be set on this adapter/port (" + reason));
        EXPECT_THAT(editor.out, Not(HasSubstr("No configuration is available")));

        // Over all ports, the port that cannot tell is left out and named; the others are written.
        host.clearFaults();
        // Puts PXE to off on all ports while the masks can still be read. A port already set to on
        // would make no call below, and the count of seven would not hold.
        expectStatus(run("-n Port_PXE_Enable off"), 0);
        // Ports are numbered from 1 across the adapters, two on each, so adapter 1 port 0 is the
        // "3. CNA Port Index" of the messages.
        host.fail("cnaGetCNAParamSupportInfo", fault, {.adapter = 1, .port = 0});
        const Outcome listing = expectStatus(run("-allowedvalues"), 102);
        EXPECT_EQ(occurrences(listing.out + listing.err,
                              "Unable to tell which parameters can be set on this port (" + reason + ")"),
                  1);
        // The command as a whole fails with 198 although the other ports were written.
        const Outcome all = expectStatus(run("-n Port_PXE_Enable on"), 198);
        EXPECT_THAT(all.out, HasSubstr("Unable to tell whether parameter Port_PXE_Enable can be set on 3. CNA Port "
                                       "Index (" +
                                       reason + ")\nFailed to save one or all values for 3. CNA Port Index ===\n"));
        EXPECT_THAT(all.out, Not(HasSubstr("not supported")));
        EXPECT_THAT(all.callsTo("cnaSetPXEEnabled adapter=1 port=0"), IsEmpty());
        // Eight ports less the one that could not tell.
        EXPECT_THAT(all.callsTo("cnaSetPXEEnabled"), SizeIs(7));
    }
}

// Each line that cannot tell whether a parameter can be set gives the reason of its own read of the masks, whatever
// failed before it or fails after it in the same command.
TEST_F(Settings, AnUnreadSupportLineGivesTheReasonOfItsOwnRead)
{
    // The arguments of one host.fail call, kept as data so that a case can set up several faults.
    struct Fault {
        const char* function;
        VrelStatus status;
        FaultScope scope;
    };
    // The load reads the masks of each port once; the checks of a command's pairs read them again, in order.
    const std::vector<Fault> eachPairItsOwn = {
        {"cnaGetCNAParamSupportInfo", 14, {.adapter = 0, .port = 0, .calls = {2}}},
        {"cnaGetCNAParamSupportInfo", 17, {.adapter = 0, .port = 0, .calls = {3}}}};
    const struct {
        const char* line;
        std::vector<Fault> faults;
        VrelStatus status;
        // The tails of the expected messages, without the common start that the loop puts before
        // them.
        std::vector<std::string> lines;
    } cases[] = {
        {"-n 1 Port_PXE_Enable on Receive_Buffer_Size 512",
         eachPairItsOwn,
         102,
         {"Port_PXE_Enable can be set on this adapter/port (System error)",
          "Receive_Buffer_Size can be set on this adapter/port (The device is busy)"}},
        {"-vtparconfig 1 Port_PXE_Enable on Receive_Buffer_Size 512",
         eachPairItsOwn,
         102,
         {"Port_PXE_Enable can be set on this adapter/port (System error)",
          "Receive_Buffer_Size can be set on this adapter/port (The device is busy)"}},
        // Over all ports, each port's own read, while a write on a later port fails with a third status.
        {"-n Port_PXE_Enable on",
         {{"cnaGetCNAParamSupportInfo", 14, {.adapter = 1, .port = 0}},
          {"cnaGetCNAParamSupportInfo", 17, {.adapter = 2, .port = 0}},
          {"cnaSetPXEEnabled", 19, {.adapter = 3, .port = 0}}},
         198,
         {"Port_PXE_Enable can be set on 3. CNA Port Index (System error)",
          "Port_PXE_Enable can be set on 5. CNA Port Index (The device is busy)"}},
    };
    for (const auto& [line, faults, status, lines] : cases) {
        SCOPED_TRACE(line);
        host.clearFaults();
        for (const auto& [function, fault, scope] : faults)
            host.fail(function, fault, scope);
        const Outcome outcome = expectStatus(run(line), status);
        // The count makes sure that no line comes in addition to the expected ones, which
        // HasSubstr alone would not notice.
        EXPECT_EQ(occurrences(outcome.out, "Unable to tell whether parameter "), std::ssize(lines));
        for (const std::string& expected : lines)
            EXPECT_THAT(outcome.out, HasSubstr("Unable to tell whether parameter " + expected + "\n"));
    }
}

// A value whose allowed values could not be read was not judged: the line gives that read's reason, never "invalid",
// and nothing is written.
TEST_F(Settings, AValueThatCouldNotBeCheckedIsNoInvalidValue)
{
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it are then converted to that type.
    for (const auto& [function, line] : {std::pair{"cnaGetMTUCaps", "-n 1 Frame_Size 9000"},
                                         {"cnaGetTransmitBufferCountCaps", "-n 1 Transmit_Buffer_Size 512"},
                                         {"cnaGetMTUCaps", "-vtparconfig 1 Frame_Size 9000"}}) {
        SCOPED_TRACE(line);
        host.use("demo");
        // The whole adapter is kept as text and compared afterwards, which also catches a change
        // made by a call that writes would not list.
        const std::string before = host.get("/adapters/0");
        host.fail(function, 14, {.adapter = 0, .port = 0});
        const Outcome outcome = expectStatus(run(line), 102);
        // The reason must come from the failed read of the allowed values, since the support masks
        // themselves can be read here.
        EXPECT_THAT(outcome.out, HasSubstr("can be set on this adapter/port (System error)\n"));
        EXPECT_THAT(outcome.out, Not(HasSubstr("is invalid")));
        host.clearFaults();
        EXPECT_EQ(host.get("/adapters/0"), before);
    }
}

TEST_F(Settings, WordsAreCheckedBeforeAnythingRuns)
{
    // Ports count from 1 in the commands and from 0 in the message, so "-rd 0" complains about
    // instance -1. "-n 9" is past the eight ports and gives 103, while "-n x" is no number and
    // gives 113. In "-n 1 Port_Alias" one word is left after the port, which cannot form a pair.
    const std::tuple<const char*, VrelStatus, const char*> cases[] = {
        {"-n", 100, ""},
        {"-n 9 ALIAS a", 103, ""},
        {"-n x ALIAS a", 113, ""},
        {"-n 1 Port_Alias", 100, "Suspected 1 parameter when even number of parameters.\n"},
        {"-nh CNA_Alias", 100, "Parameter CNA_Alias is invalid.\n"},
        {"-nh 1 Bad x CNA_Alias y", 100, "Parameter Bad is invalid.\n"},
        {"-rd", 100, "Missing parameter.\n"},
        {"-rd x", 113, "Parameter x is invalid.\n"},
        {"-rd 0", 103, "CNA Port Instance -1 is invalid.\n"},
        {"-allowedvalues 1", 113, ""},
        // A number with anything after it could have been meant otherwise.
        {"-n 1 Frame_Size 9000x", 100, "Parameter Frame_Size is invalid.\n"},
        {"-n 1 Frame_Size 9000.5", 100, "Parameter Frame_Size is invalid.\n"},
        {"-n 1 Port_Wake_On_LAN_Option 1x", 100, "Parameter Port_Wake_On_LAN_Option is invalid.\n"},
        {"-n 1 Receive_Buffer_Size 512k", 100, "Parameter Receive_Buffer_Size is invalid.\n"},
    };
    for (const auto& [words, status, text] : cases) {
        const Outcome outcome = expectStatus(run(words), status);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(text)) << words;
        EXPECT_THAT(writes(outcome), IsEmpty()) << words;
    }
}

TEST_F(Settings, AutoIsStoredWhereThePortAllowsIt)
{
    // "auto" is refused for this setting in kCases, so the list set here is what makes it valid.
    // The listing has its own order: auto is stored as 2, the middle entry, but is printed last.
    host.set("/adapters/0/ports/0/allowed/ipv4Checksum", "[5, 2, 1]");
    EXPECT_EQ(run("-allowedvalues 1 IPv4_Checksum_Offload_Enable").out,
              "IPv4_Checksum_Offload_Enable : (off, RxTx, auto)\n");
    expectStatus(run("-n 1 IPv4_Checksum_Offload_Enable auto"), 0);
    EXPECT_EQ(host.get("/adapters/0/ports/0/settings/ipv4Checksum"), "2");
}

TEST_F(Settings, BrannotHasSwitchesInPlaceOfAFrameSize)
{
    // A single switch is given, yet the call covers the group, and the two switches not named must
    // keep their values, as the listing below shows.
    EXPECT_THAT(writes(expectStatus(run("-n 7 Jumbo_Frames_MTU_Enable_Rx on"), 0)),
                ElementsAre("cnaSetJumboFramesConfig_V2", "cnaActivateConfigParameters"));
    // The four pieces are matched as one run of text, so the switches stand together directly
    // before the LOCAL_ line and no Frame_Size line comes between them.
    EXPECT_THAT(run("-iset 7").out,
                HasSubstr(line("Jumbo_Frames_MTU_Enable", "off") + line("Jumbo_Frames_MTU_Enable_Rx", "on") +
                          line("Jumbo_Frames_MTU_Enable_Tx", "off") + "LOCAL_"));
}

TEST_F(Settings, EachPortHasItsOwnSayOverAllPorts)
{
    // The value is checked against each port's own limits: 9610 is too large for port 3 but fits
    // port 6. A refusal on one port does not stop the ports after it.
    const Outcome outcome = expectStatus(run("-n Frame_Size 9610"), 198);
    EXPECT_THAT(outcome.out, HasSubstr("Parameter Frame_Size is invalid.\nFailed to save one or all values for 3. "));
    EXPECT_THAT(outcome.out, HasSubstr("Successfully saved configured value(s) for 6. CNA Port Index ===\n"));
    // Half of the eight ports take the value; the others must not see a call at all.
    EXPECT_THAT(outcome.callsTo("cnaSetMTU"), SizeIs(4));

    // Here port 8 does not have the setting at all, which gives a different line from a value out
    // of range.
    EXPECT_THAT(expectStatus(run("-n Frame_Size 9000"), 198).out,
                HasSubstr("Parameter Frame_Size is not supported for 8. CNA Port Index\n"));
}

TEST_F(Settings, FailuresOfTheApplyAreReported)
{
    const std::string words = "-n 1 Receive_Side_Scaling_Enable off Chimney_Mode 2 Port_PXE_Enable on";
    host.fail("cnaSetRSSModeEnabled_V2", 14);
    // A failed setter does not stop the setters after it, so the chimney mode is still written. It
    // does stop the activation and the PXE write that would follow.
    EXPECT_THAT(writes(expectStatus(run(words), 198)), ElementsAre("cnaSetRSSModeEnabled_V2", "cnaSetChimneyMode_V2"));

    host.clearFaults();
    host.fail("cnaActivateConfigParameters", 14);
    const Outcome inactive = expectStatus(run(words), 198);
    EXPECT_THAT(inactive.err, HasSubstr("Failed to save configured values.\n"));
    // The chimney mode was stored by the run before and is no longer a change, while the failed
    // RSS mode still is. PXE is missing because the activation failed.
    EXPECT_THAT(writes(inactive), ElementsAre("cnaSetRSSModeEnabled_V2", "cnaActivateConfigParameters"));

    // 01 in the first byte marks an Ethernet group address. The word is well formed, so it passes
    // the check and is refused by the library call, hence 198 and one attempted write instead of
    // 100 and none.
    EXPECT_THAT(writes(expectStatus(run("-n 1 LOCAL_Administered_Address_MAC 01:00:00:00:00:01"), 198)),
                ElementsAre("cnaSetConfigLocalAdminAddress_V2"));

    environment["VANTREL_ADMIN"] = "0";
    // Without the administrator right the command ends before its first write, even for an alias.
    EXPECT_THAT(writes(expectStatus(run("-n 2 ALIAS lab VLAN_ID 7"), 169)), IsEmpty());
}

// The masks read for the save answer with nothing settable, after the checks found the setting supported.
TEST_F(Settings, ASkippedWriteIsNoSuccess)
{
    // Runs each command twice: first to find which reads of the masks come right before a write,
    // then with exactly those reads failing.
    for (const char* line : {"-n 1 Port_PXE_Enable on", "-n Port_PXE_Enable on"}) {
        SCOPED_TRACE(line);
        host.clearFaults();
        // The write has to fail in this first run, or PXE would be stored and the second run would
        // have nothing left to change.
        host.fail("cnaSetPXEEnabled", 14);
        std::vector<int> lastSupportReads;
        int supportReads = 0;
        for (const std::string& call : run(line).calls) {
            // Counts the reads so far and notes the count at each write. The calls read, read,
            // write, read, write would give 2 and 3, the numbers of the reads that directly
            // precede a write.
            supportReads += call.starts_with("cnaGetCNAParamSupportInfo") ? 1 : 0;
            if (call.starts_with("cnaSetPXEEnabled"))
                lastSupportReads.push_back(supportReads);
        }
        // Without a write there would be no read to aim at, and the second run would not test the
        // save.
        ASSERT_THAT(lastSupportReads, Not(IsEmpty()));

        host.clearFaults();
        // The reads made by the checks still succeed, so the command gets past them and meets the
        // failure in the save.
        host.fail("cnaGetCNAParamSupportInfo", 14, {.calls = lastSupportReads});
        const Outcome emptyMasks = expectStatus(run(line), 198);
        EXPECT_THAT(emptyMasks.err, HasSubstr("Failed to save configured values.\n"));
        EXPECT_THAT(emptyMasks.err, HasSubstr("Unable to read which settings the port takes: System error\n"));
        EXPECT_THAT(emptyMasks.out, Not(HasSubstr("Successfully saved")));
        EXPECT_THAT(writes(emptyMasks), IsEmpty());
    }
}

TEST_F(Settings, ARebootAndAnInstalledTeamingDriverAreNoFailures)
{
    // Status 50 and status 184 both have to count as saved. The reboot notice belongs to 50, as
    // the restore below shows, where 50 alone is set.
    host.fail("cnaSetMTU", 50);
    host.fail("cnaSetPortVLANID_V2", 184);
    host.fail("cnaSetPortDefaultConfigParameters", 50);
    EXPECT_THAT(expectStatus(run("-n 1 Frame_Size 9000 VLAN_ID 7"), 0).out,
                HasSubstr("Successfully saved configured values.\n\nReboot required to complete save operation.\n\n"));
    EXPECT_THAT(expectStatus(run("-rd 1"), 0).out,
                HasSubstr("Reboot required to complete restore defaults operation.\n"));
}

// The menu goes on after a restore of the defaults, so a restore that failed has to say so itself.
TEST_F(Settings, ARestoreOfDefaultsThatFailedSaysSo)
{
    host.fail("cnaSetPortDefaultConfigParameters", 14);
    // "yes" answers the question that the menu call asks before it restores.
    const Outcome menu = session([] { EXPECT_EQ(vrel_PortRestoreDefaultsInteractive(0), 102u); }, "yes\n");
    EXPECT_THAT(menu.out + menu.err, HasSubstr("Unable to restore port default values (System error).\n"));
    EXPECT_THAT(menu.out, Not(HasSubstr("Restoring port default values")));
    // The same failure ends the command with 1, whereas the menu call above returns 102.
    EXPECT_THAT(expectStatus(run("-rd 1"), 1).err, HasSubstr("Unable to restore port default values ("));
}

// The defaults are written before the reload that fails; the next refresh comes back to the chosen port.
TEST_F(Settings, ARestoreOfDefaultsWhoseReloadFailedSaysWhatWasDone)
{
    // Gives the restore something to undo. The "null" read from the host further down then proves
    // that the defaults were written although the reload failed.
    ASSERT_EQ(run("-n 3 Frame_Size 9000").status, 0u);
    // The fault is tied to the third read of the interfaces, so the reads before the restore
    // succeed.
    host.fail("cnaGetInterfacesV2", 14, {.calls = {3}});
    const Outcome menu = run("", "9\n3\n6\n4\n4\n\nR\n");
    const std::string screen = menu.out + menu.err;
    EXPECT_THAT(screen, HasSubstr("Successfully restored port default values.\n"
                                  "Warning: Unable to read the ports again after restoring the defaults.\n"));
    EXPECT_THAT(screen, Not(HasSubstr("Unable to restore port default values")));
    EXPECT_THAT(menu.out, HasSubstr("Reset to 3. CNA (Physical MAC=02:4d:56:02:00:01)\n"));
    EXPECT_EQ(host.get("/adapters/1/ports/0/settings/mtu"), "null");

    host.clearFaults();
    // The first half left mtu at "null", so it is set again; otherwise the last comparison would
    // hold even if -rd did nothing.
    ASSERT_EQ(run("-n 3 Frame_Size 9000").status, 0u);
    host.fail("cnaGetInterfacesV2", 14, {.calls = {3}});
    const Outcome line = run("-rd 3");
    EXPECT_NE(line.status, 0u);
    EXPECT_THAT(line.out + line.err,
                HasSubstr("Warning: Unable to read the ports again after restoring the defaults."));
    EXPECT_EQ(host.get("/adapters/1/ports/0/settings/mtu"), "null");
}

TEST_F(Settings, ValuesDoNotTravelToThePortOfTheNextCommand)
{
    // The commands share one session because values left in the parameter rows can only reach a
    // later command within the same process.
    const Outcome outcome = session(
        [] {
            // Answers the first prompt with "off" and saves nothing, so that answer must not turn
            // up in the command for port 2 that follows.
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(0), 0u);
            EXPECT_EQ(command("-n 2 Port_PXE_Enable on"), 0u);
            // The address is good but the pair after it is not, so the command is refused with the
            // address already read. The line below does the same for -vtparconfig, and neither
            // address may be written by the command for port 3.
            EXPECT_EQ(command("-n 1 LOCAL_Administered_Address_MAC 020000000001 Bad x"), 100u);
            EXPECT_EQ(command("-vtparconfig 1 LOCAL_Administered_Address_MAC 020000000002 VLAN_ID x"), 100u);
            EXPECT_EQ(command("-n 3 Port_Wake_On_LAN_Option 1"), 0u);
        },
        "off\n");
    EXPECT_THAT(writes(outcome), ElementsAre("cnaSetPXEEnabled", "cnaSetWOLConfig"));

    const Outcome renamed = session(
        [] {
            EXPECT_EQ(vrel_ChangePortAliasNameInteractive(0), 0u);
            EXPECT_EQ(command("-n 2 Port_Wake_On_LAN_Option 1"), 0u);
        },
        "uplink\n");
    // The new alias goes to the first port once. A second entry would mean that the command for
    // port 2 wrote it again.
    EXPECT_THAT(renamed.callsTo("cnaSetPortAlias"), ElementsAre("cnaSetPortAlias adapter=0 port=0 alias=uplink"));
}

TEST_F(Settings, EditorKeepsItsAnswersUntilTheyAreSaved)
{
    // The frame size, Wake on LAN and the chimney mode.
    host.set("/adapters/0/ports/0/support", R"({"set": 299008, "set2": 0})");
    // The answers are one stream: the first string serves the editor and the second the three
    // saves. The 1 is refused as below 516, and 9000 answers the repeated prompt.
    const Outcome outcome = session(
        [] {
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(0), 0u);
            EXPECT_EQ(vrel_SavePortConfigurationInteractive(0), 0u);
            EXPECT_EQ(vrel_SavePortConfigurationInteractive(0), 0u);
            EXPECT_EQ(vrel_SavePortConfigurationInteractive(0), 0u);
        },
        "1\n9000\n\n\n" // the editor
        "\ny\nn\n");
    EXPECT_THAT(outcome.out, HasSubstr("Frame_Size (516 .. 9614)[1500]: WOL available options:\n 0 = Disabled,\n"
                                       " 1 = Wake on Magic Frame,\nPort_Wake_On_LAN_Option [Disabled]: Modes :\n"));
    EXPECT_THAT(outcome.err, HasSubstr("CNA parameter value 1 invalid for Frame_Size.\n"));
    EXPECT_EQ(occurrences(outcome.out, "Nothing saved."), 1);
    // There are two rounds of writes, each with its own activation. The frame size is in both, so
    // an answer is not used up by the first save.
    EXPECT_THAT(writes(outcome), ElementsAre("cnaSetMTU", "cnaActivateConfigParameters", "cnaSetMTU",
                                             "cnaSetChimneyMode_V2", "cnaActivateConfigParameters", "cnaSetWOLConfig"));
}

// The check of an answer that could not ask the port says so, and answers the library's status.
TEST_F(Settings, AnAnswerThatCouldNotBeCheckedIsNotCalledInvalid)
{
    // A row made by hand, so that its check can report a failed question to the library instead of
    // a verdict on the value. The get function supplies the "off" that the prompt shows as the
    // current value.
    ParamRow row{.name = "Flow_Control",
                 .check = [](const ParamRow&) { return LibraryStatus{CLI_ERR_CLI_PMXFAIL}; },
                 .get =
                     [](const ParamRow&, ParamTarget, std::string& text) {
                         text = "off";
                         return Status{CLI_ERR_NONE};
                     }};
    const Outcome outcome = session([&] { EXPECT_EQ(CNA_readParam_gen(ParamTarget{}, row, "[%s]: "), 102u); }, "tx\n");
    EXPECT_THAT(outcome.out + outcome.err,
                HasSubstr("Error: Unable to tell whether Flow_Control can take the value tx.\n"));
    EXPECT_THAT(outcome.out + outcome.err, Not(HasSubstr("invalid")));
    // An unchecked answer must not stay in the row, where it would count as a given value.
    EXPECT_FALSE(row.given());
}

TEST_F(Settings, EditorGivesUpAfterThreeRefusalsAndChangesNothingUnasked)
{
    // Wake on LAN starts as true, so that an editor or a save that filled in a default by itself
    // would have something to change.
    host.set("/adapters/0/ports/0/wakeOnLan", "true");
    host.set("/adapters/0/ports/1/support", R"({"set": 0, "set2": 0})");
    const Outcome outcome = session(
        [] {
            // "a", "b" and "c" use up the three tries of the first prompt, which ends the editor
            // with 100.
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(0), 100u);
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(1), 0u);
            // The text holds a %s to show that it is printed as it stands and is not read as a
            // format; the expected prompt contains "100%s" unchanged.
            EXPECT_EQ(conf_edit_port_param_retry(&findPort(0)->record, PORTPARAM_VLAN_ID, "100%s"), 0u);
            // From here on the same two calls have to return 0 without asking and without writing.
            vrel_SetInteractiveMode(0);
            EXPECT_EQ(vrel_ConfigurePortSettingsInteractive(0), 0u);
            EXPECT_EQ(vrel_SavePortConfigurationInteractive(0), 0u);
        },
        "a\nb\nc\n");
    EXPECT_THAT(outcome.out, HasSubstr("\n\nNo configuration is available for this Adapter/Port.\n"));
    EXPECT_THAT(outcome.out, HasSubstr("VLAN_ID 100%s[0]: "));
    EXPECT_THAT(writes(outcome), IsEmpty());
}

TEST_F(Settings, AliasesAreWrittenAtOnceAndShown)
{
    expectStatus(run("-n 1 ALIAS lab PHYMACALIAS burnt LAAMACALIAS given"), 0);
    expectStatus(run("-nh 1 CNA_Alias rack"), 0);
    // Fixes the top of the listing: the heading, the three aliases in this order, then the
    // settings.
    EXPECT_THAT(run("-c 1").out, StartsWith("\n=== Displaying CNA Port config info for 1. CNA Port Index ===\n\n" +
                                            line("Port_Alias", "lab") + line("Port_Physical_MAC_Alias", "burnt") +
                                            line("Port_LAA_MAC_Alias", "given") + "\nChecksum"));
    const std::string adapters = run("-ch").out;
    // One adapter alias shows up twice because the listing has an entry for each port, and the
    // adapter has two. The other six of the eight entries keep "None".
    EXPECT_EQ(occurrences(adapters, line("CNA_Alias", "rack")), 2);
    EXPECT_EQ(occurrences(adapters, line("CNA_Alias", "None")), 6);
}

TEST_F(Settings, AliasLongerThanItsFieldIsRefusedBeforeAnythingIsWritten)
{
    // 31 characters is the longest alias that is taken and 32 the shortest that is refused, so the
    // two strings test both sides of the limit.
    const std::string longest(31, 'a');
    const std::string tooLong(32, 'a');
    for (const std::string name : {"ALIAS", "PHYMACALIAS", "LAAMACALIAS"}) {
        // The valid frame size stands before the alias and must not be written either.
        const Outcome outcome = expectStatus(run("-n 1 Frame_Size 9000 " + name + " " + tooLong), 100);
        EXPECT_THAT(outcome.out, HasSubstr("Parameter " + name + " is invalid.\n\n"));
        EXPECT_THAT(writes(outcome), IsEmpty()) << name;
    }
    const Outcome adapter = expectStatus(run("-nh 1 CNA_Alias " + tooLong), 100);
    EXPECT_THAT(adapter.out + adapter.err, HasSubstr("Parameter CNA_Alias is invalid.\n"));
    EXPECT_THAT(writes(adapter), IsEmpty());
    // The exported calls do not pass through the command line checks, so the limit is tested there
    // too, once with typed text and once with a direct argument.
    const Outcome exported = session(
        [&] {
            EXPECT_EQ(vrel_ChangeCNAAliasNameInteractive(0), 100u);
            ASSERT_EQ(vrel_SetInteractiveMode(0), 0u);
            EXPECT_EQ(vrel_SetAdapterAlias(0, tooLong.c_str()), 100u);
        },
        tooLong + "\n");
    EXPECT_THAT(writes(exported), IsEmpty());

    expectStatus(run("-n 1 ALIAS " + longest), 0);
    expectStatus(run("-nh 1 CNA_Alias " + longest), 0);
    // The longest alias must come back whole, with no character lost at the end.
    const std::string shown = run("-c 1").out + run("-ch 1").out;
    EXPECT_THAT(shown, HasSubstr(line("Port_Alias", longest)));
    EXPECT_THAT(shown, HasSubstr(line("CNA_Alias", longest)));
}

// A line feed or an escape sequence would let an alias forge lines of the port listings.
TEST_F(Settings, AliasWithAControlCharacterIsRefusedBeforeAnythingIsWritten)
{
    for (const std::string text : {"a\nb", "\x1b[2J", "a\tb", "a\x7f"}) {
        for (const std::string name : {"ALIAS", "PHYMACALIAS", "LAAMACALIAS"}) {
            // The words are handed over already split, because a line feed or a tab could not be
            // relied on to survive inside a command line.
            const Outcome outcome = expectStatus(runWords({"-n", "1", name, text}), 100);
            // The match starts at "_Alias" because the message names the alias by its listing name
            // and not by the typed word, such as ALIAS.
            EXPECT_THAT(outcome.out + outcome.err, HasSubstr("_Alias may not hold control characters.\n")) << name;
            EXPECT_THAT(writes(outcome), IsEmpty()) << name;
        }
        const Outcome adapter = expectStatus(runWords({"-nh", "1", "CNA_Alias", text}), 100);
        EXPECT_THAT(adapter.out + adapter.err, HasSubstr("Parameter CNA_Alias may not hold control characters.\n"));
        EXPECT_THAT(writes(adapter), IsEmpty());
        const Outcome exported = session([&] {
            ASSERT_EQ(vrel_SetInteractiveMode(0), 0u);
            EXPECT_EQ(vrel_SetAdapterAlias(1, text.c_str()), 100u);
        });
        EXPECT_THAT(writes(exported), IsEmpty());
    }
    // A line can bring no line feed, but it can bring an escape sequence.
    const Outcome asked =
        session([] { EXPECT_EQ(vrel_ChangeCNAAliasNameInteractive(0), 100u); }, std::string{"\x1b[2J\n"});
    EXPECT_THAT(asked.out + asked.err, HasSubstr("may not hold control characters"));
    EXPECT_THAT(writes(asked), IsEmpty());

    // The two bytes of the UTF-8 letter are above 0x7f and must be accepted, as must the blank.
    // Where char is signed they are negative, so a plain comparison with 0x20 would take them for
    // control characters.
    expectStatus(runWords({"-n", "1", "ALIAS", "caf\xc3\xa9 rack"}), 0);
}

TEST_F(Settings, RefusedAliasIsNotShown)
{
    // The first alias write fails and the second succeeds, so "burnt" is refused while "given" is
    // stored.
    host.fail("cnaSetAliasByMACAddr", 14, {.calls = {1}});
    const Outcome outcome = session(
        [] {
            EXPECT_EQ(vrel_SetMACAliasesInteractive(0), 1u);
            // The third input line is empty, which this call answers with 44.
            EXPECT_EQ(vrel_ChangeCNAAliasNameInteractive(0), 44u);
            command("-c 1");
        },
        "burnt\ngiven\n\n");
    EXPECT_THAT(outcome.out, HasSubstr("Physical MAC Address        : 02:4d:56:01:00:01\n"));
    // The refused alias has to read "None" in the same session, so a failed write must not leave
    // its text in the port's data.
    EXPECT_THAT(outcome.out, HasSubstr(line("Port_Physical_MAC_Alias", "None") + line("Port_LAA_MAC_Alias", "given")));

    host.fail("cnaSetAdapterAlias", 14, {.adapter = 1});
    // One adapter that refuses the alias is enough to fail the command over all adapters.
    expectStatus(run("-nh CNA_Alias rack"), 198);
}

TEST_F(Settings, ListingsFollowThePort)
{
    host.set("/adapters/0/ports/0", R"({"support": {"get": 1, "get2": 0, "set": 134217732}})");
    EXPECT_EQ(run("-iset 1").out, "\n" + line("Checksum_Offload_Enable", "on") + line("Port_Alias", "None") + "\n");
    // This listing pads its names to 41 columns, not 36, so the lines are written out here instead
    // of being built with line.
    EXPECT_THAT(run("-viewranges 1").out, EndsWith("=\nIPv4_Checksum_Offload_Enable             : off, Rx, Tx, RxTx\n"
                                                   "Transmit_Buffer_Size                     : 256 .. 8192\n"));
    // A known name that the port lacks and a name in the wrong case give different messages,
    // because names are compared with their case.
    EXPECT_EQ(run("-allowedvalues 1 VLAN_ID").out, "Parameter VLAN_ID not supported for the selected port\n");
    EXPECT_EQ(run("-allowedvalues 1 vlan_id").out, "Configuration Parameter vlan_id is Invalid for port 1\n");

    const std::string all = expectStatus(run("-allowedvalues"), 0).out;
    // Seven of the eight ports list it; the first lost it through the masks set above.
    EXPECT_EQ(occurrences(all, "\nVLAN_ID : (1..4094) \n"), 7);
    EXPECT_EQ(occurrences(all, "Receive_Side_Scaling_Ring : (2, 4, 8, 16)\n"), 2);
    EXPECT_EQ(occurrences(all, "IFP_Jumbo_Packet_Size : (on, off)\n"), 4);
}

// Values that the adapter could not give are not listed as empty, and fail the listing.
TEST_F(Settings, ListingsFailWhereTheAdaptersValuesCouldNotBeRead)
{
    // With 0 the faulty call reports success, and the listings must fail in that case just as with
    // 14.
    for (const VrelStatus fault : {14u, 0u}) {
        SCOPED_TRACE(fault);
        host.clearFaults();
        host.fail("cnaGetMTUCaps", fault);
        const Outcome one = run("-allowedvalues 3 Frame_Size");
        EXPECT_EQ(one.status, 102u);
        EXPECT_THAT(one.out, HasSubstr("Warning: Unable to read the allowed values of Frame_Size: "));
        EXPECT_THAT(one.out, Not(HasSubstr("Frame_Size : ")));
        EXPECT_EQ(run("-allowedvalues").status, 102u);

        host.clearFaults();
        host.fail("cnaGetTransmitBufferCountCaps", fault, {.adapter = 0, .port = 0});
        const Outcome ranges = run("-viewranges 1");
        // For the same kind of failure -viewranges ends with 100, while -allowedvalues ends with
        // 102.
        EXPECT_EQ(ranges.status, 100u);
        EXPECT_THAT(ranges.out, HasSubstr("Warning: Unable to read the allowed values of Transmit_Buffer_Size: "));
        // The listing goes on with other rows after one whose values could not be read.
        EXPECT_THAT(ranges.out, HasSubstr("Receive_Buffer_Size "));

        // The support masks read for one parameter's values count as much as those of the listing.
        host.clearFaults();
        host.fail("cnaGetCNAParamSupportInfo", 14, {.adapter = 0, .port = 0, .calls = {2}});
        EXPECT_EQ(run("-viewranges 1").status, 100u);
    }
    host.clearFaults();
    // Shows that the 100 above came from the faults and not from the listing itself.
    EXPECT_EQ(run("-viewranges 1").status, 0u);
}

TEST_F(Settings, RowsOfOtherCommandsCheckTheirWords)
{
    // Holds a reference to the shared row, because the check stores the word in the row it is
    // given.
    struct Word {
        ParamRow& row;
        std::string good;
        std::string bad;
    };
    session([] {
        // The tables are indexed directly by the PORTPARAM_ constants, so a row out of its place
        // would make a command use another parameter.
        for (std::size_t position = 0; position < PortParam.size(); ++position)
            EXPECT_TRUE(PortParam[position].id == position && !PortParam[position].name.empty()) << position;

        // The pairs mark the edges: 65535 against 65536, and 4094 against 4095. Blanks around a
        // number are taken, but a letter after it is not. "OFF" is accepted in upper case, whereas
        // "ALL" must be written exactly so.
        const Word words[] = {
            {PortParam[PORTPARAM_LOOPBACK_NUMBER_OF_TESTS], "65535", "65536"},
            {PortParam[PORTPARAM_LOOPBACK_ON_ERROR], " 1 ", "2"},
            {PortParam[PORTPARAM_PING_COUNT], "1", "1x"},
            {PortParam[PORTPARAM_BEACON], "OFF", "1"},
            {CnaParams[CNAPARAM_TEAM_INST], "ALL", "all"},
            {CnaParams[CNAPARAM_TEAMVLAN_PORTS], "1, 2,3", std::string(128, '1')},
            {CnaParams[CNAPARAM_VLAN_NUM], "4094", "4095"},
            {CnaParams[CNAPARAM_TEAM_TYPE], "2", "3"},
        };
        for (const Word& word : words) {
            EXPECT_EQ(paramEntry_setAndCheck(word.row, word.good), 0u) << word.row.name;
            EXPECT_EQ(paramEntry_setAndCheck(word.row, word.bad), 100u) << word.row.name;
        }
        // Team type 3 was refused in the loop above and becomes valid through this switch alone.
        cl2_setAllowCNAsIn802_3Teams(true);
        EXPECT_EQ(paramEntry_setAndCheck(CnaParams[CNAPARAM_TEAM_TYPE], "3"), 0u);
    });
}

} // namespace
