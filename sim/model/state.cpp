#include "sim/model/state.h"

#include "sim/platform/platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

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

// How long a process waits for a lock before it says so, and how often it looks meanwhile.
constexpr auto kPatience = std::chrono::seconds(2);
constexpr auto kLookInterval = std::chrono::milliseconds(1);

// The file that a symbolic link leads to, also when there is none yet, so that the link stays and the target changes.
fs::path followLinks(fs::path path)
{
    constexpr int kMostLinks = 40;
    std::error_code error;
    for (int link = 0; link < kMostLinks && fs::is_symlink(path, error); ++link) {
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = path.parent_path() / target;
    }
    return path;
}

fs::path statePath()
{
    const fs::path chosen = pathFromEnvironment("NETPMXAPI_SIM_STATE");
    return followLinks(chosen.empty() ? state.folder.value_or(executableFolder()) / "netpmxapi-sim.json" : chosen);
}

fs::path lockPath()
{
    return fs::path(statePath()) += ".lock";
}

// Waits for the lock, and says once on the error stream what it waits for should that take long.
bool waitForLock(FileLock& lock, bool exclusive, const fs::path& path, bool& told)
{
    const auto patienceEnds = std::chrono::steady_clock::now() + kPatience;
    while (!told) {
        switch (lock.tryLock(exclusive)) {
        case FileLock::Attempt::held:
            return true;
        case FileLock::Attempt::failed:
            return false;
        case FileLock::Attempt::busy:
            break;
        }
        if (std::chrono::steady_clock::now() < patienceEnds) {
            std::this_thread::sleep_for(kLookInterval);
            continue;
        }
        std::fprintf(stderr, "netPMXAPI simulator: waiting for another process to release %s\n", path.string().c_str());
        told = true;
    }
    return lock.lock(exclusive);
}

// Another process may remove or replace the lock file meanwhile, and a lock on a file that the path no longer names
// keeps nobody out, so the lock is taken again until it is on the file at the path. Empty when that cannot be done.
void takeLock(std::optional<FileLock>& lock, const fs::path& path, bool exclusive)
{
    bool told = false;
    for (;;) {
        lock.emplace(path);
        if (!lock->opened() || !waitForLock(*lock, exclusive, path, told)) {
            lock.reset();
            return;
        }
        if (lock->isAt(path))
            return;
    }
}

// Drafts of processes that ended before they put theirs in place, such as "netpmxapi-sim.json.1234.new".
void removeAbandonedDrafts(const fs::path& path)
{
    const std::string prefix = path.filename().string() + ".";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".new"))
            continue;
        const std::string id = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (id.empty() || id.size() > 10 ||
            !std::ranges::all_of(id, [](char digit) { return digit >= '0' && digit <= '9'; }))
            continue;
        if (const uint64_t process = std::stoull(id);
            process != processId() && !processRuns(static_cast<uint32_t>(process)))
            fs::remove(entry.path(), error);
    }
}

void releaseLock()
{
    state.lock.reset();
    state.readUnderLock = false;
}

[[noreturn]] void reportNoLock()
{
    const fs::path folder = statePath().parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error))
        throw StateAccessError("the folder of the state file does not exist: " + folder.string());
    throw StateAccessError("the state file cannot be locked: " + lockPath().string());
}

// Takes the lock and reads what other processes have written. The lock lasts until the state is saved or discarded.
void lockForChange()
{
    if (state.lock)
        return;
    takeLock(state.lock, lockPath(), true);
    if (!state.lock) {
        releaseLock();
        reportNoLock();
    }
    removeAbandonedDrafts(statePath());
    refreshState();
    if (state.changeStart && state.revision != *state.changeStart)
        throw StaleReading{};
}

// A file that cannot be read yields no text, and so counts as damaged.
std::string readSource(const fs::path& path)
{
    // Windows cannot replace a file that another process is reading.
    std::optional<FileLock> reading;
    if (!state.lock)
        takeLock(reading, lockPath(), false);
    std::error_code error;
    if (!fs::exists(path, error) && !error)
        return kDemoHost;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Each process drafts beside the target, under a name of its own, because a rename is atomic within one volume. Empty
// when the draft cannot be written.
std::optional<fs::path> writeDraft(const fs::path& path, const std::string& text, std::ios::openmode mode)
{
    const fs::path draft = fs::path(path) += "." + std::to_string(processId()) + ".new";
    std::ofstream file(draft, mode);
    file << text;
    file.close();
    if (file)
        return draft;
    std::error_code error;
    fs::remove(draft, error);
    return std::nullopt;
}

bool putInPlace(const fs::path& draft, const fs::path& path)
{
    std::error_code error;
    fs::rename(draft, path, error);
    if (!error)
        return true;
    fs::remove(draft, error);
    return false;
}

} // namespace

bool replaceFile(const fs::path& named, const std::string& text, std::ios::openmode mode)
{
    const fs::path path = followLinks(named);
    // A device or a pipe is written as it is: a file in its place would break whatever uses it.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!error && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) {
        std::ofstream file(path, mode);
        file << text;
        file.close();
        return !file.fail();
    }
    const std::optional<fs::path> draft = writeDraft(path, text, mode);
    return draft && putInPlace(*draft, path);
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

namespace {

// Runs the change, and once more under the lock should it find the state replaced since it began reading.
void runOnce(const std::function<void()>& change)
{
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

// Puts the changed state in place. It is stale when another process replaced the file since this one read it, which
// only happens when somebody took the lock file away meanwhile; then the changes are dropped, to be made again.
Replacement commitChanges()
{
    if (!state.changed) {
        releaseLock();
        return Replacement::done;
    }
    // Aliases and names arrive in the console's code page, which need not be UTF-8.
    std::string text = state.document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    const fs::path path = statePath();
    const std::optional<fs::path> draft = writeDraft(path, text, std::ios::binary);
    const Replacement replacement =
        draft ? replaceUnlessChanged(*draft, path, [&path] { return readSource(path) == state.source; })
              : Replacement::failed;
    if (replacement != Replacement::done) {
        std::error_code error;
        if (draft)
            fs::remove(*draft, error);
        discardChanges();
        return replacement;
    }
    state.source = std::move(text);
    state.changed = false;
    releaseLock();
    return Replacement::done;
}

} // namespace

bool runAsOneChange(const std::function<void()>& change)
{
    // The outermost change saves what the inner ones did.
    if (state.changeStart) {
        change();
        return true;
    }
    for (;;) {
        runOnce(change);
        if (const Replacement result = commitChanges(); result != Replacement::stale)
            return result == Replacement::done;
    }
}

void discardChanges()
{
    if (state.changed)
        state.source.reset();
    state.changed = false;
    releaseLock();
}

} // namespace sim
