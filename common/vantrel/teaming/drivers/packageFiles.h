// The files of a driver package. Packages are made for Windows, so names are matched without regard to case.
#pragma once

#include "vantrel/support/versions.h"

#include <vector>

// The path of the folder's file of that name; where there is none, the path that it would have.
std::string findInFolder(const std::string& folder, std::string_view name);

// The names of the folder's files that match "<start>*<end>".
std::vector<std::string> namesInFolder(const std::string& folder, std::string_view start, std::string_view end = {});

// Traces the copy, and its failure, as the command that would do the same.
bool copyPackageFile(const std::string& from, const std::string& to);

// What the first "DriverVer" line of an INF has after its date. Nothing without one, and for version 0.
std::optional<DriverVersion> driverVersionInText(std::string_view infText);
std::optional<DriverVersion> vtdriver_read_inf_driverver(const std::string& infPath);
