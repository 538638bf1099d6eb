#include "support/vrelTest.h"

#include "core/text.h"

namespace {

class DiagnosticTool : public VrelTest {
protected:
    DiagnosticTool() { host.set("/adapters/1/ports/0/description", R"("lab")"); }

    // The kinds of the tests that were started, on the third port unless another is named.
    static std::vector<int> testsIn(const Outcome& outcome, const std::string& port = "adapter=1 port=0")
    {
        const std::string start = "cnaStartPortTest " + port + " kind=";
        std::vector<int> kinds;
        for (const std::string& call : outcome.callsTo(start))
            kinds.push_back(toNumber(call.substr(start.size())));
        return kinds;
    }
};

TEST_F(DiagnosticTool, RunsTheChosenTestsOnTheNamedInterface)
{
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"-i lab -a", {16, 32, 64, 128, 4, 8, 256, 1}},
        {"-i lab -D -nF --noLED", {16, 64, 128, 4, 8}},
        {"--FLASH -S --interface ' lab '", {32, 128}},
        {"-i lab -R -v -F", {16}},
    };
    for (const auto& [words, kinds] : cases) {
        const Outcome outcome = run("-mvdiag " + words);
        EXPECT_EQ(outcome.status, 0u) << words;
        EXPECT_EQ(testsIn(outcome), kinds) << words;
        EXPECT_THAT(outcome.callsTo("cnaStartPortTest"), SizeIs(kinds.size())) << words;
    }

    const Outcome outcome = run("-mvdiag -i lab -D -nR -c 9");
    EXPECT_THAT(outcome.calls, Contains(EndsWith("kind=4 count=9 abort=0")));
    EXPECT_THAT(outcome.out, HasSubstr("Skipping (user request): Control Registers test (default)\n"
                                       "============== TEST: FLASH Test (default) ==============\n"
                                       "About to run test: FLASH Test (default)\nFlash Test Starts ...\n"));
}

TEST_F(DiagnosticTool, RefusedWordsStartNothing)
{
    for (const std::string words : {"", "-F", "-i lab --flash", "-i", "-i -R", "-i lab -R -c", "-i nosuch -c 2",
                                    "-i lab -i nosuch -c 1 -R", "-i nosuch -i lab -R", "-i lab -c 0 -L",
                                    "-i lab -c abc -E", "-i lab -c 65536 -L", "-i lab -c 4294967297 -R"}) {
        const Outcome outcome = run("-mvdiag " + words);
        EXPECT_EQ(outcome.status, 100u) << words;
        EXPECT_THAT(outcome.callsTo("cnaStartPortTest"), IsEmpty()) << words;
        EXPECT_THAT(outcome.out, Not(HasSubstr("Successfully"))) << words;
        EXPECT_EQ(occurrences(outcome.out, "Usage: mvdiag"), words.empty() || words.ends_with("--flash")) << words;
    }

    host.use("empty");
    for (const std::string words : {"-i lab -c 2", "-vi", "-z"})
        EXPECT_EQ(run("-mvdiag " + words).status, 103u) << words;
}

TEST_F(DiagnosticTool, AFailureSurvivesWhatFollowsIt)
{
    host.fail("cnaStartPortTest", 14, {.calls = {1}});
    const std::tuple<std::string, VrelStatus, std::size_t> cases[] = {
        {"-R -F", 14, 2}, {"-R -h", 14, 1}, {"-R -v", 14, 1}, {"-L -R", 102, 2}, {"-D", 14, 7}};
    for (const auto& [words, status, started] : cases) {
        const Outcome outcome = run("-mvdiag -i lab " + words);
        EXPECT_EQ(outcome.status, status) << words;
        EXPECT_THAT(testsIn(outcome), SizeIs(started)) << words;
        EXPECT_THAT(outcome.err, HasSubstr("Failed to execute test: ")) << words;
    }
}

TEST_F(DiagnosticTool, ListsInterfacesAndTestsEveryPort)
{
    EXPECT_THAT(run("-mvdiag -vi").out, HasSubstr("    Interface: MAC: 02:4d:56:02:00:01 Description: \"lab\"\n"
                                                  "    Interface ID: \"lab\"\n 4. CNA: 2 CNA Port index: 4 "));

    // The loopback commands refuse the two Brannot ports, which is all that did not run.
    const Outcome all = run("-mvdiag -z");
    EXPECT_EQ(all.status, 29u);
    EXPECT_THAT(all.out, HasSubstr("Success for lab\n"));
    EXPECT_EQ(occurrences(all.out, "FAILURE for Morvek "), 2);
    EXPECT_THAT(all.out, EndsWith("FAILURE for ALL or some Ports\n"));
    EXPECT_THAT(all.err, EndsWith("Error: Failed to execute test: Run all tests for all adapters\n"
                                  "vantrel: Not supported (status 29)\n"));

    host.set("/adapters/3/family", R"("Rovin")");
    const Outcome thenOne = run("-mvdiag -i lab -z -R");
    EXPECT_EQ(thenOne.status, 0u);
    EXPECT_THAT(thenOne.out, HasSubstr("Success for ALL Ports\n"));
    EXPECT_THAT(thenOne.callsTo("cnaStartPortTest").back(), EndsWith("adapter=1 port=0 kind=16"));
}

TEST_F(DiagnosticTool, AnUnreadPortFailsTheListWhereverItStands)
{
    for (const auto& [adapter, port] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 1}}) {
        SCOPED_TRACE(std::to_string(adapter) + "," + std::to_string(port));
        host.clearFaults();
        host.fail("cnaOpenPortByAdapter", 14, {.adapter = adapter, .port = port});
        EXPECT_NE(run("-mvdiag -vi").status, 0u);
        EXPECT_NE(run("-trans").status, 0u);
    }
}

TEST_F(DiagnosticTool, LoopbackIsJudgedPortByPort)
{
    // An Abex Quarel board.
    host.set("/adapters/0", R"({"subsystemId": 2881, "ports": [{"description": "quarel"}]})");
    configure("van.trel.trace.generic.params.33 = w");

    const Outcome all = run("-mvdiag -z");
    EXPECT_THAT(testsIn(all), Contains(4));
    EXPECT_THAT(testsIn(all, "adapter=0 port=0"), ElementsAre(16, 32, 64, 128, 8, 256, 1));
    EXPECT_THAT(all.out, HasSubstr("Success for quarel\n"));

    EXPECT_EQ(run("-mvdiag -i lab -L").status, 0u);
    const Outcome refused = run("-mvdiag -i quarel -L");
    EXPECT_EQ(refused.status, 100u);
    EXPECT_THAT(refused.err, HasSubstr("Internal Loopback is not available for this adapter - "));
}

TEST_F(DiagnosticTool, HelpLeavesOutTheLoopbacksThatAreSwitchedOff)
{
    const std::string whole = run("-mvdiag -h").out;
    EXPECT_EQ(occurrences(whole.substr(whole.find("MVDiag version: ")), "\n"), 31);

    configure("van.trel.trace.generic.params.31 = w");
    const std::string external = run("-mvdiag -h").out;
    EXPECT_THAT(external, Not(HasSubstr("IntLB")));
    EXPECT_THAT(external, HasSubstr("loop-back Test\n    -c, --count"));

    configure("van.trel.trace.generic.params.32 = w");
    EXPECT_THAT(run("-mvdiag -h").out, HasSubstr("No LED Test(Combine -D or -a)\n    -h, --help"));
}

} // namespace
