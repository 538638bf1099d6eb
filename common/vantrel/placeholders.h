// What is called already but not built yet. Each of these does nothing, or answers that it has nothing.
#pragma once

#include "framework/parseArgs.h"

#include <optional>

// Flash update

std::optional<std::string> image_GetImageVersions(const std::string&);

// SR-IOV and NPAR

void nicsriov_BuildAdapterNPARInformation();

// Update tool modes

void xmltool_load_config_file();
std::span<char> xmltool_package_version();

// Menus and older commands

std::vector<CommandTable> menuCommandTables();
Status dsp_display_VLAN_Teaming_info();
