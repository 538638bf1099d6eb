// The little that the simulator needs from the operating system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace sim {

std::filesystem::path executableFolder();

// Empty when the variable is not set.
std::filesystem::path pathFromEnvironment(const char* variable);

// A path that a caller of the library gave, in the system's own narrow encoding.
std::filesystem::path pathFromCaller(const char* path);

uint32_t processId();

// Whether a process of this id is running now.
bool processRuns(uint32_t id);

// Ends this process at once, as a kill from outside does: no handler, no clean-up, nothing flushed.
[[noreturn]] void killThisProcess();

enum class Replacement { done, stale, failed };

// Renames `draft` over the file at `path`, or to it when there is none, provided that `unchanged` still finds the file
// as this process read it; stale when it does not, or when another process made the file meanwhile. Every process that
// replaces the file so keeps the others from coming in between the check and the rename, also when somebody has taken
// away the lock file that was to keep them apart.
[[nodiscard]] Replacement replaceUnlessChanged(const std::filesystem::path& draft, const std::filesystem::path& path,
                                               const std::function<bool()>& unchanged);

// An open file, made when it is missing, that stands for a lock. Many may hold it shared at once, and exclusively only
// alone; a lock lasts until this object goes.
class FileLock {
public:
    enum class Attempt { held, busy, failed };

    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the file could not be opened.
    [[nodiscard]] bool opened() const;

    // Without waiting: busy while another process holds a lock that excludes this one.
    [[nodiscard]] Attempt tryLock(bool exclusive);
    // Waits for as long as another process holds it. False on an error.
    [[nodiscard]] bool lock(bool exclusive);

    // False once the path names another file than the open one, or none.
    [[nodiscard]] bool isAt(const std::filesystem::path& path) const;

private:
    std::intptr_t handle_;
};

} // namespace sim
