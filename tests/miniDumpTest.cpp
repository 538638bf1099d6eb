/*
 * Runs the dump commands and their dialogues against a simulated host and checks the status, the
 * text, the files and the calls that reach the library. Command lines go through run and typed
 * answers through session; both return an Outcome with the output and the recorded calls. Settings
 * and faults put on the host stay in force until they are changed or cleared, so the order of
 * steps inside a test matters. The command line numbers ports from 1 across all adapters, while
 * the host counts adapters and ports from 0.
 */
#include "support/vrelTest.h"

namespace {

using MiniDump = VrelTest;

// The mask command ends with status 100 while bit 27 is off. Googletest builds a new fixture for
// each test, so the bit is set before the test body starts.
class CaptureMask : public VrelTest {
protected:
    CaptureMask() { enableFeatureBit(27); }
};

TEST_F(MiniDump, ComesFromTheFirstPortOfTheAdapterThatHasOne)
{
    // Each adapter here has two ports, so port 4 is port 1 of adapter 1. The single call goes to
    // port 0 all the same: the number given selects the adapter.
    const Outcome first = run("-minidump 4 dump.bin");
    EXPECT_EQ(first.out, "Successfully created FW minidump file: dump.bin\n");
    EXPECT_THAT(first.callsTo("cnaGetFirmwareDump"), ElementsAre("cnaGetFirmwareDump adapter=1 port=0 forced=0"));

    host.set("/adapters/1/ports/0/miniDump/available", "false");
    EXPECT_EQ(run("-minidump 3 dump.bin").status, 0u);
    EXPECT_THAT(readFile("dump.bin"), HasSubstr("port=1\n"));

    // With no dump on either port the command ends with 19 unless it is forced. Both ports stay
    // that way to the end, so an unknown last word is refused with 100 whatever the ports say.
    host.set("/adapters/1/ports/1/miniDump/available", "false");
    const Outcome none = run("-minidump 3 dump.bin");
    EXPECT_EQ(none.status, 19u);
    EXPECT_EQ(none.out, "FW Mini Dump is not available for this port/adapter.\n");
    EXPECT_EQ(run("-minidump 3 dump.bin FORCE").status, 0u);
    EXPECT_EQ(run("-minidump 3 no/folder force").out, "Failed to create FW minidump file: no/folder\n");
    EXPECT_EQ(run("-minidump 3 dump.bin maybe").status, 100u);
}

TEST_F(MiniDump, SaysThroughWhichPortAFailureWasPassedAndThatNoFileIsNoDump)
{
    // The fault hits port 0 alone, so port 1 is tried next. The message names them by their
    // command line numbers, 3 and 4.
    host.fail("cnaGetFirmwareDump", 14, {.adapter = 1, .port = 0});
    const Outcome other = run("-minidump 3 dump.bin");
    EXPECT_EQ(other.status, 0u);
    EXPECT_EQ(other.out,
              "Could not take the FW minidump through 3. CNA Port Index (A call to the PMX Library failed.); "
              "it was taken through 4. CNA Port Index.\nSuccessfully created FW minidump file: dump.bin\n");
    EXPECT_THAT(readFile("dump.bin"), HasSubstr("port=1\n"));

    host.clearFaults();
    // A fault of 0 makes the call report success without doing its work, so the answer of the
    // library is not enough: the file itself has to be looked at.
    host.fail("cnaGetFirmwareDump", 0);
    const Outcome none = run("-minidump 3 none.bin");
    EXPECT_EQ(none.status, 1u);
    EXPECT_EQ(none.out, "Failed to create FW minidump file: none.bin\n");

    // An older file, or a folder, that the library left as it was is no dump of this run.
    writeFile("old.bin", "an older dump");
    for (const char* path : {"old.bin", "."}) {
        const Outcome left = run(std::string{"-minidump 1 "} + path + " force");
        EXPECT_EQ(left.status, 1u) << path;
        EXPECT_THAT(left.out, HasSubstr(std::string{"Failed to create FW minidump file: "} + path + "\n"));
        EXPECT_THAT(left.out, Not(HasSubstr("Successfully")));
    }
    EXPECT_EQ(readFile("old.bin"), "an older dump");
}

TEST_F(MiniDump, TheDialogueForcesADumpOnlyWhereThatIsAllowed)
{
    const auto dumps = [&](const char* answers, VrelStatus status = 0) {
        return session([=] { EXPECT_EQ(vrel_FWMiniDump(0), status); }, answers).callsTo("cnaGetFirmwareDump");
    };
    EXPECT_THAT(dumps("", 100), IsEmpty());
    EXPECT_THAT(dumps("\n"), IsEmpty());
    EXPECT_THAT(dumps("dump.bin\ncancel\n"), IsEmpty());
    // Yes leads to the plain dump and no to the forced one; the sense of the answer must not be
    // turned round.
    EXPECT_THAT(dumps("dump.bin\nyes\n"), ElementsAre(EndsWith("forced=0")));
    EXPECT_THAT(dumps("dump.bin\nno\n"), ElementsAre(EndsWith("forced=1")));
    EXPECT_THAT(dumps((std::string(257, 'd') + "\nyes\n").c_str(), 110), IsEmpty());

    // This setting withdraws forcing: the answers that gave forced=1 above now give forced=0, and
    // the word on the command line is refused with 100.
    configure("van.trel.trace.generic.params.28 = w");
    EXPECT_THAT(dumps("dump.bin\nno\n"), ElementsAre(EndsWith("forced=0")));
    EXPECT_EQ(run("-minidump 1 dump.bin force").status, 100u);
}

TEST_F(MiniDump, TheCaptureMaskCommandNeedsItsFeatureBit)
{
    const Outcome outcome = run("-minidump_mask info");
    EXPECT_EQ(outcome.status, 100u);
    EXPECT_EQ(outcome.out, "Feature (Capture Mask State/Level) not supported for this OS/port/driver.\n");
}

TEST_F(CaptureMask, AChangeEndsWithTheResultingSettings)
{
    EXPECT_THAT(run("-minidump_mask set 2 off 0").out,
                EndsWith("*** Setting Mini Dump Parameters for 2. CNA Port Index ***\n"
                         "About to saved state to: Disabled. Please wait ...\n"
                         "Successfully saved state to: Disabled\n"
                         "About to save dump mask level to: 0. Please wait ...\n"
                         "Successfully saved dump mask level to: 0\n"
                         "\nMini Dump Capture Mask Info\n===========================\n"
                         "State              : Disabled\nDump Level         : 0 (0xffff)\n"));

    // Mask 1 belongs to no level and is shown as NA with its raw value. Without a level word the
    // mask has to stay as it is.
    host.set("/adapters/0/ports/1/miniDump/mask", "1");
    const Outcome stateOnly = run("-minidump_mask set 2 ON");
    EXPECT_THAT(stateOnly.out, HasSubstr("Dump mask level unchanged. Not saving.\n"));
    EXPECT_THAT(stateOnly.out, EndsWith("State              : Enabled\nDump Level         : NA (0x1)\n"));

    // The word all wins over the port chosen with -I: 4 adapters with 2 ports each make 8 calls,
    // not 1.
    EXPECT_THAT(run("-I 2 -minidump_mask set all on 7").callsTo("cnaSetFwMiniDumpCaptureMask"), SizeIs(8));
}

TEST_F(CaptureMask, RefusesWrongWordsBeforeChangingAnything)
{
    // Wrong, missing or surplus words and a level out of range give 100, a port beyond the eight
    // gives 103, and text in place of a number gives 113.
    for (const auto& [words, status] : {std::pair{"", 100u},
                                        {"show", 100u},
                                        {"info 9", 103u},
                                        {"info x", 113u},
                                        {"set 1", 100u},
                                        {"set 1 yes", 100u},
                                        {"set all on 9", 100u},
                                        {"set all on x", 113u},
                                        {"set 1 on 1 1", 100u}}) {
        const Outcome outcome = run(std::string{"-minidump_mask "} + words);
        EXPECT_EQ(outcome.status, status) << words;
        // The name is matched as a beginning, so this covers both the setter of the state and the
        // setter of the mask.
        EXPECT_THAT(outcome.callsTo("cnaSetFwMiniDump"), IsEmpty()) << words;
    }
}

TEST_F(CaptureMask, EveryFailedCallIsReported)
{
    configure("van.trel.trace.level = 400\nvan.trel.trace.output.file = 1");
    // Each row holds the function, its fault, the words, and the expected status and text. Fault
    // 14 becomes 102 for a single port, but the same failed save under "set all" ends with 1.
    // Fault 29 keeps its number.
    const struct {
        const char* function;
        VrelStatus fault;
        const char* words;
        VrelStatus status;
        const char* text;
    } cases[] = {
        {"cnaGetFwMiniDumpState", 14, "info 1", 102, "Failed to determine Port Mini Dump Capture Mask state.\n"},
        // Any word is an answer, so one that the library left as it went is 0: disabled, with a mask outside the table.
        {"cnaGetFwMiniDumpState", 0, "info 1", 0, "State              : Disabled\n"},
        {"cnaGetFwMiniDumpCaptureMask", 0, "info 1", 0, "Dump Level         : NA (0x0)\n"},
        {"cnaGetFwMiniDumpState", 3, "info", 1, "Feature (Capture Mask State) not supported"},
        {"cnaGetFwMiniDumpCaptureMask", 29, "info 1", 29, "Dump Level         : NA\n"},
        {"cnaGetFwMiniDumpState", 14, "set 1 on", 102, "Failed to determine Port Capture Mask state.\n"},
        {"cnaGetFwMiniDumpCaptureMask", 14, "set 1 on", 102, "Unable to determine dump level.\n"},
        {"cnaSetFwMiniDumpCaptureMask", 14, "set all on 2", 1, "Failed to save dump mask level to: 2\n"},
        {"cnaSetFwMiniDumpCaptureMask", 14, "set 1 on 2", 102, "Failed to save dump mask level to: 2\n"},
        {"cnaSetFwMiniDumpState", 14, "set 1 on", 102, "Failed to save state to: Enabled. rc=102\n"},
        {"cnaSetFwMiniDumpState", 29, "set 1 on", 29, "Feature (Set Capture Mask State) not supported"},
    };
    for (const auto& [function, fault, words, status, text] : cases) {
        host.clearFaults();
        host.fail(function, fault, {.adapter = 0});
        const Outcome outcome = run(std::string{"-minidump_mask "} + words);
        EXPECT_EQ(outcome.status, status) << words;
        EXPECT_THAT(outcome.out + readFile("vantrel.trace.txt"), HasSubstr(text)) << words;
    }
}

// The settings shown after a change are read again; one that cannot be read fails the change that was saved.
TEST_F(CaptureMask, AResultThatCannotBeReadFailsTheChange)
{
    for (const char* function : {"cnaGetFwMiniDumpState", "cnaGetFwMiniDumpCaptureMask"}) {
        host.clearFaults();
        // The first read comes before the change and passes; the second, after the save, fails.
        // The save is still reported, but the run ends with 102 and shows NA.
        host.fail(function, 14, {.calls = {2}});
        const Outcome outcome = run("-minidump_mask set 1 on 5");
        EXPECT_EQ(outcome.status, 102u) << function;
        EXPECT_THAT(outcome.out, HasSubstr("Successfully saved dump mask level to: 5\n")) << function;
        EXPECT_THAT(outcome.out, HasSubstr(": NA\n")) << function;
    }
}

TEST_F(CaptureMask, TheDialogueSavesWhatWasEntered)
{
    const auto changes = [&](const char* answers, VrelStatus status) {
        return session([=] { EXPECT_EQ(vrel_MiniDumpWithCaptureMask_Set_Interactive(1), status); }, answers)
            .callsTo("cnaSetFwMiniDump");
    };
    EXPECT_THAT(changes("\n\n", 0), IsEmpty());
    for (const char* answers : {"", "2\n", "on\n", "\n8\n", "\nmax\n"})
        EXPECT_THAT(changes(answers, 100), IsEmpty()) << answers;
    EXPECT_THAT(changes("0\n7\n", 0), ElementsAre(EndsWith("port=1 state=0"), EndsWith("port=1 mask=255")));

    // Level 7 was saved above as mask 255, so the mask read back converts to 7. The increment then
    // makes it 8, which is past the last level and is refused with 100; a direction of 2 is
    // neither of the two and gives 502.
    session([] {
        uint32_t mask = 0;
        uint32_t level = 0;
        EXPECT_EQ(vrel_GetFwMiniDumpCaptureMask(1, &mask), 0u);
        EXPECT_EQ(vrel_FwMiniDump_Level_TO_CaptureMask(&level, &mask, VREL_MASK_TO_LEVEL), 0u);
        EXPECT_EQ(level++, 7u);
        EXPECT_EQ(vrel_FwMiniDump_Level_TO_CaptureMask(&level, &mask, VREL_LEVEL_TO_MASK), 100u);
        EXPECT_EQ(vrel_FwMiniDump_Level_TO_CaptureMask(&level, &mask, 2), 502u);
    });
}

} // namespace
