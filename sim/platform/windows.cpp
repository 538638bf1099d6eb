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

} // namespace sim
