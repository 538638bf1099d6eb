// Whether a saved state holds every team and VLAN that the host has, which decides whether they may be taken down
// without a save of their own.
#pragma once

#include "core/status.h"

#include <string>

// The refusal of a take-down that would lose teams or VLANs. No other road answers it, so callers that answer 1 for
// any failed take-down can still pass it on.
constexpr Status kTeamsWouldBeLost = CLI_ERR_CLI_INCONSISTENT_TEAM_CONFIGURATION;

// 0 when the file holds every team and VLAN of the host as it is now. Otherwise it says why in one line and answers
// kTeamsWouldBeLost; what cannot be read, in the file or on the host, cannot be compared and counts as not held.
Status requireHeldByFile(const std::string& path);
