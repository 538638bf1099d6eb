// The little that the simulator needs from the operating system.
#pragma once

#include <cstdint>
#include <filesystem>

namespace sim {

std::filesystem::path executableFolder();

// Empty when the variable is not set.
std::filesystem::path pathFromEnvironment(const char* variable);

// A path that a caller of the library gave, in the system's own narrow encoding.
std::filesystem::path pathFromCaller(const char* path);

uint32_t processId();

// A lock on a file, made when it is missing, that other processes wait for until it is released with this object.
// Many may hold a shared lock at once, and an exclusive one only alone.
class FileLock {
public:
    FileLock(const std::filesystem::path& path, bool exclusive);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the file could not be opened or locked.
    [[nodiscard]] bool held() const { return held_; }

private:
    std::intptr_t handle_;
    bool held_ = false;
};

} // namespace sim
