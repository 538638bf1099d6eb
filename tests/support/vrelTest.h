// The fixture of the end-to-end tests: the real program, in a private installation folder, on a simulated host.
//
// Every run is a process of its own, as it is for a user. A run fails its test when it crashes, trips a sanitizer or
// leaves a block or handle of the adapter library unreleased.
#pragma once

#include "vrel/vrel.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

struct Outcome {
    VrelStatus status = 0;
    std::string out;
    std::string err;
    std::vector<std::string> calls; // the adapter library's log, such as "cnaSetPortAlias adapter=0 port=1 alias=lab"
    bool killed = false;            // by a kill point of the simulated host

    // The calls whose line starts with the text.
    std::vector<std::string> callsTo(std::string_view start) const;
};

// Which calls a fault applies to; everything, unless narrowed.
struct FaultScope {
    int adapter = -1;
    int port = -1;          // within the adapter
    std::vector<int> calls; // of the matching calls in each process, counted from 1
};

// The simulator's state file. It starts as the demo host. Places are JSON pointers, and values are JSON texts.
class SimulatedHost {
public:
    explicit SimulatedHost(std::string stateFile) : stateFile_(std::move(stateFile)) {}

    // One of sim/hosts/, such as "empty".
    void use(const std::string& name) const;

    // host.set("/adapters/0/ports/1/alias", R"("lab")"). The empty pointer replaces the whole host.
    void set(const std::string& pointer, const std::string& json) const;

    // "null" where nothing is stored.
    std::string get(const std::string& pointer) const;

    void fail(const std::string& function, VrelStatus status, const FaultScope& scope = {}) const;
    // The process ends at the call, as a kill from outside ends it.
    void kill(const std::string& function, const FaultScope& scope) const;
    void clearFaults() const;

private:
    std::string stateFile_;
};

class VrelTest : public testing::Test {
protected:
    VrelTest();
    ~VrelTest() override;

    // Runs vantrel. The line is split at blanks, except between single quotes.
    Outcome run(std::string_view line, std::string_view input = {}) const;
    Outcome runWords(const std::vector<std::string>& words, std::string_view input = {}) const;

    // Starts a vantrel for each line at once, without input, and waits for all of them.
    std::vector<Outcome> runTogether(const std::vector<std::string>& lines) const;

    // Runs the body as a host that has started the library in interactive mode and loaded the adapters, and cleans up
    // afterwards. The body may use EXPECT and ASSERT, but what it changes in memory stays in its process.
    Outcome session(const std::function<void()>& body, std::string_view input = {}) const;

    // The same without the start-up and the clean-up.
    Outcome inProcess(const std::function<void()>& body, std::string_view input = {}) const;

    // Inside a session: runs a command line, in command-line mode.
    static VrelStatus command(std::string_view line);

    // Inside a process: a record that reads the configuration and asks for interactive mode.
    static InitRecord initRecord();

    // The installation folder is also the working directory. Names are relative to it.
    std::string path(const std::string& name = {}) const;
    bool exists(const std::string& name) const;
    std::string readFile(const std::string& name) const;
    void writeFile(const std::string& name, std::string_view bytes) const;

    // Adds lines to vantrel.cfg.
    void configure(const std::string& lines) const;

    // Sets a bit of the program's own feature mask.
    void enableFeatureBit(int bit) const;

private:
    // A slot keeps the files of a process apart from those of the others that run at the same time.
    pid_t start(const std::function<void()>& child, std::string_view input, const std::string& slot) const;
    Outcome finish(pid_t process, const std::string& slot) const;
    Outcome spawn(const std::function<void()>& child, std::string_view input) const;

    std::string root_;

protected:
    SimulatedHost host;

    // For the next runs, such as environment["VANTREL_ADMIN"] = "0".
    std::map<std::string, std::string> environment;
};

int occurrences(std::string_view text, std::string_view part);
