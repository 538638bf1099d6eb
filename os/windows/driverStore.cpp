#include "os/driverStore.h"

#include <memory>

#include <windows.h>

#include <setupapi.h>
#include <shlwapi.h>

namespace os {
namespace {

// What we use of DIFx, which is loaded at run time.
using DifxLog = void(WINAPI*)(DWORD event, DWORD error, PCSTR text, PVOID context);
using DifxSetLog = void(WINAPI*)(DifxLog log, PVOID context);
using DifxUninstall = DWORD(WINAPI*)(PCSTR inf, DWORD flags, const void* installer, BOOL* rebootNeeded);

constexpr DWORD kForce = 0x04;
constexpr DWORD kDeleteFiles = 0x20;

struct InfCloser {
    void operator()(HINF inf) const { SetupCloseInfFile(inf); }
};

struct LibraryCloser {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};

DriverStoreLog activeLog = nullptr;

void WINAPI forwardLog(DWORD event, DWORD error, PCSTR text, PVOID)
{
    activeLog(event, error, text);
}

template <typename Function>
Function findFunction(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// Calls `read(buffer, size, needed)` for the size first, and then for the text.
template <typename Size, typename Read>
std::optional<std::string> readText(const Read& read)
{
    Size size = 0;
    if (read(nullptr, 0, &size) == FALSE)
        return std::nullopt;
    std::vector<char> buffer(size + 1);
    if (read(buffer.data(), size, nullptr) == FALSE)
        return std::nullopt;
    return buffer.data();
}

std::optional<std::string> sectionName(HINF inf, UINT index)
{
    return readText<UINT>(
        [&](char* buffer, UINT size, UINT* needed) { return SetupEnumInfSectionsA(inf, index, buffer, size, needed); });
}

std::optional<std::string> firstField(INFCONTEXT& line)
{
    return readText<DWORD>(
        [&](char* buffer, DWORD size, DWORD* needed) { return SetupGetStringFieldA(&line, 1, buffer, size, needed); });
}

} // namespace

std::optional<std::string> infFolder()
{
    char path[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || PathAppendA(path, "inf") == FALSE)
        return std::nullopt;
    return path;
}

std::optional<std::vector<std::string>> addedServices(const std::string& infPath, const std::string& infClass)
{
    const HINF opened = SetupOpenInfFileA(infPath.c_str(), infClass.c_str(), INF_STYLE_WIN4, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::unique_ptr<void, InfCloser> inf{opened};

    std::vector<std::string> services;
    for (UINT index = 0; const std::optional<std::string> section = sectionName(inf.get(), index); ++index) {
        INFCONTEXT line{};
        BOOL found = SetupFindFirstLineA(inf.get(), section->c_str(), "AddService", &line);
        for (; found != FALSE; found = SetupFindNextLine(&line, &line))
            services.push_back(firstField(line).value_or(""));
    }
    return services;
}

PackageRemoval removeDriverPackage(const std::string& libraryPath, const std::string& infPath, DriverStoreLog log)
{
    using Outcome = PackageRemoval::Outcome;

    const std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryCloser> library{LoadLibraryA(libraryPath.c_str())};
    if (!library)
        return {.outcome = Outcome::NoLibrary};
    const auto setLog = findFunction<DifxSetLog>(library.get(), "DIFXAPISetLogCallbackA");
    if (setLog == nullptr)
        return {.outcome = Outcome::NoLogFunction};
    const auto uninstall = findFunction<DifxUninstall>(library.get(), "DriverPackageUninstallA");
    if (uninstall == nullptr)
        return {.outcome = Outcome::NoUninstallFunction};

    activeLog = log;
    setLog(forwardLog, nullptr);
    BOOL rebootNeeded = FALSE;
    const DWORD error = uninstall(infPath.c_str(), kForce | kDeleteFiles, nullptr, &rebootNeeded);
    setLog(nullptr, nullptr);
    return {.systemError = error, .rebootNeeded = rebootNeeded != FALSE};
}

} // namespace os
