// The ports that the OEM update mode acts on, and the many ways in which "-i" can name them.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// Takes ALL, Bus:Device.Function, SSVID:SSDID, a MAC address, a serial number, a port index or an interface's
// description, in this order. A value that names nothing selects nothing, and answers CLI_ERR_CLI_INV.
Status rztool_set_interface(std::string_view value);

// Whether the port's adapter has the subsystem ids of the selection.
bool rztool_is_SSVID_SSDID_match(int instance);

// Without "-i" every port belongs to the selection.
std::vector<Port> selectedPorts();

// Says that there are no ports, without a pause, and answers 103.
Status rztool_no_ports();
