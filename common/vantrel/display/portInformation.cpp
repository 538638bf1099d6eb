/*
 * Prints the information block of a port and offers its parts to other displays. The block mixes
 * two sources: addresses, aliases and properties come from the port record filled by the load,
 * while link, PCI location, SR-IOV state and temperature are asked of the library at display time.
 * A part that fails does not stop the next one; the statuses are merged with firstFailure and
 * returned at the end. Displaying a port also changes it, because the scope id is trimmed within
 * the record itself.
 */
#include "vantrel/display/portInformation.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/adapter/cnaSriov.h"
#include "vantrel/adapter/cnaStatistics.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/displayText.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/hostFacts.h"

#include <algorithm>
#include <utility>

namespace {

// The list and its count are chosen by member pointers, so one function serves the DHCP, DNS and
// IPv6 lists. The span refers to the record's own memory and must not outlive its IP properties.
std::span<const IpAddress> addressList(const PortRecord& record, IpAddress* IPProperties::*list,
                                       std::uint32_t IPProperties::*count)
{
    const IPProperties* const ip = record.ip_props.get();
    // A missing list is answered before the count is read, so a count left without a list cannot
    // produce a span over a null pointer.
    if (ip == nullptr || ip->*list == nullptr)
        return {};
    return {ip->*list, ip->*count};
}

void printAddressList(const FieldPrinter& field, std::string_view label, std::span<const IpAddress> addresses)
{
    if (addresses.empty())
        field(label, kNotAvailable);
    // The exchange hands out the label once and leaves it empty. With two DNS servers the first
    // line reads "DNS Servers" and the second has a blank label with its colon still aligned.
    for (const IpAddress& address : addresses)
        field(std::exchange(label, ""), nicadapter_IPaddToStr(address));
}

// Every later display shows the scope id trimmed too.
std::string_view trimScopeId(PortRecord& record)
{
    if (!record.ip_props)
        return {};
    auto& scopeId = record.ip_props->ScopeId;
    // The trimmed text is written back to the record, and the view returned below points into that
    // same buffer. It stays usable only while the record keeps its IP properties.
    copyText(scopeId, trim(textOf(scopeId)));
    return textOf(scopeId);
}

// All zero when the query fails.
Status readLocation(const Port& port, IfResources& resources)
{
    const Status status = cnainterface_getIfResources(port.interfaceName(), resources);
    // Clears whatever the failed query may have left, so callers that trace the numbers show
    // zeros.
    if (status != CLI_ERR_NONE)
        resources = {};
    return status;
}

// The port model's description of the port's interface, shown only while the library still knows that interface.
Status printDescription(const Port& port, std::string_view label)
{
    const InterfaceRecord* const known = nicadapter_findInterfaceByName(port.interfaceName(), pglob.pinterfaces);
    InterfaceRecord current{};
    // Only the status of this query matters; the record it fills is not shown. The text comes from
    // the entry in pglob.pinterfaces, and when that has none, nothing is printed although the
    // status may be 0.
    const LibraryStatus status = cnainterface_getInterface(port.interfaceName(), current);
    if (status != CLI_ERR_NONE)
        printWarning("Unable to read the interface of the port: %s\n", status.reason());
    else if (known != nullptr)
        printField(label, "\"%s\"", known->Description);
    return status;
}

// The lines from the IPv4 address to the IPv6 default router, which only the console shows.
void printIpFields(const FieldPrinter& field, const PortRecord& record)
{
    // Without IP properties the single addresses are formatted from zeroed values. The lists below
    // are read from the record, not from this copy.
    const IPProperties ip = record.ip_props ? *record.ip_props : IPProperties{};
    field("IPv4 Address", nicadapter_IPaddToStr(ip.IPv4Address));
    field("IPv4 Subnet Mask", nicadapter_IPaddToStr(ip.IPv4SubnetMask));
    field("IPv4 Default Gateway", nicadapter_IPaddToStr(ip.IPv4DefaultGateway));
    field("IPv4 DHCP Enabled", ip.DHCPEnabled == 1 ? "Yes" : "No");
    printAddressList(field, "DHCP Servers", dhcpServersOf(record));
    printAddressList(field, "DNS Servers", dnsServersOf(record));
    printAddressList(field, "IPv6 Addresses", ipv6AddressesOf(record));
    if (field.level == TraceLevel::User)
        field("IPv6 Default Router", nicadapter_IPaddToStr(ip.IPv6DefaultRouter));
}

} // namespace

std::span<const IpAddress> dhcpServersOf(const PortRecord& record)
{
    return addressList(record, &IPProperties::DHCPServers, &IPProperties::DHCPServerCount);
}

std::span<const IpAddress> dnsServersOf(const PortRecord& record)
{
    return addressList(record, &IPProperties::DNSServers, &IPProperties::DNSServerCount);
}

std::span<const IpAddress> ipv6AddressesOf(const PortRecord& record)
{
    return addressList(record, &IPProperties::IPv6Addresses, &IPProperties::IPv6AddressCount);
}

std::uint32_t mtuOf(const PortProperties& properties)
{
    // With a receive size of 9000 and a transmit size of 1500 the answer is 9000.
    return std::max(properties.JumboFrames.rxMaxSize, properties.JumboFrames.txMaxSize);
}

Status dsp_report_unread_addresses(const Port& port, TraceLevel level)
{
    const LibraryStatus& status = port.record.ip_props_status;
    // Only the User level is raised to Error. A caller that traces keeps its own level, so its
    // message stays with the rest of its output.
    if (status != CLI_ERR_NONE)
        printAt(level == TraceLevel::User ? TraceLevel::Error : level,
                "Unable to read the IP addresses of CNA port %lld: %s\n", port.instance + 1, status.reason());
    return status;
}

Status dsp_report_unread_mac_aliases(const Port& port, TraceLevel level)
{
    const TraceLevel shown = level == TraceLevel::User ? TraceLevel::Error : level;
    const auto report = [&](std::string_view which, const LibraryStatus& read) -> Status {
        if (read != CLI_ERR_NONE)
            printAt(shown, "Unable to read the alias of the %s MAC address of CNA port %lld: %s\n", which,
                    port.instance + 1, read.reason());
        return read;
    };
    // The physical alias is reported in a statement of its own to fix the order of the messages.
    // Both are reported even when the first fails, and the physical status then takes precedence.
    const Status physical = report("physical", port.record.phys_mac_alias_status);
    return firstFailure(physical, report("active", port.record.laa_mac_alias_status));
}

Status dsp_report_unread_adapter_alias(const Port& port, TraceLevel level)
{
    const LibraryStatus& read = port.adapter.alias_status;
    if (read != CLI_ERR_NONE)
        printAt(level == TraceLevel::User ? TraceLevel::Error : level, "Unable to read the alias of CNA %lld: %s\n",
                port.row.cna_number + 1, read.reason());
    return read;
}

std::string dsp_alias_text(const std::string& alias, Status read)
{
    // The status is checked before the text, since an alias that could not be read may be empty
    // and would otherwise pass for "None".
    return read != CLI_ERR_NONE ? std::string{kUnknownValue} : dsp_value_or_None(alias);
}

Status dsp_display_port_addresses(const Port& port, TraceLevel level)
{
    const FieldPrinter field{.level = level};
    const PortProperties& properties = port.record.port;
    // Taken before any line is printed, because the view is needed only near the end. It is empty
    // when the record has no IP properties.
    const std::string_view scopeId = trimScopeId(port.record);

    field("Adapter Model", port.adapter.adapter.Model);
    field("Port Alias", dsp_value_or_None(textOf(properties.Alias)));
    field("Physical MAC Address", nicadapter_MACADDRToStr(properties.PhysicalMacAddr));
    field("Physical MAC Address Alias", dsp_alias_text(port.record.phys_mac_alias, port.record.phys_mac_alias_status));
    field("Active/LAA MAC Address", nicadapter_MACADDRToStr(properties.MacAddr));
    field("Active/LAA MAC Address Alias", dsp_alias_text(port.record.laa_mac_alias, port.record.laa_mac_alias_status));
    const Status aliases = dsp_report_unread_mac_aliases(port, level);
    // Addresses that could not be read are neither shown nor said to be missing.
    const Status addresses = dsp_report_unread_addresses(port, level);
    if (addresses == CLI_ERR_NONE)
        printIpFields(field, port.record);
    field("Link Status", dsp_link_status_text(properties.LinkStatus));
    field("MTU", "%llu", mtuOf(properties));
    // An empty scope id shows as not available only after a successful read. After a failed one
    // the line is left out like the other address lines, as the message above has already named
    // the failure.
    if (addresses == CLI_ERR_NONE)
        field("Interface Scope ID", scopeId.empty() ? kNotAvailable : scopeId);
    field("Interface Speed", "%llu Gbps", properties.LinkSpeed / kMbitPerGbit);
    field("Interface Description", port.record.interace_attr.Description);
    // The aliases are reported first, but a failed address read takes precedence in the answer.
    return firstFailure(addresses, aliases);
}

Status dsp_display_port_information_by_instance(int instance)
{
    printRawAt(TraceLevel::User, "\n");
    printField("Hostname", nutils_get_hostname());
    // The host name is already printed by now, so it also appears above the refusal of a missing
    // port.
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return refuseMissingPort(instance);
    if (!hasCurrentPort())
        return CLI_ERR_CLI_PORTINV;

    printField("Physical Port", "%d", port->record.port.PhysicalPort + 1);
    Status status = dsp_display_port_addresses(*port, TraceLevel::User);
    // A line that could not be read leaves the rest of the block to be shown, but the block is then incomplete.
    status = firstFailure(status, unlessUnsupported(dsp_display_sriov_enabled(*port)));
    status = firstFailure(status, unlessUnsupported(dsp_display_board_temperature(*port)));
    status = firstFailure(status, unlessUnsupported(displayLinkProperties(*port)));
    status = firstFailure(status, unlessUnsupported(dsp_display_pci_location(*port)));
    status = firstFailure(status, unlessUnsupported(dsp_display_connection_name(*port)));
    printField("HBA (NIC) Instance", "%d", instance + 1);
    printRawAt(TraceLevel::User, "\n");
    return pauseAfterOutput(status);
}

Status dsp_display_port_information_for_all_ports()
{
    // Every port goes through the display for a single port, so each block repeats the host name
    // and ends in pauseAfterOutput.
    return displayEachPort({.banner = "=== Port Information for %lld. CNA Port Index ===\n"},
                           dsp_display_port_information_by_instance);
}

Status displayLinkProperties(const Port& port)
{
    LinkProperties link{};
    // The four lines depend on one query and are printed together or not at all.
    if (const LibraryStatus status = cnainterface_getLinkProperties(port.handle(), link); status != CLI_ERR_NONE) {
        // For a port that cannot tell, the wrapper has printed the library's own text.
        if (status != CLI_ERR_PMX_NOT_SUPPORTED)
            printWarning("Unable to read the link properties: %s\n", status.reason());
        return status;
    }
    printField("Duplex Settings", dsp_link_duplex_settings(link.Duplex));
    printField("Link Speed", "%d Gbps", link.Speed / kMbitPerGbit);
    // This link status comes from the query above, whereas dsp_display_port_addresses prints the
    // one in the port record. The port's block therefore has two lines with this label.
    printField("Link Status", dsp_link_status_text(link.Status));
    printField("Connection Type", dsp_link_connection_type(link.Connector));
    return CLI_ERR_NONE;
}

Status dsp_display_pci_location(const Port& port)
{
    IfResources resources{};
    const Status status = readLocation(port, resources);
    trace("cnainterface_getIfResources returned %lld\n", status);
    trace("resources.BusNo = %lld 0x%x\n", resources.BusNo, resources.BusNo);
    trace("resources.DeviceNo = %lld 0x%x\n", resources.DeviceNo, resources.DeviceNo);
    trace("resources.FunctionNo = %lld 0x%x\n", resources.FunctionNo, resources.FunctionNo);
    // An empty optional tells pciNumberText that there is no location. The zeros left by
    // readLocation could not do so, because 0 can be a real bus, device or function number.
    const std::optional<IfResources> location = status == CLI_ERR_NONE ? std::optional{resources} : std::nullopt;
    printField("Location", "PCI bus %s ,device %s ,function %s", pciNumberText(location, &IfResources::BusNo),
               pciNumberText(location, &IfResources::DeviceNo), pciNumberText(location, &IfResources::FunctionNo));
    return status;
}

Status dsp_display_connection_name(const Port& port)
{
    return printDescription(port, "Connection Name");
}

Status dsp_display_sriov_enabled(const Port& port)
{
    // The name is copied into a string because the library call takes a terminated text, which a
    // fixed array need not hold.
    const std::string name{textOf(port.record.port.InterfaceName)};
    std::uint8_t enabled = 0;
    std::uint64_t reserved = 0;
    const LibraryStatus status = cnainterface_GetSRIOVStatus(name.c_str(), &enabled, &reserved);
    if (status == CLI_ERR_NONE)
        printField("SR-IOV Enabled", enabled != 0 ? "Yes" : "No");
    else if (status == CLI_ERR_PMX_NOT_SUPPORTED)
        trace("cnainterface_GetSRIOVStatus returned %d (0x%x) - NOT Supported\n", status, status);
    else {
        trace("cnainterface_GetSRIOVStatus returned %d (0x%x)\n", status, status);
        printWarning("Unable to read the SR-IOV state: %s\n", status.reason());
    }
    return status;
}

Status dsp_display_board_temperature(const Port& port)
{
    std::int32_t celsius = 0;
    const LibraryStatus status = cnainterface_getBoardTemperature(port.handle(), celsius);
    if (status != CLI_ERR_NONE)
        trace("cnainterface_getBoardTemperature returned %d (0x%x)%s\n", status, status,
              status == CLI_ERR_PMX_NOT_SUPPORTED ? " - NOT Supported" : "");
    // This line is printed whatever the outcome, with "NA" for a failed read; the warning after it
    // is kept for failures other than missing support.
    printField("HBA Temperature (C)", status == CLI_ERR_NONE ? std::to_string(celsius) : "NA");
    if (!isNotSupported(status) && status != CLI_ERR_NONE)
        printWarning("Unable to read the board temperature: %s\n", status.reason());
    return status;
}

Status dsp_display_interface_ids_by_instance(int instance)
{
    // The check for a current port comes first here, so without one the answer is
    // CLI_ERR_CLI_NO_PORT for whatever instance is asked.
    if (!hasCurrentPort()) {
        trace("%s\n\n", kNoCnasDetected);
        return CLI_ERR_CLI_NO_PORT;
    }
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;

    IfResources resources{};
    const bool located = readLocation(*port, resources) == CLI_ERR_NONE;
    const std::optional<IfResources> location = located ? std::optional{resources} : std::nullopt;
    printField("Bus Number", pciNumberText(location, &IfResources::BusNo));
    printField("Device Number", pciNumberText(location, &IfResources::DeviceNo));
    printField("Function Number", pciNumberText(location, &IfResources::FunctionNo));

    if (const InterfaceRecord* const known = nicadapter_findInterfaceByName(port->interfaceName(), pglob.pinterfaces))
        trace("    Interface: MAC: %17s Description: \"%s\"\n", nicadapter_MACADDRToStr(known->MacAddr),
              known->Description);
    const Status described = printDescription(*port, "Interface ID");
    // A failed location query takes precedence and is answered with a general code instead of the
    // library's status. The interface line has been attempted by then in either case.
    return location ? described : CLI_ERR_CLI_PMXFAIL;
}
