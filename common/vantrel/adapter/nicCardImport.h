// The XML export of the legacy port objects, and the import that was never finished.
#pragma once

#include "core/status.h"

#include <span>
#include <string>
#include <vector>

// Reports its outcome.
Status portImport_SaveHost(const std::string& fileName);

// The same after a prompt for the name.
Status portImport_SaveHostToFile();

// Reads nothing, and answers 186.
Status portImport_ImportAndUserInput();

// The instance numbers of the port objects: all of them, or those of the requested ones that exist.
std::vector<int> CNA_getAllPortInstances();
std::vector<int> CNA_getRequestedPortInstances(std::span<const int> requested);
