// What the stand-ins for the two driver installers share.
#pragma once

#include <filesystem>

namespace sim {

enum class Job { Install, Uninstall };

// Changes the driver with that key in the simulated host, or misbehaves as the host says, and logs to standard output.
// An install takes its version from the INF. Answers the exit code.
int runInstaller(const char* driverKey, Job job, const std::filesystem::path& folder, const char* infName);

} // namespace sim
