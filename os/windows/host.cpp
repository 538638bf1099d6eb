#include "os/host.h"

#include "os/windows/handle.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include <lmcons.h>

namespace os {
namespace {

constexpr DWORD kLongestPath = 32768;

// For the calls that older systems lack; null there.
template <typename Function>
Function* kernelFunction(const char* name)
{
    const FARPROC address = GetProcAddress(GetModuleHandleA("kernel32.dll"), name);
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

// The extended record, or just its basic part where the system refuses that.
std::optional<OSVERSIONINFOEXA> versionRecord()
{
    for (const std::size_t size : {sizeof(OSVERSIONINFOEXA), sizeof(OSVERSIONINFOA)}) {
        OSVERSIONINFOEXA record{.dwOSVersionInfoSize = static_cast<DWORD>(size)};
        if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&record)) != FALSE)
            return record;
    }
    return std::nullopt;
}

DWORD productCode(const OSVERSIONINFOEXA& version)
{
    DWORD code = 0;
    if (auto* getProductInfo = kernelFunction<BOOL WINAPI(DWORD, DWORD, DWORD, DWORD, PDWORD)>("GetProductInfo"))
        getProductInfo(version.dwMajorVersion, version.dwMinorVersion, version.wServicePackMajor,
                       version.wServicePackMinor, &code);
    return code;
}

std::string registryProductType()
{
    std::array<char, 80> type{};
    DWORD size = type.size();
    const LSTATUS status = RegGetValueA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions",
                                        "ProductType", RRF_RT_REG_SZ, nullptr, type.data(), &size);
    return status == ERROR_SUCCESS ? type.data() : "";
}

// The thread's own token when it acts for someone else, otherwise that of the process.
Handle accessToken()
{
    HANDLE token = nullptr;
    if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, &token) != FALSE)
        return Handle{token};
    if (GetLastError() == ERROR_NO_TOKEN && OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) != FALSE)
        return Handle{token};
    return nullptr;
}

} // namespace

std::optional<WindowsFacts> windowsFacts()
{
    const auto version = versionRecord();
    if (!version)
        return std::nullopt;
    return WindowsFacts{.platform = static_cast<Platform>(version->dwPlatformId),
                        .majorVersion = version->dwMajorVersion,
                        .minorVersion = version->dwMinorVersion,
                        .build = version->dwBuildNumber,
                        .servicePack = version->szCSDVersion,
                        .workstation = version->wProductType == VER_NT_WORKSTATION,
                        .suites = version->wSuiteMask,
                        .productCode = productCode(*version),
                        .serverR2 = GetSystemMetrics(SM_SERVERR2) != 0,
                        .registryProductType = registryProductType()};
}

ProcessorFacts processorFacts()
{
    SYSTEM_INFO system{};
    if (auto* getNativeSystemInfo = kernelFunction<void WINAPI(LPSYSTEM_INFO)>("GetNativeSystemInfo"))
        getNativeSystemInfo(&system);
    else
        GetSystemInfo(&system);
    return {.architecture = static_cast<Architecture>(system.wProcessorArchitecture),
            .oemId = system.dwOemId,
            .count = system.dwNumberOfProcessors,
            .type = system.dwProcessorType,
            .pageSize = system.dwPageSize,
            .lowestAddress = reinterpret_cast<std::uintptr_t>(system.lpMinimumApplicationAddress),
            .highestAddress = reinterpret_cast<std::uintptr_t>(system.lpMaximumApplicationAddress),
            .activeMask = system.dwActiveProcessorMask};
}

std::string computerName()
{
    std::array<char, MAX_COMPUTERNAME_LENGTH + 1> name{};
    DWORD size = name.size();
    return GetComputerNameA(name.data(), &size) != FALSE ? name.data() : "";
}

std::string userName()
{
    std::array<char, UNLEN + 1> name{};
    DWORD size = name.size();
    return GetUserNameA(name.data(), &size) != FALSE ? name.data() : "";
}

std::string workingDirectory()
{
    std::string path(kLongestPath, '\0');
    const DWORD length = GetCurrentDirectoryA(kLongestPath, path.data());
    return path.substr(0, length < kLongestPath ? length : 0);
}

std::string installationDirectory()
{
    std::string path(kLongestPath, '\0');
    path.resize(GetModuleFileNameA(nullptr, path.data(), kLongestPath));
    const std::size_t end = path.find_last_of("\\:");
    if (end == std::string::npos)
        return {};
    return path.substr(0, path[end] == ':' ? end + 1 : end);
}

bool isAdministrator()
{
    const Handle token = accessToken();
    if (!token)
        return false;

    // A domain user can be in hundreds of groups, so the list has no size that is always enough.
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenGroups, nullptr, 0, &size);
    std::vector<std::byte> list(size);
    if (list.empty() || GetTokenInformation(token.get(), TokenGroups, list.data(), size, &size) == FALSE)
        return false;

    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(list.data());
    return std::ranges::any_of(std::span{&groups->Groups[0], groups->GroupCount}, [](const SID_AND_ATTRIBUTES& group) {
        return IsWellKnownSid(group.Sid, WinBuiltinAdministratorsSid) != FALSE;
    });
}

bool createStartupMutex()
{
    static Handle mutex;
    if (!mutex)
        mutex.reset(CreateMutexA(nullptr, FALSE, nullptr));
    return mutex != nullptr;
}

std::string lastErrorText()
{
    std::array<char, 1024> text{};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(),
                   MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text.data(), text.size(), nullptr);
    return text.data();
}

} // namespace os
