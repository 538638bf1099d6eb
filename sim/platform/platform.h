// The little that the simulator needs from the operating system.
#pragma once

#include <filesystem>

namespace sim {

std::filesystem::path executableFolder();

// Empty when the variable is not set.
std::filesystem::path pathFromEnvironment(const char* variable);

} // namespace sim
