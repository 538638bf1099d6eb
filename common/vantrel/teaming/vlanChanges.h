// Adding VLANs to ports and teams, and removing them. Without prompts the list indices come from the parameter
// TEAMVLAN_PORTS and the ids from VLAN_NUM; the removal takes "ALL" for either.
#pragma once

#include "core/status.h"
#include "netpmxapi/netpmxapi.h"
#include "vantrel/support/numberLists.h"

#include <span>
#include <string>

// The removal's answer when none of the ids was there.
constexpr Status kNoSuchVlan = CLI_ERR_CLI_NO_SUCH_VLAN;

Status VLANS_AddVLANToPortOrTeam();

// Adds to the VLANs that the port or team has. The driver names the interfaces of the new ones.
Status VLANS_add_vlans_to_interface(const std::string& interfaceName, std::span<const VlanRecord> added);

// A VLAN as an added one is, with its usual name; id 0 is the untagged one.
VlanRecord VLANS_new_vlan(std::int32_t id);

Status VLANS_add_vlan_ids_to_interface(const std::string& interfaceName, const IntTokenList& ids);

// The caller has made sure that VLANs are available.
Status VLANS_RemoveVLANFromPortOrTeam();

// The menu action: 183 when they are not.
Status VLANS_RemoveVLANs();
