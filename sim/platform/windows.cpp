#include "sim/platform/platform.h"

#include <cstdlib>
#include <string>

#include <windows.h>

namespace sim {

std::filesystem::path executableFolder()
{
    constexpr DWORD kLongestPath = 32768;
    std::wstring name(kLongestPath, L'\0');
    name.resize(GetModuleFileNameW(nullptr, name.data(), kLongestPath));
    return std::filesystem::path(name).parent_path();
}

std::filesystem::path pathFromEnvironment(const char* variable)
{
    const std::wstring name = std::filesystem::path(variable).wstring();
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name.c_str(), value.data(), size));
    return value;
}

std::filesystem::path pathFromCaller(const char* path)
{
    // The ANSI code page, where std::filesystem would read UTF-8.
    const int size = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    std::wstring wide(size > 0 ? size : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), size);
    wide.resize(wide.size() - 1);
    return wide;
}

uint32_t processId()
{
    return GetCurrentProcessId();
}

void killThisProcess()
{
    TerminateProcess(GetCurrentProcess(), 9);
    std::_Exit(9);
}

Replacement replaceUnlessChanged(const std::filesystem::path& draft, const std::filesystem::path& path,
                                 const std::function<bool()>& unchanged)
{
    // Nobody can take away a lock file that a process holds open here, so the lock alone keeps the others out.
    if (!unchanged())
        return Replacement::stale;
    const bool exists = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (MoveFileExW(draft.c_str(), path.c_str(), exists ? MOVEFILE_REPLACE_EXISTING : 0) != FALSE)
        return Replacement::done;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Replacement::stale : Replacement::failed;
}

bool processRuns(uint32_t id)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr)
        // A process that this one may not ask about runs all the same.
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    const bool running = GetExitCodeProcess(process, &exitCode) != FALSE && exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

FileLock::FileLock(const std::filesystem::path& path)
    // Without the sharing of deletion nobody can remove or replace the file while a process has it open.
    : handle_(reinterpret_cast<std::intptr_t>(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr)))
{
}

FileLock::~FileLock()
{
    // Closing the file releases the lock.
    if (opened())
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool FileLock::opened() const
{
    return reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE;
}

namespace {

bool lockFirstByte(std::intptr_t handle, DWORD flags)
{
    // The first byte stands for the whole file; a lock may lie beyond its end.
    OVERLAPPED start{};
    return LockFileEx(reinterpret_cast<HANDLE>(handle), flags, 0, 1, 0, &start) != FALSE;
}

DWORD exclusiveFlag(bool exclusive)
{
    return exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
}

} // namespace

FileLock::Attempt FileLock::tryLock(bool exclusive)
{
    if (lockFirstByte(handle_, exclusiveFlag(exclusive) | LOCKFILE_FAIL_IMMEDIATELY))
        return Attempt::held;
    const DWORD error = GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Attempt::busy : Attempt::failed;
}

bool FileLock::lock(bool exclusive)
{
    return lockFirstByte(handle_, exclusiveFlag(exclusive));
}

bool FileLock::isAt(const std::filesystem::path& path) const
{
    const HANDLE named =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION open{}, found{};
    const bool same = GetFileInformationByHandle(reinterpret_cast<HANDLE>(handle_), &open) != FALSE &&
                      GetFileInformationByHandle(named, &found) != FALSE &&
                      open.dwVolumeSerialNumber == found.dwVolumeSerialNumber &&
                      open.nFileIndexHigh == found.nFileIndexHigh && open.nFileIndexLow == found.nFileIndexLow;
    CloseHandle(named);
    return same;
}

} // namespace sim
