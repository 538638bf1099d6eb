/*
 * Runs the parity commands against a simulated host and checks their text, status and library
 * calls. The tests first shape the host through its settings and faults, then set parity on a port
 * or display it. Ports are addressed by a number that runs across all cards, so the expected
 * results depend on how many ports come before.
 */
#include "support/vrelTest.h"

namespace {

using Parity = VrelTest;

// Only the data check is named, so the instruction check must read disabled afterwards. The error
// count of 5 is left as it was.
TEST_F(Parity, ACheckThatIsNotNamedIsSwitchedOff)
{
    host.set("/adapters/1/ports/1/parity", R"({"mode": 1, "errors": 5})");
    // Port 4 is the second port of the second card, as the first card holds ports 1 and 2.
    const Outcome set = run("-parity 4 DATA=Enable");
    EXPECT_THAT(set.out, HasSubstr(" 4. CNA: 2 CNA Port index: 4 (CNA Physical Port: 2) CNA Model: MV5812\n"
                                   "    Mac Phys. Address: 02:4d:56:02:00:02 Loc. Mac: 02:4d:56:02:00:02\n"));
    EXPECT_THAT(set.out, EndsWith("Successfully set parity for port instance 4.\n"));
    EXPECT_THAT(run("-parityinfo").out, HasSubstr("    Parity Info for port instance cna_port_inst=4 \n"
                                                  "    Error Count     : 5\n"
                                                  "    Data            : enabled\n"
                                                  "    Instruction     : disabled\n"));
}

TEST_F(Parity, WrongWordsGetTheirReasonAndTheUsage)
{
    const struct {
        const char* words;
        VrelStatus status;
        std::string reason;
    } cases[] = {
        {"", 100, ""},
        {"x data=enable", 113, "Invalid port instance: x; Expecting digits.\n"},
        {"1 data", 100, "Suspected arg: data\n"},
        {"1 data=", 100, ""},
        {"1 data=on", 100, "Invalid value on following data switch\n"},
        {"1 data=enable cache=enable", 100, "Invalid switch following -parity\n"},
        {"1 reset=yes", 100, "One of the arguments: instruct or data must be used.\n"},
    };
    // The reason must come first in the output, directly followed by the usage. Where it is empty,
    // the usage opens the output.
    for (const auto& [words, status, reason] : cases) {
        const Outcome outcome = run(std::string{"-parity "} + words);
        EXPECT_EQ(outcome.status, status) << words;
        EXPECT_THAT(outcome.out, StartsWith(reason + "Parity Usage: \n"));
    }
    // Port numbers start at 1, so 0 is refused with the same status as a word that is no number.
    EXPECT_EQ(run("-parity 0 data=enable").status, 113u);
}

TEST_F(Parity, ResetsOnlyACardThatMayBeReset)
{
    // With two ports on each card, ports 1, 3, 5 and 7 of the cases are the first ports of cards 0
    // to 3, so each case meets one of these conditions and port 1 meets none.
    host.set("/adapters/1/reset/supported", "false");
    host.set("/adapters/2/boot/fromSan", "true");
    host.fail("cnaGetAdapterBootInfo", 14, {.adapter = 3});
    const struct {
        std::string port;
        size_t resets;
        const char* lastLine;
        VrelStatus status = 0;
    } cases[] = {
        {"1", 1, "\nSuccessfully reset card.\n"},
        {"3", 0, "\nReset not supported for this card.\n"},
        {"5", 0,
         "\nBoot settings do not allow to reset this card. Reboot is required for the changes to take effect.\n"},
        // The parity is set; whether the card may be reset is unknown, and that is no success.
        {"7", 0, "\nSuccessfully set parity for port instance 7.\n", 102},
    };
    for (const auto& [port, resets, lastLine, status] : cases) {
        const Outcome outcome = run("-parity " + port + " instruct=enable reset=y");
        EXPECT_EQ(outcome.status, status) << port;
        EXPECT_THAT(outcome.out, EndsWith(lastLine));
        EXPECT_THAT(outcome.callsTo("cnaChipReset"), SizeIs(resets)) << port;
    }
}

// Changing an unsupported port fails with 29, while the display passes over it with status 0. A
// query that fails is different: it makes the display fail as well.
TEST_F(Parity, MissingSupportFailsTheChangeButNotTheDisplay)
{
    host.set("/adapters/0/ports/0/parity/supported", "false");
    const Outcome refused = run("-parity 1 data=enable reset=yes");
    EXPECT_EQ(refused.status, 29u);
    EXPECT_THAT(refused.out, EndsWith("Parity not supported for this port.\n"));
    EXPECT_EQ(run("-parityinfo").status, 0u);

    for (const VrelStatus fault : {14u}) {
        host.clearFaults();
        // The message counts from 0: card 0 takes indexes 0 and 1, so the first port of card 1 is
        // index 2.
        host.fail("cnaGetParityInfo", fault, {.adapter = 1, .port = 0});
        const Outcome failed = run("-parityinfo");
        EXPECT_EQ(failed.status, 1u) << fault;
        EXPECT_THAT(failed.out, HasSubstr("Unable to retrive parity info for instance_idx=2 "));
    }
}

} // namespace
