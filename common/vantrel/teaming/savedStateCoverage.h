// Comparing a saved state with the host: whether it holds every team and VLAN that the host has, which decides whether
// they may be taken down, and what of it the host lacks, which is what a restore has to bring back.
#pragma once

#include "core/status.h"

#include "vantrel/teaming/savedStateFile.h"

#include <string>

// The refusal of a take-down that would lose teams or VLANs. No other road answers it, so callers that answer 1 for
// any failed take-down can still pass it on.
constexpr Status kTeamsWouldBeLost = CLI_ERR_CLI_INCONSISTENT_TEAM_CONFIGURATION;

// 0 when the host's teams and VLANs can all be read. Otherwise it says so and answers kTeamsWouldBeLost.
Status requireReadableTeaming();

// 0 when the host has no VLANs left, nor teams with `teamsToo`; otherwise it says so and answers 102.
Status requireNoTeamingLeft(bool teamsToo);

// 0 when the file holds every team and VLAN of the host as it is now. Otherwise it says why in one line and answers
// kTeamsWouldBeLost; what cannot be read, in the file or on the host, cannot be compared and counts as not held.
Status requireHeldByFile(const std::string& path);

// What the host lacks of a saved record: a team that it does not have goes whole; of a team or port that it has, only
// the VLAN ids that it lacks, if any; a VLAN interface goes with its id.
struct Lack {
    VtCfgRecord record;
    std::string teamOnHost; // the interface of a team that the host has, whose VLANs alone are lacking
};

// Nothing when the host cannot be read.
std::optional<std::vector<Lack>> lacksOf(std::span<const VtCfgRecord> records);

// Notes in the team records the names of the VLANs that the host's teams have.
void noteVlanNames(std::span<VtCfgRecord> records);

// The VLANs that a team on the host lacks, with the names that were noted for them.
std::vector<VlanRecord> notedVlans(const Lack& lack);
