#include "os/host.h"

#include "os/posix/environment.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace os {
namespace {

constexpr std::uint32_t kEnterpriseEdition = 4;
constexpr std::uint32_t kStandardEdition = 7;
constexpr std::size_t kLongestComputerName = 15;

struct Release {
    std::uint32_t majorVersion;
    std::uint32_t minorVersion;
    std::uint32_t build;
    const char* servicePack;
};

constexpr Release kReleases[] = {
    {5, 2, 3790, "Service Pack 2"},
    {6, 0, 6002, "Service Pack 2"},
    {6, 1, 7601, "Service Pack 1"},
    {6, 2, 9200, ""},
    {6, 3, 9600, ""},
};

// "MAJOR.MINOR", optionally followed by the words "workstation" (else a server) and "x86" (else x64).
std::string versionSetting()
{
    return environmentValue("VANTREL_WINDOWS_VERSION", "6.1");
}

bool versionSettingHas(const char* word)
{
    return versionSetting().find(word) != std::string::npos;
}

} // namespace

std::optional<WindowsFacts> windowsFacts()
{
    WindowsFacts facts;
    char dot = 0;
    if (!(std::istringstream{versionSetting()} >> facts.majorVersion >> dot >> facts.minorVersion) || dot != '.')
        return std::nullopt;

    facts.workstation = versionSettingHas("workstation");
    facts.productCode = facts.workstation ? kEnterpriseEdition : kStandardEdition;
    facts.registryProductType = facts.workstation ? "WinNT" : "ServerNT";
    for (const Release& release : kReleases) {
        if (release.majorVersion == facts.majorVersion && release.minorVersion == facts.minorVersion) {
            facts.build = release.build;
            facts.servicePack = release.servicePack;
        }
    }
    return facts;
}

ProcessorFacts processorFacts()
{
    return {.architecture = versionSettingHas("x86") ? Architecture::X86 : Architecture::X64,
            .count = static_cast<std::uint32_t>(sysconf(_SC_NPROCESSORS_ONLN)),
            .pageSize = static_cast<std::uint32_t>(sysconf(_SC_PAGESIZE))};
}

std::string computerName()
{
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return std::string{name.data()}.substr(0, kLongestComputerName);
}

std::string userName()
{
    const passwd* user = getpwuid(geteuid());
    return user != nullptr ? user->pw_name : "";
}

std::string workingDirectory()
{
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

std::string installationDirectory()
{
    std::error_code error;
    if (const std::string chosen = environmentValue("VANTREL_INSTALL_DIR"); !chosen.empty())
        return std::filesystem::absolute(chosen, error).string();
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

bool isAdministrator()
{
    return environmentValue("VANTREL_ADMIN", "1") != "0";
}

// A POSIX mutex is plain memory, and nothing ever waits on this one, so there is nothing to create.
bool createStartupMutex()
{
    return true;
}

std::string lastErrorText()
{
    return std::generic_category().message(errno);
}

} // namespace os
