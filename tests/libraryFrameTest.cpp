// Start-up, clean-up and output routing, as a host program sees them.
#include "support/vrelTest.h"

#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/prompts.h"

namespace {

using LibraryFrame = VrelTest;

// Status 0 from vrel_Initialize does not by itself mean the library can be used. With
// stopAfterConfiguration set the call answers 0, yet vrel_GetVersion still answers 503 until a
// second call carries the start-up through.
TEST_F(LibraryFrame, IsInitialisedOnlyAfterAWholeStartUp)
{
    inProcess([] {
        VersionRecord version;
        InitRecord record = initRecord();
        record.stopAfterConfiguration = 1;
        EXPECT_EQ(vrel_Initialize(nullptr), 502u);
        EXPECT_EQ(vrel_Initialize(&record), 0u);
        // The record is filled even though the status is 503: programVersion can be read before
        // the library is up, while libraryVersion is checked only after the full start-up.
        EXPECT_EQ(vrel_GetVersion(&version), 503u);
        EXPECT_STREQ(version.programVersion, "2.3.00.12");

        // The second call follows without a clean-up in between, so a start-up that stopped early
        // has to be resumable in the same process.
        record.stopAfterConfiguration = 0;
        EXPECT_EQ(vrel_Initialize(&record), 0u);
        EXPECT_EQ(vrel_GetVersion(&version), 0u);
        EXPECT_STRNE(version.libraryVersion, "");
        EXPECT_EQ(vrel_Cleanup(), 0u);
    });
}

TEST_F(LibraryFrame, ReadsNoConfigurationWithoutAnArgumentVector)
{
    // The bit is switched on in the configuration, so reading it as off below shows that the file
    // was not consulted, rather than that the bit was never set.
    enableFeatureBit(0);
    const Outcome outcome = inProcess([] {
        const InitRecord record{};
        EXPECT_EQ(vrel_Initialize(&record), 0u);
        EXPECT_FALSE(vrel_getVantrelBitmask1BitValue(0));
        vrel_Cleanup();
    });
    EXPECT_THAT(outcome.out, Not(HasSubstr("Using config file")));
}

TEST_F(LibraryFrame, TriesAFailedLibraryLoadAgain)
{
    // Calls are counted from 1, and only the first load fails. Status 0 together with two recorded
    // calls therefore means one failure, one repeat and a command that ran normally.
    host.fail("cnaLoadLibrary", 14, {.calls = {1}});
    const Outcome outcome = run("-i 8");
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_THAT(outcome.callsTo("cnaLoadLibrary"), SizeIs(2));
}

TEST_F(LibraryFrame, CleanUpAnswersWithItsFirstUnload)
{
    // Only the first unload fails. The clean-up has to keep that result: the library's 14 reaches
    // the host as 102, and the success of a later unload must not replace it.
    host.fail("cnaFreeLibrary", 14, {.calls = {1}});
    inProcess([] {
        const InitRecord record = initRecord();
        ASSERT_EQ(vrel_Initialize(&record), 0u);
        ASSERT_EQ(vrel_ReLoadAdapters(&record), 0u);
        EXPECT_EQ(vrel_Cleanup(), 102u);
    });
}

// The beacon is on, so the command has succeeded: a clean-up that fails afterwards is only a warning.
TEST_F(LibraryFrame, HostAnswersWithTheCommandAndWarnsOfAFailedCleanUp)
{
    // With no calls listed the fault hits each unload, and it stays set for the second run too.
    host.fail("cnaFreeLibrary", 14);
    const Outcome lit = run("-beacon 3 on");
    EXPECT_EQ(lit.status, 0u);
    EXPECT_THAT(lit.out, HasSubstr("Successfully set Beacon to: Enabled"));
    EXPECT_THAT(lit.err, EndsWith("vantrel: Warning: the clean-up failed with status 102: A call to the PMX Library "
                                  "failed.\n"));

    // A failed command still ends with its own status.
    const Outcome refused = run("-beacon 1 blink");
    // The refused command gives 100 and the clean-up would give 102, so the exit status tells
    // which of the two was kept.
    EXPECT_EQ(refused.status, 100u);
    EXPECT_THAT(refused.err, HasSubstr("the clean-up failed"));
}

TEST_F(LibraryFrame, LoadsSilentlyUnlessAskedToBeVerbose)
{
    const Outcome outcome = session([] {
        InitRecord record = initRecord();
        EXPECT_EQ(vrel_ReLoadAdapters(&record), 0u);
        std::printf("<verbose>");

        record.verbose = 1;
        // Silence is switched on just before the verbose reload, so the 0 read back below can only
        // come from the reload clearing it. The local starts at 1 for the same reason: a getter
        // that wrote nothing would fail the test.
        vrel_SetSilent(1);
        EXPECT_EQ(vrel_ReLoadAdapters(&record), 0u);
        std::uint8_t silent = 1;
        vrel_GetSilent(&silent);
        EXPECT_EQ(silent, 0);
    });
    EXPECT_THAT(outcome.out, HasSubstr("<verbose>Loading:  1. CNA ..." + std::string(41, ' ') + "\n"));
    // The count covers the whole session. Eight lines are what the verbose reload lists, so the
    // quiet reload before the marker must have added none.
    EXPECT_EQ(occurrences(outcome.out, "Physical Port"), 8);
}

TEST_F(LibraryFrame, AReloadRoutesTheOutputBackToTheConsole)
{
    const Outcome outcome = session([] {
        // Static storage starts zeroed, so the final comparison is valid even if nothing is ever
        // written, and the buffer stays valid after the lambda returns.
        static char text[4096];
        const InitRecord record = initRecord();
        for (const OutputRecord& routing :
             {OutputRecord{.mode = VREL_OUTPUT_NONE},
              OutputRecord{.buffer = text, .size = sizeof text, .mode = VREL_OUTPUT_BUFFER}}) {
            ASSERT_EQ(vrel_SetOutput(&routing), 0u);
            // Each pass first sends output away from the console and then reloads. The version
            // line must reach stdout both times, which gives the two occurrences counted below,
            // and must leave the buffer empty.
            EXPECT_EQ(vrel_ReLoadAdapters(&record), 0u);
            EXPECT_EQ(command("-ver"), 0u);
        }
        EXPECT_STREQ(text, "");
    });
    EXPECT_EQ(occurrences(outcome.out, "vrel version : "), 2);
}

TEST_F(LibraryFrame, FillsTheHostsBufferButNeverItsLastByte)
{
    const Outcome outcome = session([] {
        // Nine marks and a terminator make ten bytes, of which the call is told of 8. It writes
        // the seven letters of "Brenval" to bytes 0 to 6 and leaves byte 7 alone, without a
        // terminator, so two marks remain.
        char small[] = "#########";
        const OutputRecord toSmall{.buffer = small, .size = 8, .mode = VREL_OUTPUT_BUFFER};
        EXPECT_EQ(vrel_DisplayProgramVersionInformationFormatted(0, &toSmall), 0u);
        EXPECT_STREQ(small, "Brenval##");

        // Zeroed beforehand because a full buffer gets no terminator, as the small one shows; the
        // host has to provide it.
        char large[4096] = {};
        const OutputRecord toLarge{.buffer = large, .size = sizeof large, .mode = VREL_OUTPUT_BUFFER};
        EXPECT_EQ(vrel_GetInstanceHeaderInfoFormatted(6, &toLarge), 0u);
        // This command names no routing of its own. Its error still lands behind the header text,
        // so the routing passed to a formatted call stays in force, later output is appended, and
        // error text follows it as well.
        EXPECT_EQ(command("-nosuch"), 100u);
        EXPECT_THAT(large, HasSubstr("\n 7. CNA:  4 CNA Port index:  7        I/F Scope ID  : 17\n"));
        EXPECT_THAT(large, HasSubstr("\nMPI FW Version  : "));
        EXPECT_THAT(large, EndsWith("Error: Error on cfi_cmdline\n"));

        const OutputRecord nowhere{.mode = VREL_OUTPUT_NONE};
        EXPECT_EQ(vrel_SetOutput(&nowhere), 0u);
        command("-nosuch");
    });
    EXPECT_THAT(outcome.out, Not(HasSubstr("Brenval")));
    EXPECT_THAT(outcome.err, IsEmpty());
}

TEST_F(LibraryFrame, RefusesBadRoutingsAndWords)
{
    session([] {
        char text[8] = {};
        char program[] = "host";
        // The null word is there for the last case: mode 2 is accepted as a routing, so the 502
        // from the command line must come from the word. In the first case the same record gives
        // 502 from one function and 518 from the other.
        char* words[] = {program, nullptr, program};
        const struct {
            OutputRecord record;
            VrelStatus routing;
            VrelStatus commandLine;
        } cases[] = {
            {{.buffer = text, .size = 0, .mode = 1}, 502, 518},
            {{.mode = 3}, 502, 502},
            {{.mode = 4}, 518, 518},
            {{.mode = 2}, 0, 502},
        };
        for (const auto& [record, routing, commandLine] : cases) {
            EXPECT_EQ(vrel_SetOutput(&record), routing) << record.mode;
            EXPECT_EQ(vrel_GetNonInteractiveArgsOutput(3, words, &record), commandLine) << record.mode;
        }
        EXPECT_EQ(vrel_xmltool_setPackageVersion(nullptr), 502u);
        EXPECT_EQ(vrel_GetImageVersions("any.img", text, -1), 100u);
        EXPECT_EQ(vrel_GetImageVersions(nullptr, text, sizeof text), 100u);
    });
}

// Words "0" to "98" fill the list. The hundredth is refused with a null result and 504, and the
// list handed out earlier still holds its 99 words. Each word comes from a temporary string that
// is gone after its call, so the list cannot simply keep the pointer.
TEST_F(LibraryFrame, BuildsAnArgumentListOf99Words)
{
    inProcess([] {
        VrelStatus status = 1;
        const BuiltArgsList* list = nullptr;
        for (int word = 0; word < 99; ++word)
            list = vrel_GetBuiltArgsList(std::to_string(word).c_str(), &status);
        ASSERT_EQ(status, 0u);
        EXPECT_EQ(vrel_GetBuiltArgsList("one more", &status), nullptr);
        EXPECT_EQ(status, 504u);
        EXPECT_STREQ(list->items[0], "0");
        EXPECT_EQ(list->count, 99);

        // A null word empties the list, which is why the next word is counted as 1 instead of
        // being refused. The status pointer may be null in both calls.
        vrel_GetBuiltArgsList(nullptr, nullptr);
        EXPECT_EQ(vrel_GetBuiltArgsList("first", nullptr)->count, 1);
    });
}

TEST_F(LibraryFrame, InstallsTheDriverUtilityWithoutAShell)
{
    // The name holds a command substitution, a quote and a backtick. Passed through a shell it
    // would create the file "hit" or break the command; the last check looks for that file.
    const std::string folder = "a $(touch hit) \"b`";
    writeFile(folder + "/VlanTeaming/5_64/mvnic.exe", "utility");
    environment["VANTREL_INSTALL_DIR"] = path(folder);
    run("-v");
    EXPECT_FALSE(exists(folder + "/mvnic.exe"));

    // The first run copies nothing; changing this entry of the simulated host is what makes the
    // second run copy the utility and write its log.
    host.set("/utilityFolder", R"("")");
    run("-v");
    EXPECT_EQ(readFile(folder + "/mvnic.exe"), "utility");
    EXPECT_THAT(readFile(folder + "/mvvt_driverinstall.log"), HasSubstr("Successfully copied file"));
    EXPECT_FALSE(exists("hit"));
}

TEST_F(LibraryFrame, LetsOnlyAnAdministratorChangeTheHost)
{
    environment["VANTREL_ADMIN"] = "0";
    const Outcome outcome = session([] {
        EXPECT_EQ(cnainterface_setPortAlias(currentPort()->handle(), "lab"), 169u);
        EXPECT_EQ(command("-g"), 0u);
        EXPECT_EQ(command("-pinfo"), 0u);
    });
    // The whole of stderr is compared, so only the alias change was refused; the two display
    // commands succeed. The empty call list shows that the refusal comes before the library is
    // reached.
    EXPECT_EQ(outcome.err, "Error: User not privileged for this operation.\n");
    EXPECT_THAT(outcome.out, HasSubstr("Non Privileged; Adapter setup not allowed"));
    EXPECT_THAT(outcome.callsTo("cnaSetPortAlias"), IsEmpty());
}

TEST_F(LibraryFrame, TakesOneLineForEachAnswer)
{
    // Case and the carriage return do not matter in the first answer. The second line is 127
    // letters followed by "yes"; if its tail were left over, it would answer the Cancel question.
    // "cancelled" counts as Cancel. The last two questions meet the end of the input: one falls
    // back to Yes, the one without a default to No.
    session(
        [] {
            EXPECT_EQ(nutils_ProceedQuestion_NO_default("Go"), Answer::Yes);
            EXPECT_EQ(nutils_ProceedQuestion("Go"), Answer::No);
            EXPECT_EQ(nutils_ProceedQuestion_with_Cancel("Go"), Answer::Cancel);
            EXPECT_EQ(nutils_ProceedQuestion("Go"), Answer::Yes);
            EXPECT_EQ(nutils_ProceedQuestion_NO_default("Go"), Answer::No);
        },
        "YeS\r\n" + std::string(127, 'x') + "yes\ncancelled\n");
}

TEST_F(LibraryFrame, ADamagedSimulatorStateIsReportedAndKept)
{
    writeFile("state.json", "{broken");
    environment["NETPMXAPI_SIM_STATE"] = path("state.json");
    const Outcome outcome = run("-i");
    EXPECT_NE(outcome.status, 0u);
    EXPECT_THAT(outcome.err, HasSubstr("state.json is damaged"));
    // The state file must be left as it was, so that a failed read never ends in a fresh state
    // written over it.
    EXPECT_EQ(readFile("state.json"), "{broken");
}

} // namespace
