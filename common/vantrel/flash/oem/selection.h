// The ports that the OEM update mode acts on, and the many ways in which "-i" can name them.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

#include <functional>

// Takes ALL, Bus:Device.Function, SSVID:SSDID, a MAC address, a serial number, a port index or an interface's
// description, in this order. A value that names nothing selects nothing, and answers CLI_ERR_CLI_INV; one that names
// only a port that could not be read selects nothing either, and answers 104 with the line that says so.
Status rztool_set_interface(std::string_view value);

// Whether the port's adapter has the subsystem ids of the selection.
bool rztool_is_SSVID_SSDID_match(int instance);

// Whether the adapter has the subsystem ids of the selection, or may have them, as they could not be read.
bool rztool_adapterMayMatchSubsystem(std::uint32_t adapterIndex);

// Visits the selected ports, every port without "-i", in the order of the instances. A port that could not be read and
// may belong to the selection is named in its place, and so are the ports without number; then the answer is 104, else
// 0.
Status forEachSelectedPort(const std::function<void(const Port&)>& visit);

// Says that there are no ports, without a pause, and answers 103.
Status rztool_no_ports();
