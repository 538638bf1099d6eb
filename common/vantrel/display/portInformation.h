// The information block of a port, and the lines of it that other displays reuse.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

Status dsp_display_port_information_by_instance(int instance);
Status dsp_display_port_information_for_all_ports();

// The block's lines from the adapter model to the interface description. Not 0 when the load could not read the
// port's addresses, which are then left out, or an alias of its MAC addresses, which is then shown as unknown.
Status dsp_display_port_addresses(const Port& port, TraceLevel level);

// Names the port's addresses at `level` (as an error on the console) when the load could not read them, and answers
// the status of that read.
Status dsp_report_unread_addresses(const Port& port, TraceLevel level);

// The same for the aliases of the port's two MAC addresses, and for the alias of its adapter.
Status dsp_report_unread_mac_aliases(const Port& port, TraceLevel level);
Status dsp_report_unread_adapter_alias(const Port& port, TraceLevel level);

// An alias as displays show it: "None" when it is empty, "unknown" when the load could not read it.
std::string dsp_alias_text(const std::string& alias, Status read);

// The PCI location and the interface's description, for the OEM reports.
Status dsp_display_interface_ids_by_instance(int instance);

// Each prints what it can and answers the status of its query.
Status displayLinkProperties(const Port& port);
Status dsp_display_pci_location(const Port& port);
Status dsp_display_connection_name(const Port& port);
Status dsp_display_sriov_enabled(const Port& port);
Status dsp_display_board_temperature(const Port& port);

// The address lists of a port's IP properties; empty without them.
std::span<const IpAddress> dhcpServersOf(const PortRecord& record);
std::span<const IpAddress> dnsServersOf(const PortRecord& record);
std::span<const IpAddress> ipv6AddressesOf(const PortRecord& record);

// The larger of the receive and the transmit frame size.
std::uint32_t mtuOf(const PortProperties& properties);
