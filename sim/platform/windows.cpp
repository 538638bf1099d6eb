#include "sim/platform/platform.h"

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

FileLock::FileLock(const std::filesystem::path& path, bool exclusive)
    : handle_(reinterpret_cast<std::intptr_t>(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)))
{
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    if (file == INVALID_HANDLE_VALUE)
        return;
    // The first byte stands for the whole file; a lock may lie beyond its end.
    OVERLAPPED start{};
    held_ = LockFileEx(file, exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, 1, 0, &start) != FALSE;
}

FileLock::~FileLock()
{
    // Closing the file releases the lock.
    if (HANDLE file = reinterpret_cast<HANDLE>(handle_); file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
}

} // namespace sim
