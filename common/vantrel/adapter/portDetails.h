// What the loader reads about each usable port after discovery: aliases, IP data, VLAN id, DCBx and FCoE data.
#pragma once

#include "core/status.h"

void nicadapter_update_adapter_misc_properties();
void nicadapter_update_port_dcbx_properties();

// Both go through all ports and answer the status of the last.
Status nicadapter_update_interface_ip_properties(bool verbose);
Status nicadapter_update_port_misc_properties();
