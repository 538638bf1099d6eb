// Several vantrel processes on one host at the same time, as scripts run them.
#include "support/vrelTest.h"

#include "os/files.h"
#include "os/host.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs groups of commands at once against one state file and checks that what they leave is whole
// and that no accepted change is missing. A test builds command lines, hands them to runTogether
// and then judges the exit statuses together with the files left behind. Some tests also fork a
// process that takes the lock file away or holds a lock; its Helper kills it at the end of the
// scope, so the runs must happen inside that scope. The state, its lock and its drafts lie one
// folder above the working folder, hence the "../" in the paths.
constexpr int kProcesses = 8;
// The outcome of a race depends on timing, so one good round proves little; the loops over kRounds
// give a rare order of events more chances to show.
constexpr int kRounds = 4;

class ProcessesAtOnce : public VrelTest {
protected:
    // Fails the test unless the state file is one whole JSON document.
    nlohmann::json state() const
    {
        // With exceptions switched off, a half-written file gives a discarded value instead of a
        // throw, so the expectation can print the raw text.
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

    // Numbers the lines from 1 to kProcesses. The same function builds the commands and the
    // expected names, so linesFor(alias) in round 2 gives r2p1 to r2p8 in port order.
    static std::vector<std::string> linesFor(const std::function<std::string(int)>& line)
    {
        std::vector<std::string> lines;
        for (int process = 1; process <= kProcesses; ++process)
            lines.push_back(line(process));
        return lines;
    }
};

// A process that wrote back a state read before another's change would wipe out that change, and
// an alias would be missing here.
TEST_F(ProcessesAtOnce, ChangesOfDifferentPortsAllArrive)
{
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        host.use("demo");
        // The round is part of the name, so an alias left from an earlier round cannot pass for
        // one of this round.
        const auto alias = [round](int port) { return "r" + std::to_string(round) + "p" + std::to_string(port); };
        const std::vector<Outcome> outcomes =
            runTogether(linesFor([&](int port) { return "-n " + std::to_string(port) + " ALIAS " + alias(port); }));
        EXPECT_THAT(statuses(outcomes), testing::Each(0u));

        // Collected adapter by adapter, which is the order of the port numbers. A port without an
        // alias adds an empty string, so a lost change shows at its own place in the list.
        std::vector<std::string> stored;
        const nlohmann::json written = state();
        for (const auto& adapter : written["adapters"])
            for (const auto& port : adapter.value("ports", nlohmann::json::array()))
                stored.push_back(port.value("alias", ""));
        EXPECT_EQ(stored, linesFor(alias));
    }
}

// All lines claim ports 1 and 2 for a team of a different name, so the first to get through shuts
// out the rest, and the stored name must be that of the process that reported success.
TEST_F(ProcessesAtOnce, OfTheSameTeamExactlyOneIsMade)
{
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        // The team of the round before would still hold ports 1 and 2, and no process could
        // succeed.
        host.use("demo");
        const auto name = [](int team) { return "t" + std::to_string(team); };
        const std::vector<Outcome> outcomes =
            runTogether(linesFor([&](int team) { return "-teamnew 1 1,2 " + name(team); }));

        // The position tells the winner: success at index 2 belongs to the third line, so the
        // stored team must be t3. The assertion comes first because the end iterator would give a
        // position that no line has.
        const auto made = std::ranges::find(outcomes, 0u, &Outcome::status);
        ASSERT_NE(made, outcomes.end());
        EXPECT_EQ(std::ranges::count(outcomes, 0u, &Outcome::status), 1);
        const nlohmann::json teams = state()["teams"];
        ASSERT_THAT(teams, SizeIs(1));
        EXPECT_EQ(teams[0]["name"], name(static_cast<int>(made - outcomes.begin()) + 1));
    }
}

// A process that the test forks to work beside the runs, killed when the test no longer needs it.
class Helper {
public:
    explicit Helper(pid_t process) : process_(process) {}
    // A child that already ended by itself stays a zombie until the wait here, so its number
    // cannot have passed to another process before the kill.
    ~Helper()
    {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    // A second owner would kill and wait for the same number again, when it may belong to another
    // process. Returning Helper{process} from a function still works, because no copy is made
    // there.
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

private:
    pid_t process_;
};

// The rename swaps the file in one step: the path keeps naming a file, but a different one, and a
// lock held on the old file says nothing about the new one.
bool replaceWithNewFile(const std::string& path)
{
    const std::string other = path + ".other";
    std::FILE* file = std::fopen(other.c_str(), "w");
    return file != nullptr && std::fclose(file) == 0 && std::rename(other.c_str(), path.c_str()) == 0;
}

// Takes the file away every 10 ms, by turns removing it and putting another file in its place.
Helper takeAwayAgainAndAgain(const std::string& path)
{
    // The parent returns with the Helper at once; the child stays in the loop below and never
    // returns into the test.
    const pid_t process = fork();
    if (process != 0)
        return Helper{process};
    // Ends the child even if the test process dies before the Helper can kill it.
    alarm(60);
    for (bool remove = true;; remove = !remove) {
        // A replacement that fails falls back to removal, so the file is taken in this turn as
        // well.
        if (remove || !replaceWithNewFile(path))
            unlink(path.c_str());
        // The other processes need a moment with the file, or none of them could ever keep a lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(ProcessesAtOnce, NoChangeIsLostWhileTheLockFileIsTaken)
{
    // With 21 ports between them, the twelve writers reach port 1 + 11 * 21 = 232, inside the 32 *
    // 8 = 256 ports.
    constexpr int kWriters = 12;
    constexpr int kRenames = 5;
    constexpr int kAdapters = 32;
    constexpr int kPortsPerAdapter = 8;
    // A large state keeps every change long enough under the lock for the file to be taken meanwhile.
    host.use("large");
    nlohmann::json vpd = nlohmann::json::array();
    for (int entry = 0; entry < 30; ++entry)
        vpd.push_back({{"tag", "V" + std::to_string(entry % 10)}, {"value", std::string(60, 'a' + entry % 26)}});
    for (int adapter = 0; adapter < kAdapters; ++adapter)
        host.set("/adapters/" + std::to_string(adapter) + "/vpd", vpd.dump());

    // Each writer renames a port of its own, spread over the adapters.
    const auto portOf = [](int writer) { return 1 + writer * 21; };
    const auto alias = [](int writer, int rename) {
        return "w" + std::to_string(writer) + "r" + std::to_string(rename);
    };
    {
        const Helper taker = takeAwayAgainAndAgain(path("../host.json.lock"));
        // The renames go in batches, and each batch ends before the next starts, so the fifth name
        // of a writer is the one that must remain.
        for (int rename = 1; rename <= kRenames; ++rename) {
            std::vector<std::string> lines;
            for (int writer = 0; writer < kWriters; ++writer)
                lines.push_back("-n " + std::to_string(portOf(writer)) + " ALIAS " + alias(writer, rename));
            EXPECT_THAT(statuses(runTogether(lines)), testing::Each(0u));
        }
    }

    const nlohmann::json written = state();
    for (int writer = 0; writer < kWriters; ++writer) {
        // Port 22 of writer 1 has index 21, which is adapter 21 / 8 = 2 and its port 21 % 8 = 5,
        // both counted from 0.
        const int index = portOf(writer) - 1;
        EXPECT_EQ(written["adapters"][index / kPortsPerAdapter]["ports"][index % kPortsPerAdapter].value("alias", ""),
                  alias(writer, kRenames))
            << "port " << portOf(writer);
    }
}

// Holds a lock file until the error stream of the next run shows the text.
Helper holdLock(const std::string& lockFile, int lock, const std::string& errorStream, const std::string& text)
{
    // Through this pipe the child reports that it has the lock. Without it the run could start
    // first and find nothing to wait for.
    int ready[2] = {};
    EXPECT_EQ(pipe(ready), 0);
    const pid_t process = fork();
    if (process == 0) {
        alarm(20);
        // The lock file may not exist yet, so it is created. The lock lasts until the child ends,
        // which closes the file.
        const int file = open(lockFile.c_str(), O_RDWR | O_CREAT, 0666);
        const bool held = file >= 0 && flock(file, lock) == 0;
        // The watch is set before the first look at the stream, so text written between that look
        // and the blocking read still wakes the child.
        const int stream = inotify_init();
        inotify_add_watch(stream, std::filesystem::path(errorStream).parent_path().c_str(), IN_MODIFY);
        if (!held || write(ready[1], "x", 1) != 1)
            _exit(1);
        std::array<char, 4096> events{};
        while (os::readFile(errorStream, SIZE_MAX).value_or("").find(text) == std::string::npos)
            if (read(stream, events.data(), events.size()) <= 0)
                _exit(1);
        // Ending releases the lock and lets the waiting run go on. _exit leaves out the exit
        // handlers and buffers copied from the test process.
        _exit(0);
    }
    // If the parent kept this end open, its read would block forever on a child that died without
    // writing; closed, the read returns 0 and the expectation fails.
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the lock was not taken";
    close(ready[0]);
    return Helper{process};
}

// A process that waits long for a lock says so once, and goes on when the lock is released.
TEST_F(ProcessesAtOnce, ALongWaitForALockIsToldOnce)
{
    // The trace file is needed for the wait on t.txt.lock, and its small limit of 1000 leads to
    // the archive that the last line looks for.
    configure("van.trel.trace.level = 400\nvan.trel.trace.output.console = false\nvan.trel.trace.output.file = 1\n"
              "van.trel.trace.output.file.maxsize = 1000\nvan.trel.trace.output.file.filename = t.txt");
    const std::string stateLock = std::filesystem::path(path()).parent_path() / "host.json.lock";
    const struct {
        std::string line, lockFile;
        int lock;
        std::string told;
    } waits[] = {
        // Readers may go on, while the change waits.
        {"-n 1 ALIAS held", stateLock, LOCK_SH,
         "netPMXAPI simulator: waiting for another process to release " + stateLock + "\n"},
        {"-i", stateLock, LOCK_EX, "netPMXAPI simulator: waiting for another process to release " + stateLock + "\n"},
        {"-pinfo 1", path("t.txt.lock"), LOCK_EX,
         "Waiting for another process to release " + path("t.txt.lock") + "\n"},
        // The product's own files that two processes may write at once.
        {"-save saved.xml", path("saved.xml"), LOCK_EX, "Waiting for another process to release saved.xml\n"},
    };
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.line);
        Outcome outcome;
        {
            // The first two waits expect the same text. Left over from the run before, it would
            // make the holder release the lock at once.
            writeFile("../err", "");
            const Helper holder = holdLock(wait.lockFile, wait.lock, path("../err"), wait.told);
            outcome = run(wait.line);
        }
        EXPECT_EQ(outcome.status, 0u);
        EXPECT_EQ(occurrences(outcome.err, wait.told), 1) << outcome.err;
    }
    EXPECT_EQ(host.get("/adapters/0/ports/0/alias"), R"("held")");
    EXPECT_TRUE(exists("t.txt.archive"));
}

// A link as the state file stays a link, so that a process that names its target sees the change.
TEST_F(ProcessesAtOnce, AStateFileThatIsALinkIsFollowed)
{
    const std::filesystem::path link = std::filesystem::path(path()).parent_path() / "link.json";
    // The target is relative and so is found from the folder of the link.
    std::filesystem::create_symlink("host.json", link);
    environment["NETPMXAPI_SIM_STATE"] = link;
    ASSERT_EQ(run("-n 1 ALIAS linked").status, 0u);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(host.get("/adapters/0/ports/0/alias"), R"("linked")");
    // The lock lies beside the target, so processes that come by either name meet at one lock.
    EXPECT_TRUE(exists("../host.json.lock"));
    EXPECT_FALSE(exists("../link.json.lock"));
}

TEST_F(ProcessesAtOnce, AChangeRemovesTheDraftsOfEndedProcesses)
{
    // A child that has ended and been waited for leaves a number that belongs to no process.
    // Without the wait it would still exist as a zombie.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string endedDraft = "../host.json." + std::to_string(ended) + ".new";
    // The test itself runs on during the command, so a draft under its number counts as in use.
    const std::string runningDraft = "../host.json." + std::to_string(getpid()) + ".new";
    // "copy" is no process number, so this file is not a draft, although its name begins and ends
    // like one.
    const std::string otherFile = "../host.json.copy.new";
    for (const std::string& file : {endedDraft, runningDraft, otherFile})
        writeFile(file, "{}");

    ASSERT_EQ(run("-n 1 ALIAS tidy").status, 0u);
    EXPECT_FALSE(exists(endedDraft));
    EXPECT_TRUE(exists(runningDraft));
    EXPECT_TRUE(exists(otherFile));
}

TEST_F(ProcessesAtOnce, AMissingStateFolderIsNamed)
{
    environment["NETPMXAPI_SIM_STATE"] = path("../missing/host.json");
    const Outcome outcome = run("-n 1 ALIAS lost");
    EXPECT_NE(outcome.status, 0u);
    EXPECT_THAT(outcome.err, HasSubstr("the folder of the state file does not exist: " + path("../missing") + "\n"));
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
    // Gives -vtsave a team to write.
    run("-teamnew 1 1,2 mine");
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.first);
        // Holds the files of the first line at index 0 and of the second at index 1. A mixture of
        // two writers matches neither of them.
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
        // The fresh file that follows a rotation would be smaller than the limit of 1000 bytes.
        EXPECT_GE(readFile("t.txt.archive").size(), 1000u);
    }
}

} // namespace
