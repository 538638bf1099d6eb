// Files that users and other programs hand us, read whole: only regular files, and only up to a size that each kind
// of file states, so that a pipe, a device or a runaway file can neither block nor exhaust the program.
#pragma once

#include "os/files.h"

#include <cstddef>
#include <optional>
#include <string>

// The largest files taken, in bytes.
constexpr std::size_t kMostSettingsFileBytes = std::size_t{1} << 20; // configuration and the KVU device table
constexpr std::size_t kMostDocumentBytes = std::size_t{16} << 20;    // the update input, saved states, board files

// The whole file, or nothing when it is missing or refused. A refusal is told in a line on the error stream that
// names the file and what is wrong with it; a missing file is left to the caller.
std::optional<std::string> readOutsideFile(const std::string& path, std::size_t limit);

// True for a regular file within the limit that opens; else the same line, unless the file is missing.
bool checkOutsideFile(const std::string& path, std::size_t limit);

// The line alone, for a reader of its own; nothing for a missing file or no trouble.
void tellFileTrouble(const std::string& path, os::FileTrouble trouble, std::size_t limit);
