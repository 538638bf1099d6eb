// The list of the host's network interfaces from which the tables of teams and VLANs are built.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

// A team or VLAN has changed since the tables were built.
inline bool teams_refresh_flag = false;

// The list is stale.
inline bool interfaces_refresh_flag = true;

// Void after the next refresh.
std::span<const InterfaceRecord> cachedInterfaces();

// Null when the list holds no such name. Void after the next refresh.
const InterfaceRecord* VLANS_get_interface_by_name(std::string_view name);

// Empty when the list holds no such name.
std::string TEAMS_get_interface_description(std::string_view name);

// Also reads the ports' IP properties again, unless the adapters are being loaded.
Status VLANS_refresh_interfaces();

void VLANS_free_interfaces();
