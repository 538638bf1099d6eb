// What the loader reads about each usable port after discovery: aliases, IP data, VLAN id, DCBx and FCoE data.
#pragma once

#include "core/status.h"
#include "vantrel/adapter/appCNAInterface.h"

#include <cstdint>

struct Port;

void nicadapter_update_adapter_misc_properties();

// Read the adapter's alias, or the alias of one of the port's MAC addresses (CNA_MAC_PHYSICAL or CNA_MAC_ACTIVE), into
// the port model, and keep the status of that read beside it.
LibraryStatus nicadapter_readAdapterAlias(const Port& port);
LibraryStatus nicadapter_readMacAlias(const Port& port, std::uint32_t kind);

void nicadapter_update_port_dcbx_properties();

// Both go through all ports and answer the status of the last.
Status nicadapter_update_interface_ip_properties(bool verbose);
Status nicadapter_update_port_misc_properties();
