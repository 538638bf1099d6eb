#include "sim/model/state.h"

#include "sim/platform/platform.h"

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sim {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct State {
    json document = json::object();
    std::optional<std::string> source; // the text that the document came from; none before the first read
    std::string damage;
    bool changed = false;
    uint64_t revision = 0;
    std::optional<fs::path> folder;
    // Held from the first change until the file is replaced or the changes are dropped. No other process writes
    // meanwhile, so the text read under it stays current.
    std::optional<FileLock> lock;
    bool readUnderLock = false;
    // The revision that the running change began reading at.
    std::optional<uint64_t> changeStart;
} state;

// Thrown when a change finds the file replaced since it began reading. It is no std::exception, so that no body's
// handler takes it for an error.
struct StaleReading {};

fs::path statePath()
{
    const fs::path chosen = pathFromEnvironment("NETPMXAPI_SIM_STATE");
    return chosen.empty() ? state.folder.value_or(executableFolder()) / "netpmxapi-sim.json" : chosen;
}

fs::path lockPath()
{
    return fs::path(statePath()) += ".lock";
}

void releaseLock()
{
    state.lock.reset();
    state.readUnderLock = false;
}

// Takes the lock and reads what other processes have written. The lock lasts until the state is saved or discarded.
void lockForChange()
{
    if (state.lock)
        return;
    state.lock.emplace(lockPath(), true);
    if (!state.lock->held()) {
        releaseLock();
        throw StateAccessError("the state file cannot be locked");
    }
    refreshState();
    if (state.changeStart && state.revision != *state.changeStart)
        throw StaleReading{};
}

// A file that cannot be read yields no text, and so counts as damaged.
std::string readSource(const fs::path& path)
{
    // Windows cannot replace a file that another process is reading.
    const std::optional<FileLock> reading = state.lock ? std::nullopt : std::make_optional<FileLock>(lockPath(), false);
    std::error_code error;
    if (!fs::exists(path, error) && !error)
        return kDemoHost;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

} // namespace

bool replaceFile(const fs::path& path, const std::string& text, std::ios::openmode mode)
{
    // Each process drafts beside the target, under a name of its own, because a rename is atomic within one volume.
    const fs::path draft = fs::path(path) += "." + std::to_string(processId()) + ".new";
    std::ofstream file(draft, mode);
    file << text;
    file.close();

    std::error_code error;
    if (file)
        fs::rename(draft, path, error);
    if (file && !error)
        return true;
    fs::remove(draft, error);
    return false;
}

void keepStateIn(const fs::path& folder)
{
    state.folder = folder;
}

void refreshState()
{
    if (state.changed || state.readUnderLock)
        return;
    state.readUnderLock = state.lock.has_value();
    const fs::path path = statePath();
    std::string text = readSource(path);
    if (text == state.source)
        return;

    ++state.revision;
    state.source = std::move(text);
    std::string problem;
    try {
        state.document = json::parse(*state.source);
        if (!state.document.is_object())
            problem = "it must hold one JSON object";
    } catch (const json::exception& error) {
        problem = error.what();
    }
    state.damage.clear();
    if (!problem.empty()) {
        state.damage = "the state file " + path.string() + " is damaged: " + problem;
        state.document = json::object();
    }
}

const json& document()
{
    if (!state.source)
        refreshState();
    return state.document;
}

void prepareChange()
{
    if (!state.changed)
        lockForChange();
}

json& documentForChange()
{
    prepareChange();
    requireSoundState();
    state.changed = true;
    ++state.revision;
    return state.document;
}

uint64_t stateRevision()
{
    document();
    return state.revision;
}

void requireSoundState()
{
    document();
    if (!state.damage.empty())
        throw StateError(state.damage);
}

void runAsOneChange(const std::function<void()>& change)
{
    if (state.changeStart) {
        change();
        return;
    }
    document();
    state.changeStart = state.revision;
    try {
        change();
        state.changeStart.reset();
    } catch (const StaleReading&) {
        // The lock is held now, so the state cannot move again.
        state.changeStart.reset();
        change();
    } catch (...) {
        state.changeStart.reset();
        throw;
    }
}

bool saveState()
{
    if (!state.changed) {
        releaseLock();
        return true;
    }
    // Aliases and names arrive in the console's code page, which need not be UTF-8.
    std::string text = state.document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    if (!replaceFile(statePath(), text, std::ios::binary)) {
        discardChanges();
        return false;
    }
    state.source = std::move(text);
    state.changed = false;
    releaseLock();
    return true;
}

void discardChanges()
{
    if (state.changed)
        state.source.reset();
    state.changed = false;
    releaseLock();
}

} // namespace sim
