// The operating-system services as the program uses them: the OS layer's facts, with names, defaults and traces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct HostInfoRecord {
    std::string hostName;
    std::string hostType; // the name of the Windows that runs here
    std::string hostVersion;
};

// Gathers the host's name and version at start-up. Ends the process when the start-up mutex cannot be created.
void OSSInitHostInfo();

HostInfoRecord OSSGetHostInfo();

void OSSSleep(std::uint32_t seconds);
void OSSClearScreen();
bool OSSIsUserAdmin();

// Empty when the system does not tell.
std::string OSSGetUserName();
std::string OSSGetWorkingDirectory();

// The path of the first readable file of that name in the working directory, in `directory` or in ".".
std::optional<std::string> OSSLocateFile(std::string_view directory, std::string_view name);
