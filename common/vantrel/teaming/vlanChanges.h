// Adding VLANs to ports and teams, and removing them. Without prompts the list indices come from the parameter
// TEAMVLAN_PORTS and the ids from VLAN_NUM; the removal takes "ALL" for either.
#pragma once

#include "core/status.h"

// The removal's answer when none of the ids was there.
constexpr Status kNoSuchVlan = CLI_ERR_CLI_NO_SUCH_VLAN;

Status VLANS_AddVLANToPortOrTeam();

// The caller has made sure that VLANs are available.
Status VLANS_RemoveVLANFromPortOrTeam();

// The menu action: 183 when they are not.
Status VLANS_RemoveVLANs();
