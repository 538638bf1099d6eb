// Port summaries, the list of all ports, and choosing the current port from that list.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// Answers the status of the port's PCI query, or else of the load's read of its addresses, so a summary can be shown
// and still fail.
Status dsp_display_active_port_summary(int instance);

// The summary's first line: the port's numbers and the adapter's model.
void dsp_display_port_line(const Port& port, TraceLevel level);

// The summary's lines of IP addresses; not 0, and none of them, when the load could not read them.
Status dsp_display_summary_addresses(const Port& port, TraceLevel level);

Status dsp_display_port_mtu_line(int instance, TraceLevel level);

Status nicadapter_listPortInstances();
Status nicadapter_selectPortInstance();

// The available ports of the Brannot family, and of the K5 generation.
int dsp_get_Brannot_ports_count();
int dsp_get_K5K_ports_count();
