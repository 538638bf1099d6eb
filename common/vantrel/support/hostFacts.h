// The program's view of its host: directories, name, Windows version, console title and packaged tools.
#pragma once

#include "core/status.h"
#include "os/process.h"

#include <cstdint>
#include <string>
#include <string_view>

// The installation directory, which is that of the host executable.
std::string get_vantrel_path();

// The path of a file or folder in it.
std::string installedPath(std::string_view name);

std::string nutils_get_working_dir();
std::string nutils_get_hostname();

// What follows the last "/" or "\".
std::string nutils_basename(std::string_view path);

void nutils_set_console_title();

bool nutils_isWindows6xOrLater();
bool nutils_isWindows2008R2();
bool nutils_isWindows2012();

// One of the partner's boards, on which SR-IOV is suppressed. A board without ids (0, 0) counts as one.
bool nutils_IsPontisAdapter(std::uint16_t subsystemId, std::uint16_t subsystemVendorId);

struct ExecutionResult {
    Status status = CLI_ERR_NONE; // whether the tool could be run, not whether it succeeded
    std::uint32_t exitCode = 0;
};

// Runs a tool to its end; its standard output replaces the contents of the output file. A failure is reported.
ExecutionResult executeCommand(const os::Command& command, const std::string& outputPath);
