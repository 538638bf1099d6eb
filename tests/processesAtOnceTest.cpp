// Several vantrel processes on one host at the same time, as scripts run them.
#include "support/vrelTest.h"

#include "os/host.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr int kProcesses = 8;
constexpr int kRounds = 4;

class ProcessesAtOnce : public VrelTest {
protected:
    // Fails the test unless the state file is one whole JSON document.
    nlohmann::json state() const
    {
        const nlohmann::json parsed = nlohmann::json::parse(readFile("../host.json"), nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << readFile("../host.json");
        return parsed;
    }

    static std::vector<VrelStatus> statuses(const std::vector<Outcome>& outcomes)
    {
        std::vector<VrelStatus> all;
        std::ranges::transform(outcomes, std::back_inserter(all), &Outcome::status);
        return all;
    }

    static std::vector<std::string> linesFor(const std::function<std::string(int)>& line)
    {
        std::vector<std::string> lines;
        for (int process = 1; process <= kProcesses; ++process)
            lines.push_back(line(process));
        return lines;
    }
};

TEST_F(ProcessesAtOnce, ChangesOfDifferentPortsAllArrive)
{
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        host.use("demo");
        const auto alias = [round](int port) { return "r" + std::to_string(round) + "p" + std::to_string(port); };
        const std::vector<Outcome> outcomes =
            runTogether(linesFor([&](int port) { return "-n " + std::to_string(port) + " ALIAS " + alias(port); }));
        EXPECT_THAT(statuses(outcomes), testing::Each(0u));

        std::vector<std::string> stored;
        const nlohmann::json written = state();
        for (const auto& adapter : written["adapters"])
            for (const auto& port : adapter.value("ports", nlohmann::json::array()))
                stored.push_back(port.value("alias", ""));
        EXPECT_EQ(stored, linesFor(alias));
    }
}

TEST_F(ProcessesAtOnce, OfTheSameTeamExactlyOneIsMade)
{
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        host.use("demo");
        const auto name = [](int team) { return "t" + std::to_string(team); };
        const std::vector<Outcome> outcomes =
            runTogether(linesFor([&](int team) { return "-teamnew 1 1,2 " + name(team); }));

        const auto made = std::ranges::find(outcomes, 0u, &Outcome::status);
        ASSERT_NE(made, outcomes.end());
        EXPECT_EQ(std::ranges::count(outcomes, 0u, &Outcome::status), 1);
        const nlohmann::json teams = state()["teams"];
        ASSERT_THAT(teams, SizeIs(1));
        EXPECT_EQ(teams[0]["name"], name(static_cast<int>(made - outcomes.begin()) + 1));
    }
}

// Two processes that write one file at once leave what one of them writes alone.
TEST_F(ProcessesAtOnce, TwoWritersLeaveOneWholeFile)
{
    const std::string user = os::userName();
    const struct {
        std::string first, second;
        std::vector<std::string> files;
    } writers[] = {
        {"-sreset 3",
         "-sreset 3",
         {"vnatrel-stats-tmp.2.x." + user + ".bin", "vnatrel-stats-tmp.2.n." + user + ".bin"}},
        {"-vtsave", "-vtsave", {"vtstate.cfg"}},
        {"-kvutool mode=inventory output=inventory.xml comment=yes",
         "-kvutool mode=inventory output=inventory.xml",
         {"inventory.xml"}},
        {"-save host.xml", "-save host.xml", {"host.xml"}},
        {"-minidump 1 dump.bin", "-minidump 3 dump.bin", {"dump.bin"}},
    };
    run("-teamnew 1 1,2 mine");
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.first);
        std::vector<std::vector<std::string>> alone;
        for (const std::string& line : {writer.first, writer.second}) {
            ASSERT_EQ(run(line).status, 0u);
            alone.emplace_back();
            for (const std::string& file : writer.files)
                alone.back().push_back(readFile(file));
        }

        for (int round = 1; round <= kRounds; ++round) {
            EXPECT_THAT(statuses(runTogether({writer.first, writer.second})), testing::Each(0u));
            for (std::size_t file = 0; file < writer.files.size(); ++file)
                EXPECT_THAT(readFile(writer.files[file]), testing::AnyOf(alone[0][file], alone[1][file]));
        }
    }
}

// The second of two processes that find the trace full must not archive the fresh file in place of the full one.
TEST_F(ProcessesAtOnce, TraceRotationKeepsAFullArchive)
{
    configure("van.trel.trace.level = 400\nvan.trel.trace.output.console = false\nvan.trel.trace.output.file = 1\n"
              "van.trel.trace.output.file.maxsize = 1000\nvan.trel.trace.output.file.filename = t.txt");
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        for (const Outcome& outcome : runTogether({"-pinfo", "-pinfo"}))
            EXPECT_EQ(outcome.err, "");
        EXPECT_GE(readFile("t.txt.archive").size(), 1000u);
    }
}

} // namespace
