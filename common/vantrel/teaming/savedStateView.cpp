#include "vantrel/teaming/savedStateView.h"

#include "core/appTrace.h"
#include "core/outsideFile.h"
#include "os/files.h"
#include "vantrel/support/addressText.h"
#include "vantrel/teaming/savedStateFile.h"

namespace {

VtCfgStorage storage;

void printHeading(Format heading, std::int32_t count)
{
    print("\n");
    print(heading, count);
    print("----------------\n");
}

void printVlanIds(std::span<const std::int32_t> ids)
{
    print(" (VLAN IDs:");
    for (const std::int32_t id : ids)
        print(" %lld", id);
    print(")\n");
}

void printAddresses(Format countLine, Format addressLine, std::span<const IpAddress> addresses)
{
    print(countLine, addresses.size());
    for (std::size_t index = 0; index < addresses.size(); ++index)
        print(addressLine, index, nicadapter_IPaddToStr(addresses[index]));
}

void printInterface(const VtCfgInterface& record)
{
    print("............................\n");
    print("VLAN ID             : %lld\n", record.vlanID);
    print("............................\n");
    print("IPv4Address         : %s\n", nicadapter_IPaddToStr(record.IPv4Address));
    print("IPv4SubnetMask      : %s\n", nicadapter_IPaddToStr(record.IPv4SubnetMask));
    print("IPv4GatewayAddr     : %s\n", nicadapter_IPaddToStr(record.IPv4GatewayAddr));
    printAddresses("DHCPServerCount     : %lld\n", "pDHCPServers[%5lld] : %s\n", record.pDHCPServers);
    print("IPv6GatewayAddr     : %s\n", nicadapter_IPaddToStr(record.IPv6GatewayAddr));
    printAddresses("IPv6AddressCount    : %lld\n", "pIPv6Addresses[%3lld] : %s\n", record.pIPv6Addresses);
    printAddresses("DNSServerCount      : %lld\n", "pDNSServers[%5lld]  : %s\n", record.pDNSServers);
}

void vtcfg_display_vtinfo()
{
    printHeading("Number of Teams: %lld\n", storage.teamCount);
    for (const VtCfgTeam& team : storage.teams) {
        print("type=%s MAC:", TEAMS_get_team_mode_text(team.type));
        for (const CNA_MACADDR& member : team.members)
            print(" %s", nicadapter_MACADDRToStr(member));
        printVlanIds(team.vlanIds);
    }
    printHeading("Number of Ports: %lld\n", storage.portCount);
    for (const VtCfgPort& port : storage.ports) {
        print("MAC :%s", nicadapter_MACADDRToStr(port.address));
        printVlanIds(port.vlanIds);
    }
    printHeading("Number of VLANS: %lld\n", storage.interfaceCount);
    for (const VtCfgInterface& record : storage.interfaces)
        printInterface(record);
    print("\n");
}

void dumpVlanIds(std::span<const std::int32_t> ids)
{
    print("VLAN IDs:\n");
    for (const std::int32_t id : ids)
        print("%lld \n", id);
    print("\n");
}

void vtcfg_trace_vtinfo()
{
    print(" *** Teams:\n");
    for (const VtCfgTeam& team : storage.teams) {
        print("type=%lld\n", team.type);
        print("MACs:\n");
        for (const CNA_MACADDR& member : team.members)
            print("%s\n", nicadapter_MACADDRToStr(member));
        dumpVlanIds(team.vlanIds);
    }
    print(" *** Ports:\n");
    for (const VtCfgPort& port : storage.ports) {
        print("%s\n", nicadapter_MACADDRToStr(port.address));
        dumpVlanIds(port.vlanIds);
    }
}

} // namespace

Status vtdriver_vtcfgview_implementation(const std::string& path)
{
    if (!os::pathExists(path)) {
        print("Unable to find or read file: %s\n", path);
        return CLI_ERR_CLI_FILE_NOT_FOUND;
    }
    // A folder, or a file that may not be read, has nothing to show: it is no empty saved state.
    const std::optional<std::string> text = readOutsideFile(path, kMostDocumentBytes);
    if (!text) {
        print("Unable to find or read file: %s\n", path);
        return CLI_ERR_CLI_INVFILE;
    }
    print("Accessing file: %s\n", path);
    vtcfg_free_vtinfo_storage();
    const Status status = vtcfg_read_vtinfo(*text, path, storage);
    vtcfg_display_vtinfo();
    vtcfg_free_vtinfo_storage();
    return status;
}

Status vtcfg_load_vtinfo_storage(const std::string& path, bool dump)
{
    const std::optional<std::string> text = os::readFile(path, kMostDocumentBytes);
    if (!text) {
        trace("Unable to open %s\n", path);
        vtcfg_free_vtinfo_storage();
        return kFailed;
    }
    const Status status = vtcfg_read_vtinfo(*text, path, storage);
    if (status == CLI_ERR_NONE && dump)
        vtcfg_trace_vtinfo();
    return status;
}

void vtcfg_free_vtinfo_storage()
{
    const TracedCall call;
    storage = {};
}
