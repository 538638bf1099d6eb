// The exports that fill records about ports and adapters.
#include "vrel/exportFrame.h"

#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/display/displayText.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/display/portList.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/versions.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

void traceDiscovered(const DiscoveredAdapterRecord& record, const Port& port)
{
    trace("%2lld. CNA: %lld CNA Port: %lld CNA Model: %s\n", record.instance + 1, record.adapterIndex + 1,
          record.portOrdinal + 1, record.model);
    trace("%s Mac Phys. Address: %s Loc. Mac: %s\n", "   ", nicadapter_MACADDRToStr(record.physicalMac),
          nicadapter_MACADDRToStr(record.currentMac));
    trace("%s CNA Serial Number: %s MPI FW Version: %s Adapter Alias: %s\n", "   ", record.serialNumber,
          record.firmwareVersion, record.adapterAlias);
    trace("%s Port Alias: %s\n", "   ", record.portAlias);
    dsp_display_summary_addresses(port, TraceLevel::Debug);
}

void fillDiscovered(DiscoveredAdapterRecord& record, const Port& port)
{
    const AdapterProperties& adapter = port.adapter.adapter;
    const PortProperties& properties = port.record.port;

    record.adapterIndex = port.row.cna_number;
    record.instance = port.instance;
    record.portOrdinal = nicadapter_adjustPortOrdinal(port.instance, static_cast<int>(port.row.port_ordinal));
    copyText(record.model, textOf(adapter.Model));
    record.physicalMac = properties.PhysicalMacAddr;
    record.currentMac = properties.MacAddr;
    copyText(record.serialNumber, textOf(adapter.SerialNumber));
    copyText(record.firmwareVersion, nutils_get_trimmed_fw_version(textOf(adapter.MPIFirmwareVersion)));
    copyText(record.adapterAlias, port.adapter.alias);
    copyText(record.portAlias, textOf(properties.Alias));

    record.interfaceDisabled = port.record.interace_attr.IsSlave != 0;
    if (!record.interfaceDisabled && port.record.ip_props) {
        record.ipv4Address = port.record.ip_props->IPv4Address;
        record.ipv6AddressCount = port.record.ip_props->IPv6AddressCount;
    }

    copyText(record.interfaceName, textOf(properties.InterfaceName));
    record.portType = properties.PortType;
    record.portNumber = properties.PortNumber;
    record.physicalPort = properties.PhysicalPort;
    record.pciFunction = properties.PCIFunction;
    copyText(record.boardConfigVersion, textOf(adapter.BoardConfigVersion));
    traceDiscovered(record, port);
}

void traceAdapterInfo(const AdapterInfoRecord& record, bool brannot)
{
    traceField("Hostname", record.hostName);
    traceField("Adapter Model", record.model);
    traceField("Device KQD ID", dsp_format_chip_name(textOf(record.chipModel)));
    traceField("Chip Revision", record.chipRevision);
    traceField("Adapter Alias", record.adapterAlias);
    traceField("Serial Number", record.serialNumber);
    traceField("Driver Information", record.driverInformation);
    traceField("Driver Name", record.driverName);
    traceField("Driver Version", record.driverVersion);
    traceField(brannot ? "MPI Firmware Version" : "Running Firmware Version", record.firmwareVersion);
    traceField("Flash Package Version", record.flashVersion);
    traceField("PXE Boot Version", record.pxeBootVersion);
    if (!CNA_disabled_vlans()) {
        traceField("VLAN & Team Driver Name", record.teamingDriverName);
        traceField("VLAN & Team Driver Version", record.teamingDriverVersion);
    }
    if (brannot) {
        traceField("FCoE Driver Version", record.fcoeDriverVersion);
        traceField("FCoE Firmware Version", record.fcoeFirmwareVersion);
        traceField("FCoE PMXAPI Version", record.fcoeLibraryVersion);
    }
}

void fillAdapterInfo(AdapterInfoRecord& record, const Port& port)
{
    const AdapterProperties& adapter = port.adapter.adapter;

    copyText(record.hostName, nutils_get_hostname());
    copyText(record.model, textOf(adapter.Model));
    copyText(record.chipModel, textOf(adapter.ChipModel));
    copyText(record.chipRevision, textOf(adapter.ChipRevision));
    copyText(record.adapterAlias,
             port.adapter.alias_status == CLI_ERR_NONE ? dsp_value_or_None(port.adapter.alias) : std::string{});
    copyText(record.serialNumber, textOf(adapter.SerialNumber));
    for (std::size_t i = 0; i < std::min(std::size(record.physicalMacs), port.adapter.pportentry.size()); ++i)
        record.physicalMacs[i] = port.adapter.pportentry[i].port.PhysicalMacAddr;
    copyText(record.driverInformation, textOf(adapter.DriverInformation));
    copyText(record.driverName, textOf(adapter.DriverName));
    copyText(record.driverVersion, textOf(adapter.DriverVersion));
    copyText(record.firmwareVersion, nutils_get_trimmed_fw_version(textOf(adapter.MPIFirmwareVersion)));
    copyText(record.pxeBootVersion, textOf(adapter.PXEBootVersion));
    copyText(record.teamingDriverName, textOf(adapter.VTDriverName));
    copyText(record.teamingDriverVersion, textOf(adapter.VTDriverVersion));
    copyText(record.fcoeDriverVersion, textOf(adapter.FCoEDriverVersion));
    copyText(record.fcoeFirmwareVersion, textOf(adapter.FCoEFirmwareVersion));
    copyText(record.fcoeLibraryVersion, textOf(adapter.FCoELibraryVersion));
    copyText(record.flashVersion, textOf(adapter.FlashVersion));
    record.vendorId = adapter.VendorID;
    record.deviceId = adapter.DeviceID;
    record.subsystemVendorId = adapter.SubVendorID;
    record.subsystemId = adapter.SubSystemID;
    traceAdapterInfo(record, nicadapter_isBrannotPort(port.instance));
    dsp_report_unread_adapter_alias(port, TraceLevel::Debug);

    IfResources location{};
    record.locationStatus = cnainterface_getIfResources(port.interfaceName(), location);
    if (record.locationStatus == CLI_ERR_NONE)
        record.location = location;
}

// Answers how many fitted.
std::uint32_t copyAddresses(std::span<IpAddress> field, std::span<const IpAddress> addresses)
{
    const std::size_t count = std::min(field.size(), addresses.size());
    std::ranges::copy(addresses.first(count), field.begin());
    return static_cast<std::uint32_t>(count);
}

void fillIpProperties(PortInfoRecord& record, const PortRecord& port)
{
    const IPProperties& ip = *port.ip_props;
    record.ipv4Address = ip.IPv4Address;
    record.ipv4SubnetMask = ip.IPv4SubnetMask;
    record.ipv4DefaultGateway = ip.IPv4DefaultGateway;
    record.dhcpEnabled = ip.DHCPEnabled == 1;
    record.dhcpServerCount = copyAddresses(record.dhcpServers, dhcpServersOf(port));
    record.dnsServerCount = copyAddresses(record.dnsServers, dnsServersOf(port));
    record.ipv6AddressCount = copyAddresses(record.ipv6Addresses, ipv6AddressesOf(port));
    copyText(record.scopeId, textOf(ip.ScopeId));
}

PortInfoRecord makePortInfo(const Port& port)
{
    const PortProperties& properties = port.record.port;

    PortInfoRecord record{};
    copyText(record.hostName, nutils_get_hostname());
    copyText(record.model, textOf(port.adapter.adapter.Model));
    copyText(record.portAlias, dsp_value_or_None(textOf(properties.Alias)));
    record.physicalMac = properties.PhysicalMacAddr;
    if (port.record.phys_mac_alias_status == CLI_ERR_NONE)
        copyText(record.physicalMacAlias, dsp_value_or_None(port.record.phys_mac_alias));
    record.currentMac = properties.MacAddr;
    if (port.record.laa_mac_alias_status == CLI_ERR_NONE)
        copyText(record.currentMacAlias, dsp_value_or_None(port.record.laa_mac_alias));
    if (port.record.ip_props)
        fillIpProperties(record, port.record);
    record.linkStatus = static_cast<std::uint16_t>(properties.LinkStatus);
    copyText(record.linkText, dsp_link_status_text(properties.LinkStatus));
    record.mtu = mtuOf(properties);
    record.speedGbps = properties.LinkSpeed / kMbitPerGbit;
    copyText(record.interfaceDescription, textOf(port.record.interace_attr.Description));

    traceField("Hostname", record.hostName);
    dsp_display_port_addresses(port, TraceLevel::Debug);
    return record;
}

} // namespace

VrelStatus vrel_GetDiscoveredAdaptersCount(uint32_t* count)
{
    if (const Status status = answerThrough(count, activePortCount); status != CLI_ERR_NONE)
        return status;
    // The number counts the ports that could not be read, and the answer tells of them.
    return unreadPortsStatus();
}

VrelStatus vrel_GetDiscoveredAdaptersInfo(const void* unused, DiscoveredAdapterRecord* records, uint32_t capacity)
{
    if (unused == nullptr || records == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([&] {
        // A refusal leaves every record as the caller gave it.
        if (activePortCount() > 0 && capacity > 0 && !hasCurrentPort())
            return reportNoPorts();
        Status addresses = CLI_ERR_NONE;
        for (int instance = 0; instance < activePortCount() && std::cmp_less(instance, capacity); ++instance) {
            records[instance] = {};
            if (const std::optional<Port> port = findPort(instance)) {
                fillDiscovered(records[instance], *port);
                addresses = firstFailure(addresses, static_cast<Status>(port->record.ip_props_status));
                addresses = firstFailure(addresses, static_cast<Status>(port->adapter.alias_status));
            }
        }
        // A port that could not be read keeps its place with an empty record, and the answer says so. So it does for
        // addresses and an adapter's alias that could not be read, which are left empty.
        return anyPortUnread() ? CLI_ERR_CLI_PORTOPEN : addresses;
    });
}

VrelStatus vrel_GetAdapterInfo(int32_t instance, AdapterInfoRecord* record)
{
    if (record == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([&] {
        const std::optional<Port> port = findPort(instance);
        if (!port)
            return refuseMissingPort(instance);
        if (!hasCurrentPort())
            return reportNoPorts();
        fillAdapterInfo(*record, *port);
        // An alias that the load could not read is left empty, and the answer says so.
        return static_cast<Status>(port->adapter.alias_status);
    });
}

VrelStatus vrel_GetPortInformation(int32_t instance, PortInfoRecord* record)
{
    if (record == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([&] {
        printRawAt(TraceLevel::Debug, "\n");
        const std::optional<Port> port = findPort(instance);
        if (!port || !hasCurrentPort())
            return port ? CLI_ERR_CLI_PORTINV : refuseMissingPort(instance);

        // The record counts as packed, so the host's copy of it need not be aligned.
        const PortInfoRecord filled = makePortInfo(*port);
        std::memcpy(static_cast<void*>(record), &filled, sizeof filled);
        printRawAt(TraceLevel::Debug, "\n");
        // Addresses and aliases that the load could not read are left empty, and the answer says so.
        const LibraryStatus aliases =
            firstFailure(port->record.phys_mac_alias_status, port->record.laa_mac_alias_status);
        return static_cast<Status>(firstFailure(port->record.ip_props_status, aliases));
    });
}
