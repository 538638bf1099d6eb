// Facts about the computer, the Windows that it runs, the user and this process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace os {

// The enumerators and bits below have the values that Windows reports.
enum class Platform : std::uint32_t { Win32s = 0, Windows9x = 1, Nt = 2 };

enum class Architecture : std::uint16_t { X86 = 0, Ia64 = 6, X64 = 9 };

constexpr std::uint16_t kSuiteEnterprise = 0x0002;
constexpr std::uint16_t kSuiteDatacenter = 0x0080;
constexpr std::uint16_t kSuitePersonal = 0x0200;
constexpr std::uint16_t kSuiteBlade = 0x0400;
constexpr std::uint16_t kSuiteStorageServer = 0x2000;
constexpr std::uint16_t kSuiteComputeServer = 0x4000;

// What Windows tells a program without a compatibility manifest, which is never a version above 6.2.
struct WindowsFacts {
    Platform platform = Platform::Nt;
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t build = 0;
    std::string servicePack;
    bool workstation = false;
    std::uint16_t suites = 0;
    std::uint32_t productCode = 0; // the edition, from version 6.0 on
    bool serverR2 = false;         // tells the two releases of version 5.2 apart
    std::string registryProductType;
};

struct ProcessorFacts {
    Architecture architecture = Architecture::X64;
    std::uint32_t oemId = 0;
    std::uint32_t count = 0;
    std::uint32_t type = 0;
    std::uint32_t pageSize = 0;
    std::uint64_t lowestAddress = 0;
    std::uint64_t highestAddress = 0;
    std::uint64_t activeMask = 0;
};

std::optional<WindowsFacts> windowsFacts();
ProcessorFacts processorFacts();

// Each of these is empty when the system does not tell.
std::string computerName();
std::string userName();
std::string workingDirectory();
std::string installationDirectory(); // the folder of the host executable

// Membership of the Administrators group, whether or not the process runs elevated.
bool isAdministrator();

// An unnamed mutex that lives as long as the process. Further calls find it there.
bool createStartupMutex();

// The system's description of the last failed call.
std::string lastErrorText();

} // namespace os
