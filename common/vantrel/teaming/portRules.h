// Which ports may join a team or carry VLANs, and which may not be teamed with each other.
#pragma once

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/teaming/teamTable.h"

bool TEAMS_is_port_available_for_a_new_team(const Port& port);
bool TEAMS_is_port_available_for_a_vlan(const Port& port);

// 103, with the reason, when no port is.
Status TEAMS_are_ports_available_for_a_new_team();

// Every team needs a port of the Brannot or the K5K family.
bool TEAMS_is_required_family_port(const Port& port);

// A port with the support masks that say which of its settings it gives.
struct PortWithSupport {
    const Port& port;
    const CNAParamSupportInfo& support;
};

// Compares whether jumbo frames are on, as far as both ports can tell by their masks. The frame sizes do not count.
bool TEAMS_are_ports_mtu_compatible(PortWithSupport first, PortWithSupport second);

// Both name every two ports that are partitions of one physical port, and are true when there are none.
bool TEAMS_check_partitions_of_selected_ports(const std::vector<Port>& selected);
bool TEAMS_check_partitions_against_team(const std::vector<Port>& selected, const TeamRecord& team);

// Nothing for another maker's port, nor for one of ours that could not be read.
std::optional<Port> portOfInterface(std::string_view name);

// The member is one of our ports that could not be read, or may be one, as it is ours and lies behind an adapter whose
// ports could not be listed. Such a member is no other maker's port, and nobody can act on it.
bool isUnreadMember(std::string_view name);

// Names such a member, and answers 104; 0 for any other.
Status reportUnreadMember(std::string_view name);

// The members that are our ports.
std::vector<Port> memberPortsOf(const TeamRecord& team);
