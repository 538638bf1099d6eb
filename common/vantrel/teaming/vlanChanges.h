// Adding VLANs to ports and teams, and removing them. Without prompts the dialogues take the list indices from the
// parameter TEAMVLAN_PORTS and the ids from VLAN_NUM; the removal dialogue takes "ALL" for either.
#pragma once

#include "core/status.h"
#include "netpmxapi/netpmxapi.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/teaming/vlanPickList.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The removal's answer when none of the ids was there.
constexpr Status kNoSuchVlan = CLI_ERR_CLI_NO_SUCH_VLAN;

Status VLANS_AddVLANToPortOrTeam();

// Adds to the VLANs that the port or team has. The driver names the interfaces of the new ones.
Status VLANS_add_vlans_to_interface(const std::string& interfaceName, std::span<const VlanRecord> added);

// A VLAN as an added one is, with its usual name; id 0 is the untagged one.
VlanRecord VLANS_new_vlan(std::int32_t id);

Status VLANS_add_vlan_ids_to_interface(const std::string& interfaceName, const IntTokenList& ids);

// A port or team that VLANs are removed from, with its index in the list that was shown, from 1.
struct VlanTarget : VlanPickEntry {
    std::int32_t listIndex = 0;
};

// Lists the ports and teams that carry VLANs, as the removal dialogue shows them, and takes them all, with the lines
// that tell so. None, after "Nothing to display.", where none carries any.
Status VLANS_pick_every_vlan_carrier(std::vector<VlanTarget>& targets);

// Removes these VLAN ids, or all for none, from each target in turn, each with its lines, and stops at the first
// failure; an id that a target lacks counts against the last target only, with kNoSuchVlan. It asks nothing and does
// not pause; at the console the adapters and teams are refreshed afterwards.
Status VLANS_removeVlans(std::span<const VlanTarget> targets, const std::optional<IntTokenList>& ids);

// The caller has made sure that VLANs are available.
Status VLANS_RemoveVLANFromPortOrTeam();

// The menu action: 183 when they are not.
Status VLANS_RemoveVLANs();
