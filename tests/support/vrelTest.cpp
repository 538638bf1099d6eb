#include "support/vrelTest.h"

#include "core/text.h"
#include "os/files.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Json = nlohmann::json;

constexpr unsigned kSecondsPerRun = 120;

// Set apart from every status, so that a sanitizer's report is never taken for an expected failure.
constexpr int kSanitizerExitCode = 250;

std::string makeRoot()
{
    std::string root = testing::TempDir() + "vrel-XXXXXX";
    if (mkdtemp(root.data()) == nullptr)
        throw std::runtime_error{"cannot create " + root};
    return root;
}

Json readJson(const std::string& file)
{
    return Json::parse(os::readFile(file, SIZE_MAX).value());
}

void writeText(const std::string& file, std::string_view text)
{
    std::filesystem::create_directories(std::filesystem::path{file}.parent_path());
    std::ofstream{file, std::ios::binary} << text;
}

std::vector<std::string> splitLine(std::string_view line)
{
    std::vector<std::string> words;
    bool quoted = false;
    for (const std::string_view piece : splitFields(line, '\'')) {
        for (const std::string_view word : quoted ? std::vector{piece} : splitTokens(piece, " "))
            words.emplace_back(word);
        quoted = !quoted;
    }
    return words;
}

// Null-terminated, and valid as long as the words are.
std::vector<char*> argumentVector(std::vector<std::string>& words)
{
    words.insert(words.begin(), VREL_BIN_DIR "/vantrel");
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    return arguments;
}

// An exit code stops at 255, but the host program's last line has the whole status.
std::optional<VrelStatus> reportedStatus(const std::string& errors)
{
    constexpr std::string_view kMark = " (status ";
    const std::size_t at = errors.rfind(kMark);
    if (at == std::string::npos || !errors.ends_with(")\n"))
        return std::nullopt;
    return static_cast<VrelStatus>(toWideNumber(errors.substr(at + kMark.size())));
}

// The host program's last line holds the whole status, which the exit code only agrees with.
Outcome withReportedStatus(Outcome outcome, const std::vector<std::string>& words)
{
    const VrelStatus exitCode = std::exchange(outcome.status, reportedStatus(outcome.err).value_or(0));
    EXPECT_EQ(exitCode, std::min(outcome.status, 255u)) << testing::PrintToString(words) << "\n" << outcome.err;
    return outcome;
}

} // namespace

std::vector<std::string> Outcome::callsTo(std::string_view start) const
{
    std::vector<std::string> found;
    std::ranges::copy_if(calls, std::back_inserter(found),
                         [start](const auto& call) { return call.starts_with(start); });
    return found;
}

void SimulatedHost::use(const std::string& name) const
{
    writeText(stateFile_, os::readFile(VREL_SOURCE_DIR "/sim/hosts/" + name + ".json", SIZE_MAX).value());
}

void SimulatedHost::set(const std::string& pointer, const std::string& json) const
{
    Json state = readJson(stateFile_);
    state[Json::json_pointer{pointer}] = Json::parse(json);
    writeText(stateFile_, state.dump(2));
}

std::string SimulatedHost::get(const std::string& pointer) const
{
    return readJson(stateFile_)[Json::json_pointer{pointer}].dump();
}

namespace {

Json faultOf(const std::string& function, const FaultScope& scope)
{
    Json fault{{"function", function}};
    if (scope.adapter >= 0)
        fault["adapter"] = scope.adapter;
    if (scope.port >= 0)
        fault["port"] = scope.port;
    if (!scope.calls.empty())
        fault["calls"] = scope.calls;
    return fault;
}

} // namespace

void SimulatedHost::fail(const std::string& function, VrelStatus status, const FaultScope& scope) const
{
    Json fault = faultOf(function, scope);
    fault["status"] = status;
    set("/faults/-", fault.dump());
}

void SimulatedHost::kill(const std::string& function, const FaultScope& scope) const
{
    Json fault = faultOf(function, scope);
    fault["kill"] = true;
    set("/faults/-", fault.dump());
}

void SimulatedHost::clearFaults() const
{
    set("/faults", "[]");
}

VrelTest::VrelTest() : root_(makeRoot()), host(root_ + "/host.json")
{
    std::filesystem::create_directory(path());
    host.use("demo");

    const std::string sanitizerOptions = "exitcode=" + std::to_string(kSanitizerExitCode);
    environment = {{"VANTREL_INSTALL_DIR", path()},
                   {"VANTREL_TIME_SCALE", "0"},
                   {"VANTREL_ADMIN", "1"},
                   {"VANTREL_WINDOWS_VERSION", "6.1"},
                   {"NETPMXAPI_SIM_STATE", root_ + "/host.json"},
                   {"NETPMXAPI_SIM_LOG", root_ + "/calls"},
                   {"ASAN_OPTIONS", sanitizerOptions},
                   {"UBSAN_OPTIONS", sanitizerOptions}};
}

VrelTest::~VrelTest()
{
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

pid_t VrelTest::start(const std::function<void()>& child, std::string_view input, const std::string& slot) const
{
    writeText(root_ + "/in" + slot, input);
    writeText(root_ + "/calls" + slot, "");
    std::fflush(nullptr);

    const pid_t process = fork();
    if (process == 0) {
        alarm(kSecondsPerRun);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        setenv("NETPMXAPI_SIM_LOG", (root_ + "/calls" + slot).c_str(), 1);
        if (chdir(path().c_str()) == 0 && std::freopen((root_ + "/in" + slot).c_str(), "r", stdin) != nullptr &&
            std::freopen((root_ + "/out" + slot).c_str(), "w", stdout) != nullptr &&
            std::freopen((root_ + "/err" + slot).c_str(), "w", stderr) != nullptr)
            child();
        std::abort();
    }
    return process;
}

Outcome VrelTest::finish(pid_t process, const std::string& slot) const
{
    int ending = 0;
    waitpid(process, &ending, 0);
    Outcome outcome{.status = static_cast<VrelStatus>(WEXITSTATUS(ending)),
                    .out = os::readFile(root_ + "/out" + slot, SIZE_MAX).value_or(""),
                    .err = os::readFile(root_ + "/err" + slot, SIZE_MAX).value_or("")};
    const std::string log = os::readFile(root_ + "/calls" + slot, SIZE_MAX).value_or("");
    for (const std::string_view call : splitTokens(log, "\n"))
        outcome.calls.emplace_back(call);

    outcome.killed = WIFSIGNALED(ending) && WTERMSIG(ending) == SIGKILL &&
                     host.get("/faults").find("\"kill\":true") != std::string::npos;
    if (outcome.killed)
        return outcome;
    EXPECT_TRUE(WIFEXITED(ending)) << "ended by signal " << WTERMSIG(ending) << "\n" << outcome.err;
    EXPECT_THAT(outcome.callsTo("unreleased "), IsEmpty());
    EXPECT_THAT(outcome.callsTo("cnaFreeMem block=unknown"), IsEmpty());
    return outcome;
}

Outcome VrelTest::spawn(const std::function<void()>& child, std::string_view input) const
{
    return finish(start(child, input, ""), "");
}

Outcome VrelTest::run(std::string_view line, std::string_view input) const
{
    return runWords(splitLine(line), input);
}

Outcome VrelTest::runWords(const std::vector<std::string>& words, std::string_view input) const
{
    std::vector<std::string> line = words;
    const std::vector<char*> arguments = argumentVector(line);
    return withReportedStatus(spawn([&arguments] { execv(arguments.front(), arguments.data()); }, input), words);
}

std::vector<Outcome> VrelTest::runTogether(const std::vector<std::string>& lines) const
{
    std::vector<std::vector<std::string>> words;
    std::ranges::transform(lines, std::back_inserter(words), splitLine);
    std::vector<std::vector<std::string>> programLines = words;
    std::vector<pid_t> processes;
    for (std::size_t each = 0; each < lines.size(); ++each) {
        const std::vector<char*> arguments = argumentVector(programLines[each]);
        processes.push_back(
            start([&arguments] { execv(arguments.front(), arguments.data()); }, {}, "." + std::to_string(each)));
    }

    std::vector<Outcome> outcomes;
    for (std::size_t each = 0; each < lines.size(); ++each)
        outcomes.push_back(withReportedStatus(finish(processes[each], "." + std::to_string(each)), words[each]));
    return outcomes;
}

Outcome VrelTest::inProcess(const std::function<void()>& body, std::string_view input) const
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int failuresBefore = result.total_part_count();

    Outcome outcome = spawn(
        [&] {
            body();
            std::exit(result.total_part_count() == failuresBefore ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        input);
    EXPECT_EQ(outcome.status, 0u) << "the process failed:\n" << outcome.out << outcome.err;
    return outcome;
}

Outcome VrelTest::session(const std::function<void()>& body, std::string_view input) const
{
    return inProcess(
        [&body] {
            const InitRecord record = initRecord();
            ASSERT_EQ(vrel_Initialize(&record), CLI_ERR_NONE);
            // As the host does, it goes on after a load that left a card unread.
            const VrelStatus loaded = vrel_ReLoadAdapters(&record);
            std::uint32_t count = 0;
            ASSERT_TRUE(loaded == CLI_ERR_NONE || vrel_GetDiscoveredAdaptersCount(&count) == loaded) << loaded;
            body();
            EXPECT_EQ(vrel_Cleanup(), CLI_ERR_NONE);
        },
        input);
}

VrelStatus VrelTest::command(std::string_view line)
{
    std::vector<std::string> words = splitLine(line);
    std::vector<char*> arguments = argumentVector(words);
    const OutputRecord console{.mode = VREL_OUTPUT_CONSOLE};

    std::uint8_t interactive = 0;
    vrel_GetInteractiveMode(&interactive);
    vrel_SetInteractiveMode(0);
    const VrelStatus status =
        vrel_GetNonInteractiveArgsOutput(static_cast<int>(words.size()), arguments.data(), &console);
    vrel_SetInteractiveMode(interactive);
    return status;
}

InitRecord VrelTest::initRecord()
{
    static char* noArguments[] = {nullptr};
    return {.argv = noArguments};
}

std::string VrelTest::path(const std::string& name) const
{
    return root_ + "/install" + (name.empty() ? "" : "/" + name);
}

bool VrelTest::exists(const std::string& name) const
{
    return os::pathExists(path(name));
}

std::string VrelTest::readFile(const std::string& name) const
{
    const std::optional<std::string> bytes = os::readFile(path(name), SIZE_MAX);
    EXPECT_TRUE(bytes) << "cannot read " << name;
    return bytes.value_or("");
}

void VrelTest::writeFile(const std::string& name, std::string_view bytes) const
{
    writeText(path(name), bytes);
}

void VrelTest::configure(const std::string& lines) const
{
    os::appendToFile(path("vantrel.cfg"), lines + "\n");
}

void VrelTest::enableFeatureBit(int bit) const
{
    configure("van.trel.trace.param.vantrel.mask.1.bit." + std::to_string(bit) + " = ALL-1");
}

int occurrences(std::string_view text, std::string_view part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
