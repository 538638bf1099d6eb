// The fixture fails any run that leaves a port test or a callback behind.
#include "support/vrelTest.h"

#include "vantrel/menus/diagnosticActions.h"

namespace {

using Diagnostics = VrelTest;

constexpr VrelStatus kSystemError = 14; // a wrapper makes it 102
constexpr VrelStatus kSyncError = 21;   // the same, and the simulator still ends the test
// The command line counts ports from one through the whole host, while the simulator counts
// adapters and ports from zero, so this is the port that the commands call 1. With two ports to an
// adapter, port 4 is adapter 1, port 1: (4 - 1) / 2 = 1, remainder 1.
constexpr const char* kFirstPortTests = "/adapters/0/ports/0/tests";

TEST_F(Diagnostics, EachSelfTestRunsItsOwnKindOnTheNamedPort)
{
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"-testhw", "Hardware Test", "8"},  {"-testregister", "Register Test", "16"},
        {"-testflash", "Flash Test", "32"}, {"-testinterrupt", "Interrupt Test", "64"},
        {"-testlink", "Link Test", "128"},  {"-testled", "LED Test", "256"},
    };
    // Printed when the test's event arrives, ahead of the results block. The flash test is
    // expected to give its results without this line, which is why the check below leaves it out
    // for that key.
    const std::string event = "\nTest Status:                         Passed  (Passed=1, Failed=0, ErrorCode=0)\n";
    for (const auto& [key, title, kind] : cases) {
        const Outcome outcome = run(key + " 4");
        EXPECT_EQ(outcome.status, 0u) << key;
        EXPECT_THAT(outcome.callsTo("cnaStartPortTest"), ElementsAre("cnaStartPortTest adapter=1 port=1 kind=" + kind));
        EXPECT_THAT(outcome.out, EndsWith("=== " + title + " for 4. CNA Port Index ===\n" + title + " Starts ...\n" +
                                          (key == "-testflash" ? "" : event) + title +
                                          " Results:\n  Status=Passed\n  Passed=1,  Failed=0, ErrorCode=0\n\n"));
    }
}

TEST_F(Diagnostics, TheVerdictIsPrintedAndIsNotTheStatus)
{
    host.set(kFirstPortTests, R"({"state": 3, "errorCode": 77})");
    // The loopback words are port, number of tests and stop-on-error flag. With three tests and
    // flag 0 the run goes on after a failure and counts Failed: 3; with flag 1 it stops at the
    // first and counts Failed: 1.
    const std::pair<const char*, const char*> cases[] = {
        {"-testhw 1", "  Status=Failed\n  Passed=0,  Failed=1, ErrorCode=77\n"},
        {"-intloopback 1 3 0", "Internal Loopback Test Results:\n  Status: Failed\n  Passed: 0,  Failed: 3\n\n"},
        {"-extloopback 1 3 1", "External Loopback Test Results:\n  Status: Failed\n  Passed: 0,  Failed: 1\n\n"},
    };
    for (const auto& [line, text] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 0u) << line;
        EXPECT_THAT(outcome.out, HasSubstr(text));
    }

    host.set(kFirstPortTests, R"({"state": 9})");
    EXPECT_THAT(run("-testled 1").out, HasSubstr("  Status=Unknown\n"));
    EXPECT_THAT(run("-intloopback 1 1 0").out, EndsWith("\nTest Status:     Unknown     Passed=0, Failed=0\n"));
}

TEST_F(Diagnostics, GivesUpOnATestThatNeverEnds)
{
    host.set(kFirstPortTests, R"({"runningPolls": 100000})");
    // The number is the exact count of status reads, so a change in how long a command waits shows
    // up here. The flash test is given the most time, 142 reads against 62 for the hardware test.
    // The ping asks for 500 replies, gets one with each read and reports the 61 it has when it
    // gives up.
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"-testhw 1", 62, "  Status=Running\n"},
        {"-testflash 1", 142, "  Status=Running\n"},
        {"-intloopback 1 3 0", 107, "Please wait ...\n"},
        {"-ping 1 10.1.1.1 500 64 100 8", 61, "ping success 61 "},
    };
    for (const auto& [line, reads, text] : cases) {
        const Outcome outcome = run(line);
        EXPECT_THAT(outcome.callsTo("cnaGetPortTestStatus"), SizeIs(reads)) << line;
        EXPECT_THAT(outcome.out, HasSubstr(text));
    }
}

TEST_F(Diagnostics, AFailedCallGivesItsStatusAndLeavesNothingOpen)
{
    struct Case {
        const char* line;
        const char* function;
        VrelStatus fault;
        VrelStatus status;
        const char* text = "";
    };
    // The same fault in the same function can end in different answers, depending on the command:
    // a failed start is 102 for -testhw but 14 for -testled, and for a failed status read it is
    // the other way round. The beacon commands keep 29 for a named port and answer 102 when no
    // port is named.
    const Case cases[] = {
        {"-testhw 1", "cnaGetPortTestCapabilities", kSystemError, kSystemError},
        {"-testhw 1", "cnaRegisterForEvent", kSystemError, 102},
        {"-testhw 1", "cnaStartPortTest", kSystemError, 102},
        {"-testhw 1", "cnaGetPortTestStatus", kSystemError, kSystemError},
        {"-testhw 1", "cnaDestroyPortTest", kSyncError, kSyncError},
        {"-testled 1", "cnaStartPortTest", kSystemError, kSystemError},
        {"-testled 1", "cnaGetPortTestStatus", kSystemError, 102},
        {"-testled 1", "cnaDestroyPortTest", kSyncError, 102},
        {"-testdmi 1", "cnaGetTransceiverDMIData", kSystemError, kSystemError, "Error: Failed with error 14 ("},
        {"-intloopback 1 1 0", "cnaRegisterForEvent", kSystemError, 102, "Unable to register for internal loopback"},
        {"-intloopback 1 1 0", "cnaStartPortTest", kSystemError, 102, "Unable to start internal loopback test."},
        {"-intloopback 1 1 0", "cnaGetPortTestStatus", kSystemError, 102, "Warning: Unable to read the state of"},
        {"-extloopback 1 1 0", "cnaStartPortTest", kSystemError, 102, "Unable to start external loopback test."},
        {"-extloopback 1 1 0", "cnaDestroyPortTest", kSyncError, 1, "Unable to destroy test."},
        {"-ping 1 10.1.1.1", "cnaRegisterForEvent", kSystemError, 102, "Failed to register event."},
        {"-ping 1 10.1.1.1", "cnaStartPortTest", 29, 131, "Ping test is not supported on the selected port."},
        {"-ping 1 10.1.1.1", "cnaStartPortTest", kSystemError, 102, "Unable to start port test."},
        {"-ping 1 10.1.1.1", "cnaGetPortTestStatus", kSystemError, 102, "ping failed 0, ping success 0 ping timeout 0"},
        {"-beacon 1 on", "cnaSetPortBeaconStatus", 29, 29, "Failed to set Beacon to: Enabled ("},
        {"-beacon off", "cnaSetPortBeaconStatus", 29, 102, "Failed to set Beacon to: Disabled (Not supported)"},
        {"-beacon_status 1", "cnaGetPortBeaconStatus", 29, 29, "Failed to get Beacon status ("},
        {"-beacon_status", "cnaGetPortBeaconStatus", 29, 102, "Failed to get Beacon status (Not supported)"},
        // A state word left as it went is 0, an answer that is neither on nor off.
        {"-beacon_status 1", "cnaGetPortBeaconStatus", 0, 0, "Failed to get Beacon status (Success)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string{test.line} + " with " + test.function);
        // Faults stay in the simulator from one run to the next, so the previous row's fault has
        // to go first, or the status could come from the wrong one.
        host.clearFaults();
        host.fail(test.function, test.fault);
        const Outcome outcome = run(test.line);
        EXPECT_EQ(outcome.status, test.status);
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(test.text));
    }
}

// A test whose state could not be read, or whose handle the library did not write, has no verdict, and never reads as
// one that ran.
TEST_F(Diagnostics, AnUnreadTestFailsWithTheStatusOfTheRead)
{
    // The calls are counted from one, and an empty list does not narrow the fault. With {1} the
    // first read fails and later ones would succeed, which is the harder case: the test reaches an
    // end that the command must not report as a verdict. The absent text would read as if a test
    // had run.
    struct Case {
        const char* line;
        const char* function;
        VrelStatus fault;
        std::vector<int> calls;
        const char* absent;
    };
    // A fault of 0 makes the function answer success without doing its work, so a handle or a set
    // of capabilities stays unwritten. The command has to notice that from the value itself, since
    // the status tells it nothing.
    const Case cases[] = {
        {"-testled 1", "cnaGetPortTestStatus", kSystemError, {1}, "Results:"},
        {"-testhw 1", "cnaGetPortTestCapabilities", 0, {}, "Starts"},
        {"-intloopback 1 3 0", "cnaGetPortTestStatus", kSystemError, {1}, "Results:"},
        {"-extloopback 1 1 0", "cnaStartPortTest", 0, {}, "Please wait"},
        {"-ping 1 10.1.1.1", "cnaStartPortTest", 0, {}, "Summary"},
        {"-mvdiag -i 'Morvek MV4712 Ethernet #1' -L -c 3",
         "cnaGetPortTestStatus",
         kSystemError,
         {1},
         "Successfully executed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string{test.line} + " with " + test.function + " answering " + std::to_string(test.fault));
        host.clearFaults();
        host.fail(test.function, test.fault, {.adapter = 0, .port = 0, .calls = test.calls});
        const Outcome outcome = run(test.line);
        EXPECT_NE(outcome.status, 0u);
        EXPECT_THAT(outcome.out, Not(HasSubstr(test.absent)));
    }

    // A registration that the library answered without making: the test ends, and none of its events come.
    const std::pair<const char*, const char*> unheard[] = {
        {"-testled 1", "Results:"},
        {"-intloopback 1 3 0", "Results:"},
        {"-ping 1 10.1.1.1", "Summary"},
        {"-mvdiag -i 'Morvek MV4712 Ethernet #1' -D", "Successfully executed"},
    };
    for (const auto& [line, absent] : unheard) {
        SCOPED_TRACE(line);
        host.clearFaults();
        host.fail("cnaRegisterForEvent", 0);
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, 102u);
        EXPECT_THAT(outcome.out, HasSubstr("Unable to follow the test: it has ended, but none of its events came.\n"));
        EXPECT_THAT(outcome.out, Not(HasSubstr(absent)));
    }
}

TEST_F(Diagnostics, LoopbackThatThePortDoesNotOfferIsNotSupported)
{
    // Kind 8 is the hardware test in the table of the first test, so the port still offers
    // something, but no loopback. The 29 is thus the answer for a missing kind.
    host.set(kFirstPortTests + std::string{"/kinds"}, "8");
    EXPECT_EQ(run("-intloopback 1 1 0").status, 29u);
    EXPECT_EQ(run("-extloopback 1 1 0").status, 29u);
}

TEST_F(Diagnostics, PingSummaryCountsTheRepliesShownAboveIt)
{
    // The test stays in progress for ten reads and the third read fails, so replies come from
    // reads one and two. The summary must say 2, like the lines above it, and not the number of
    // requests.
    host.set("/adapters/0/ports/0/tests/runningPolls", "10");
    host.fail("cnaGetPortTestStatus", kSystemError, {.calls = {3}});
    const Outcome outcome = run("-ping 1 10.1.1.1");
    EXPECT_EQ(outcome.status, 102u);
    EXPECT_EQ(occurrences(outcome.out, "Ping Response Received"), 2);
    EXPECT_THAT(outcome.out, HasSubstr("Summary: ping failed 0, ping success 2 ping timeout 0\n"));
    EXPECT_THAT(outcome.out, HasSubstr("Warning: Unable to read the state of the test: "));
}

TEST_F(Diagnostics, AllPortsAreTestedAndTheLastFailureIsTheStatus)
{
    // Three of eight ports fail, which leaves five results. Both ports of adapter 0 fail to start
    // with 14; later, port 0 of adapter 2 offers the hardware test but not the LED test and gives
    // 29. The later failure wins. The missing kind is found before a start is tried, so the log
    // has no start for that port.
    host.fail("cnaStartPortTest", kSystemError, {.adapter = 0});
    host.set("/adapters/2/ports/0/tests/kinds", "8");
    const Outcome outcome = run("-testled");
    EXPECT_EQ(outcome.status, 29u);
    EXPECT_EQ(occurrences(outcome.out, "=== LED Test for "), 8);
    EXPECT_EQ(occurrences(outcome.out, "LED Test Results:"), 5);
    EXPECT_THAT(outcome.callsTo("cnaStartPortTest adapter=2 port=0"), IsEmpty());
}

TEST_F(Diagnostics, RefusedWordsStartNothing)
{
    // 4294967297 is 2 to the power of 32, plus 1: cut to 32 bits it would become 1 and pass for a
    // valid count. The status depends on the command as well: port 9, on this host of eight, is
    // 103 for a loopback test but 100 for a ping.
    const std::pair<const char*, VrelStatus> cases[] = {
        {"-testhw x", 113},
        {"-intloopback 1 1", 100},
        {"-intloopback x 1 0", 113},
        {"-intloopback 9 1 0", 103},
        {"-intloopback 1 0 1", 100},
        {"-extloopback 1 4294967297 0", 100},
        {"-extloopback 1 1 2", 100},
        {"-extloopback 7 1 0", 29},
        {"-ping 1", 100},
        {"-ping x 10.1.1.1", 100},
        {"-ping 9 10.1.1.1", 100},
        {"-ping 1 10.1.1.1 4", 100},
        {"-ping 1 10.1.1.1 1 64 0 8", 100},
        {"-ping 1 10.1.1.1 4294967297 64 100 8", 100},
        {"-beacon", 100},
        {"-beacon 2", 100},
        {"-beacon 9 on", 100},
        {"-beacon 1 blink", 100},
        {"-beacon_status x", 100},
        {"-loopback 1 2 3", 0},
    };
    for (const auto& [line, status] : cases) {
        const Outcome outcome = run(line);
        EXPECT_EQ(outcome.status, status) << line;
        EXPECT_THAT(outcome.callsTo("cnaStartPortTest"), IsEmpty()) << line;
        EXPECT_THAT(outcome.callsTo("cnaSetPortBeaconStatus"), IsEmpty()) << line;
    }
}

TEST_F(Diagnostics, LoopbackIsJudgedByTheNamedPortAndNotByTheFirst)
{
    // This changes what port 1 offers without touching port 3, so a decision taken from the first
    // port would give itself away. Port 3 is adapter 1, port 0, and must still start its external
    // test; internal loopback on port 1, accepted in the tests above, is now refused.
    host.set("/adapters/0/family", R"("Brannot")");
    EXPECT_THAT(run("-extloopback 3 7 1").callsTo("cnaStartPortTest"),
                ElementsAre("cnaStartPortTest adapter=1 port=0 kind=1 count=7 abort=1"));
    EXPECT_THAT(run("-intloopback 1 1 0").err, HasSubstr("Internal Loopback is not available for this adapter - "));
}

TEST_F(Diagnostics, EachPortStartsWithALoopbackTypeThatItOffers)
{
    configure("van.trel.trace.generic.params.31 = w");
    const Outcome outcome = session(
        [] {
            // The exports count ports from zero: 0, 2 and 6 are the first ports of adapters 0, 1
            // and 3. Starting a test reads no input. The configure call takes two blank answers,
            // which keep the values, and then 4, a type that port 2 does not offer, hence 100.
            EXPECT_EQ(vrel_StartDiagnosticsTestInteractive(0), 0u);
            EXPECT_EQ(vrel_StartDiagnosticsTestInteractive(2), 0u);
            EXPECT_EQ(vrel_ConfigureTestParametersInteractive(2), 100u);
            EXPECT_EQ(vrel_StartDiagnosticsTestInteractive(6), 100u);
            EXPECT_EQ(vrel_ResetTestParametersInteractive(6), 100u);
        },
        "\n\n4\n");
    EXPECT_THAT(outcome.callsTo("cnaStartPortTest"),
                ElementsAre(HasSubstr("adapter=0 port=0 kind=4 "), HasSubstr("adapter=1 port=0 kind=1 ")));
    EXPECT_THAT(outcome.out, HasSubstr("LoopBack Type  (1=External) [1]: "));
    EXPECT_THAT(outcome.out, HasSubstr("Loopback test not supported for this adapter.\n"
                                       "Loopback test not supported for this adapter - "));
}

TEST_F(Diagnostics, LoopbackDialogueTakesAllAnswersOrNone)
{
    const Outcome outcome = session(
        [] {
            // The statuses pair with the groups of input lines below, one call to a group. A
            // refused answer ends the dialogue at once, so a group stops at its bad answer. If a
            // call read a line more or less, the groups after it would shift.
            for (const VrelStatus status : {0u, 0u, 100u, 100u, 100u, 100u, 100u})
                EXPECT_EQ(vrel_ConfigureTestParametersInteractive(0), status);
            vrel_DisplayTestParametersInteractive(0);
            vrel_StartDiagnosticsTestInteractive(0);
            vrel_ResetTestParametersInteractive(0);
            vrel_StartDiagnosticsTestInteractive(0);
        },
        "65535\n1\n1\n"
        "\n\n\n"
        "65536\n"
        "4294967297\n"
        "3x\n"
        "3\n2\n"
        "3\n0\n2\n");
    // Out of range are 65536 and 4294967297 as the count, 2 as the error choice and 2 as the
    // loopback type. The last two groups began with a valid count of 3, which must not be stored:
    // the display and the first start still have 65535.
    EXPECT_EQ(occurrences(outcome.err, "Entered value is out of range."), 4);
    EXPECT_EQ(occurrences(outcome.err, "Entered value must be numeric."), 1);
    EXPECT_THAT(outcome.out, HasSubstr("Data Size (Bytes)           : NA\n"
                                       "Number of test(s)(1-65535)  : 65535\n"
                                       "Test Increment(1-65535)     : NA\n"
                                       "On Error                    : Abort\n"
                                       "Test Continuous             : NA\n"
                                       "LoopBack Type               : External loopBack\n"));
    EXPECT_THAT(outcome.callsTo("cnaStartPortTest"),
                ElementsAre(EndsWith("kind=1 count=65535 abort=1"), EndsWith("kind=4 count=1 abort=0")));
}

TEST_F(Diagnostics, PingReportsEveryKindOfReply)
{
    // The five codes are played back in order, one for each request of the default count. 1 is a
    // success, 2 a timeout, and 3, 4 and 9 count as failed, 9 being a code without a text of its
    // own. The summary's 3 + 1 + 1 therefore adds up to five.
    host.set("/adapters/0/ports/0/ping", R"({"replies": [1, 2, 3, 4, 9], "roundTrip": 12, "hops": 3})");
    const Outcome outcome = run("-ping 1 10.1.1.1");
    EXPECT_THAT(outcome.callsTo("cnaStartPortTest"),
                ElementsAre(EndsWith("kind=512 target=10.1.1.1 count=5 size=526 timeout=1000 ttl=30")));
    EXPECT_THAT(outcome.out, EndsWith("Pinging 10.1.1.1 ...\n"
                                      "Ping Response Received, roundtrip=12 ms, hops=3\n"
                                      "Ping Response Timeout\n"
                                      "Ping Response Error TTL Expired, roundtrip=12 ms, hops=3\n"
                                      "Ping Response Error Dest Unreachable, roundtrip=12 ms, hops=3\n"
                                      "Ping Response Error (Other), roundtrip=12 ms, hops=3\n"
                                      "Summary: ping failed 3, ping success 1 ping timeout 1\n"));
}

TEST_F(Diagnostics, PingDialogueOffersThePortsLastAnswers)
{
    const Outcome outcome = session(
        [] {
            // The first call stores five answers. In the second and third a blank keeps the target
            // and the count is refused, so they stop after two lines. The fourth gets five blanks
            // and repeats the stored request.
            for (const VrelStatus status : {0u, 100u, 100u, 0u})
                EXPECT_EQ(vrel_PingTargetInteractive(1), status);
        },
        "10.1.2.1\n2\n64\n200\n70000\n"
        "\n4294967297\n"
        "\n-1\n"
        "\n\n\n\n\n");
    EXPECT_THAT(outcome.out, HasSubstr("Hostname or IPv4 [0.0.0.0]: Ping Count [5]: "));
    // The TTL given as 70000 is kept in sixteen bits, 70000 - 65536 = 4464, and is offered and
    // sent as that value.
    EXPECT_THAT(outcome.out, HasSubstr("Hostname or IPv4 [10.1.2.1]: Ping Count [2]: Packet Size [64]: "
                                       "Timeout (ms) [200]: TTL [4464]: "));
    EXPECT_EQ(occurrences(outcome.err, "Invalid input."), 2);
    const auto request = EndsWith("port=1 kind=512 target=10.1.2.1 count=2 size=64 timeout=200 ttl=4464");
    EXPECT_THAT(outcome.callsTo("cnaStartPortTest"), ElementsAre(request, request));
}

TEST_F(Diagnostics, BeaconKeepsWhatWasSet)
{
    EXPECT_EQ(occurrences(run("-beacon ON").out, "Successfully set Beacon to: Enabled\n"), 8);
    EXPECT_EQ(run("-beacon 3 off").status, 0u);
    const std::string all = run("-beacon_status").out;
    EXPECT_THAT(all, HasSubstr("Port Beacon of 3. CNA Port Index ===\nBeacon status: Disabled\n"));
    EXPECT_EQ(occurrences(all, "Beacon status: Enabled\n"), 7);

    const Outcome exports = session([] {
        EXPECT_EQ(vrel_EnablePortBeaconInteractive(2), 0u);
        // The silent query sits between two calls that print, and the output expected below has
        // nothing between their two lines.
        EXPECT_EQ(vrel_GetPortBeaconReturnCodeSilentInteractive(0), 0u);
        EXPECT_EQ(vrel_DisplayPortBeaconInteractive(2), 0u);
    });
    EXPECT_THAT(exports.out, EndsWith("Successfully set Beacon to: Enabled\nBeacon status: Enabled\n"));
}

TEST_F(Diagnostics, TransceiverTestNeedsOptics)
{
    EXPECT_THAT(run("-testdmi 1").out, EndsWith("Starts ...\nSuccessfully returned 256 bytes\n"));
    // Instance 1 gets a connector that the test does not accept, instance 2 belongs to adapter 1,
    // whose capabilities cannot be read, and instance 8 is past the last port. The three share one
    // answer, 29.
    host.set("/adapters/0/ports/1/link/connector", "5");
    host.fail("cnaGetDMIDiagTestCaps", kSystemError, {.adapter = 1});
    session([] {
        EXPECT_EQ(vrel_CheckIfAllowedTransceiverDMIDataTest(0), 0u);
        for (const int instance : {1, 2, 8})
            EXPECT_EQ(vrel_CheckIfAllowedTransceiverDMIDataTest(instance), 29u) << instance;
    });
}

TEST_F(Diagnostics, MenuActionsWithoutAPort)
{
    // Without a port the answers differ by action: showing the loopback parameters succeeds, three
    // actions answer 103, and the beacon answers 113.
    host.use("empty");
    const Outcome outcome = session([] {
        EXPECT_EQ(CNADIAG_LinkTest(), 1u);
        EXPECT_EQ(PORTDIAG_LoopBack_DisplayTestParameters(), 0u);
        EXPECT_EQ(PORTDIAG_LoopBack_ConfigureTestParameters(), 103u);
        EXPECT_EQ(PORTDIAG_LoopBack_StartDiagnosticsTest(), 103u);
        EXPECT_EQ(PORTDIAG_Ping(), 103u);
        EXPECT_EQ(PORTDIAG_CommandPortBeaconLED(), 113u);
    });
    EXPECT_EQ(occurrences(outcome.err, " No port.\n"), 3);
}

} // namespace
