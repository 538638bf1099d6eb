// Folders, and the attributes of the files in them. A failure leaves its reason in errno.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace os {

// The names in a folder, sorted and without "." and "..". Nothing when it cannot be read.
std::optional<std::vector<std::string>> listFolder(const std::string& path);

// True also when it exists already.
bool createFolder(const std::string& path);

// The folder must be empty.
bool removeFolder(const std::string& path);

// Like pathExists, but errno tells a missing file from a forbidden one.
bool isReachable(const std::string& path);

bool makeWritable(const std::string& path);

// Nothing to do on Windows, where the name decides.
bool makeExecutable(const std::string& path);

std::optional<std::time_t> modificationTime(const std::string& path);

} // namespace os
