// The numbered list of ports and teams from which users pick where VLANs are added or removed, and its displays.
#pragma once

#include "core/status.h"

#include <optional>
#include <string>
#include <vector>

enum class VlanTargets { WithVlans, All };

struct VlanPickEntry {
    std::string name;        // of the port's or team's interface
    std::optional<int> port; // the instance; nothing for a team
    std::size_t team = 0;    // among the listed teams, from 1; 0 for a port
    bool vlansRead = true;   // whether its VLAN list could be read
};

// Prints the list. Entry k - 1 belongs to the list index k. 102 when a failed query leaves the numbering in doubt, or a
// VLAN list could not be read; among all interfaces such an interface is still listed, as "Unknown".
Status VLANS_build_vlan_pick_list(VlanTargets targets, std::vector<VlanPickEntry>& entries);

Status VLANS_DisplayVLANList();
Status VLANS_DisplayVLANAddPreview();
Status VLANS_DisplayVLANDelPreview();

// Rebuilds the table of teams and counts the host's VLANs without printing them.
Status VLANS_count_vlans(std::size_t& count);
