#include "core/windowsVersion.h"

#include "core/format.h"
#include "core/text.h"

#include <span>

namespace {

using os::Architecture;
using os::Platform;
using os::WindowsFacts;

struct Release {
    std::uint32_t majorVersion;
    std::uint32_t minorVersion;
    std::string_view workstation;
    std::string_view server;
};

// Version 5.2 stands for several products and is named by `release52`.
constexpr Release kReleases[] = {
    {5, 0, "Windows 2000 ", "Windows 2000 "},         {5, 1, "Windows XP ", "Windows XP "},
    {6, 0, "Windows Vista ", "Windows Server 2008 "}, {6, 1, "Windows 7 ", "Windows Server 2008 R2 "},
    {6, 2, "Windows 8 ", "Windows Server 2012 "},     {6, 3, "Windows 8 ", "Windows Server 2012 R2 "},
};

struct Edition {
    std::uint32_t key;
    std::string_view name;
};

constexpr Edition kEditionsByProductCode[] = {
    {1, "Ultimate"},
    {2, "Home Basic"},
    {3, "Home Premium"},
    {4, "Enterprise"},
    {6, "Business"},
    {7, "Standard"},
    {8, "Datacenter"},
    {9, "Small Business Server"},
    {10, "Enterprise"},
    {11, "Starter"},
    {12, "Datacenter (core)"},
    {13, "Standard (core)"},
    {14, "Enterprise (core)"},
    {15, "Enterprise Itanium"},
    {17, "Web Server"},
    {18, "Cluster Server"},
    {25, "Small Business Server Premium"},
};

// Before version 6 the edition is that of the first suite which the system has.
constexpr std::uint32_t kAnySuite = 0;

constexpr Edition kServer2000Editions[] = {
    {os::kSuiteDatacenter, "Datacenter Server"}, {os::kSuiteEnterprise, "Advanced Server"}, {kAnySuite, "Server"}};
constexpr Edition kXpEditions[] = {{os::kSuitePersonal, "Home Edition"}, {kAnySuite, "Professional"}};
constexpr Edition kServer2003ItaniumEditions[] = {{os::kSuiteDatacenter, "Datacenter Itanium"},
                                                  {os::kSuiteEnterprise, "Enterprise Itanium"}};
constexpr Edition kServer2003X64Editions[] = {
    {os::kSuiteDatacenter, "Datacenter"}, {os::kSuiteEnterprise, "Enterprise"}, {kAnySuite, "Standard"}};
constexpr Edition kServer2003Editions[] = {{os::kSuiteComputeServer, "Compute Cluster"},
                                           {os::kSuiteDatacenter, "Datacenter"},
                                           {os::kSuiteEnterprise, "Enterprise"},
                                           {os::kSuiteBlade, "Web"},
                                           {kAnySuite, "Standard"}};

// Indexed by the architecture's number.
constexpr std::string_view kArchitectureSuffixes[] = {"  x86", "  mips", "  alpha",   "  ppc64", "  shx",
                                                      "  arm", "  IA64", "  alpha64", " msil",   "  x64"};

bool isVersion(const WindowsFacts& windows, std::uint32_t majorVersion, std::uint32_t minorVersion)
{
    return windows.majorVersion == majorVersion && windows.minorVersion == minorVersion;
}

std::string_view release52(const WindowsFacts& windows, Architecture architecture)
{
    if (windows.workstation && architecture == Architecture::X64)
        return "Windows XP Professional ";
    if (windows.serverR2)
        return "Windows Server 2003 R2 ";
    return (windows.suites & os::kSuiteStorageServer) != 0 ? "Windows Storage Server 2003 " : "Windows Server 2003 ";
}

std::string_view releaseName(const WindowsFacts& windows, Architecture architecture)
{
    if (isVersion(windows, 5, 2))
        return release52(windows, architecture);
    for (const Release& release : kReleases) {
        if (isVersion(windows, release.majorVersion, release.minorVersion))
            return windows.workstation ? release.workstation : release.server;
    }
    return {};
}

std::string_view editionBySuite(const WindowsFacts& windows, std::span<const Edition> editions)
{
    for (const Edition& edition : editions) {
        if ((windows.suites & edition.key) == edition.key)
            return edition.name;
    }
    return {};
}

std::string_view edition5(const WindowsFacts& windows, Architecture architecture)
{
    if (isVersion(windows, 5, 0))
        return windows.workstation ? "Professional" : editionBySuite(windows, kServer2000Editions);
    if (isVersion(windows, 5, 1))
        return editionBySuite(windows, kXpEditions);
    if (!isVersion(windows, 5, 2) || windows.workstation)
        return {};
    if (architecture == Architecture::Ia64)
        return editionBySuite(windows, kServer2003ItaniumEditions);
    if (architecture == Architecture::X64)
        return editionBySuite(windows, kServer2003X64Editions);
    return editionBySuite(windows, kServer2003Editions);
}

std::string edition6(const WindowsFacts& windows, Architecture architecture)
{
    std::string text;
    for (const Edition& edition : kEditionsByProductCode) {
        if (edition.key == windows.productCode)
            text = edition.name;
    }
    if (architecture == Architecture::X64)
        text += " 64-bit";
    else if (architecture == Architecture::X86)
        text += "  32-bit";
    return text;
}

std::string_view ntRole(const WindowsFacts& windows)
{
    if (equalsIgnoreCase(windows.registryProductType, "WINNT"))
        return "Workstation";
    return equalsIgnoreCase(windows.registryProductType, "SERVERNT") ? "Server" : "";
}

std::string modernName(const WindowsFacts& windows, Architecture architecture)
{
    if (windows.majorVersion == 4)
        return formatText("Windows NT %s", ntRole(windows));
    std::string name = formatText("Microsoft %s", releaseName(windows, architecture));
    if (windows.majorVersion == 6)
        return name + edition6(windows, architecture);
    return name.append(edition5(windows, architecture));
}

std::string earlyNtName(const WindowsFacts& windows, Architecture architecture)
{
    const std::string name = formatText("Microsoft Windows NT %s %s", windows.workstation ? "Workstation" : "Server",
                                        windows.registryProductType);
    if (architecture == Architecture::Ia64)
        return name + " IA64";
    return name + (architecture == Architecture::X64 ? " x64" : " x86");
}

std::optional<std::string> windows9xName(const WindowsFacts& windows)
{
    const char revision = windows.servicePack.size() > 1 ? windows.servicePack[1] : ' ';
    switch (windows.minorVersion) {
    case 0:
        return formatText("Microsoft Windows 95 %s", revision == 'C' ? "OSR2" : "");
    case 10:
        return formatText("Microsoft Windows 98 %s", revision == 'A' ? "SE" : "");
    case 90:
        return "Microsoft Windows Me";
    default:
        return std::nullopt;
    }
}

} // namespace

bool isModernWindows(const WindowsFacts& windows)
{
    return windows.platform == Platform::Nt && windows.majorVersion >= 4;
}

std::optional<std::string_view> architectureSuffix(Architecture architecture)
{
    const auto number = static_cast<std::size_t>(architecture);
    if (number >= std::size(kArchitectureSuffixes))
        return std::nullopt;
    return kArchitectureSuffixes[number];
}

std::optional<std::string> windowsName(const WindowsFacts& windows, Architecture architecture)
{
    if (isModernWindows(windows))
        return modernName(windows, architecture).append(architectureSuffix(architecture).value_or(" x64"));
    switch (windows.platform) {
    case Platform::Win32s:
        return "Microsoft Win32s";
    case Platform::Windows9x:
        return windows9xName(windows);
    case Platform::Nt:
        return earlyNtName(windows, architecture);
    }
    return std::nullopt;
}

std::optional<std::string> windowsVersionText(const WindowsFacts& windows)
{
    if (windows.platform == Platform::Windows9x)
        return formatText("%d.%d", windows.majorVersion, windows.minorVersion);
    if (windows.platform != Platform::Nt || windows.majorVersion > 6 ||
        (windows.majorVersion == 6 && windows.minorVersion > 2))
        return std::nullopt;
    if (windows.majorVersion <= 4)
        return formatText("%d.%d %s (Build %d)", windows.majorVersion, windows.minorVersion, windows.servicePack,
                          windows.build);
    if (windows.servicePack.empty())
        return formatText("Build %d", windows.build);
    return formatText("%s (Build %d)", windows.servicePack, windows.build);
}
