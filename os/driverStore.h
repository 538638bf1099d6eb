// The system's store of driver packages, and the INF files that describe them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace os {

// Where the system keeps its copies of other makers' INF files. Nothing when it does not tell.
std::optional<std::string> infFolder();

// The first field of each section's first "AddService" line and of every line after it in that section. Nothing for a
// file that is no INF of that class.
std::optional<std::vector<std::string>> addedServices(const std::string& infPath, const std::string& infClass);

// The system's errors for a package that is not there.
constexpr std::uint32_t kFileNotFound = 2;
constexpr std::uint32_t kElementNotFound = 1168;
constexpr std::uint32_t kPackageNotInStore = 0xE0000302;

struct PackageRemoval {
    enum class Outcome { Ran, NoLibrary, NoLogFunction, NoUninstallFunction };

    Outcome outcome = Outcome::Ran;
    std::uint32_t systemError = 0; // when it ran
    bool rebootNeeded = false;
};

using DriverStoreLog = void (*)(std::uint32_t event, std::uint32_t error, const char* text);

// Removes the package and its files even while it is in use, through the DIFx library at `libraryPath`.
PackageRemoval removeDriverPackage(const std::string& libraryPath, const std::string& infPath, DriverStoreLog log);

} // namespace os
