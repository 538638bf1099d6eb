#include "vantrel/teaming/portRules.h"

#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/support/addressText.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/vlanTable.h"

#include <algorithm>

namespace {

// The port's interface as the host has it now; null unless it is one that teams and VLANs can use.
const InterfaceRecord* usableInterface(const Port& port)
{
    if (!TEAMS_isVTSupportedAdapter(port.instance))
        return nullptr;
    const InterfaceRecord* const found = VLANS_get_interface_by_name(port.interfaceName());
    const InterfaceRecord shown = found != nullptr ? *found : InterfaceRecord{};
    trace("TEAMS_is_port_available_for_a_new_team() Interface Name=%s; IsMorvek=%d; IsSlave=%d; Description: %s\n",
          shown.Name, shown.IsMorvek, shown.IsSlave, shown.Description);
    return shown.IsMorvek != 0 && !textOf(shown.Name).empty() ? found : nullptr;
}

bool isTeamMember(const Port& port, CNA_MACADDR InterfaceRecord::*address)
{
    const auto hasPortsAddress = [&](const std::string& member) {
        const InterfaceRecord* const record = VLANS_get_interface_by_name(member);
        return record != nullptr && sameMac(record->*address, port.record.port.PhysicalMacAddr);
    };
    return std::ranges::any_of(
        teamTable(), [&](const TeamRecord& team) { return std::ranges::any_of(team.members, hasPortsAddress); });
}

struct PhysicalPort {
    std::string serial;
    std::uint32_t number; // from 1

    bool operator==(const PhysicalPort&) const = default;
};

PhysicalPort TEAMS_get_port_serial_and_physical_port(const Port& port)
{
    const std::string_view serial = textOf(port.adapter.adapter.SerialNumber);
    const std::uint32_t number = port.record.port.PhysicalPort + 1;
    trace("%2lld. CNA: %lld CNA Port: %lld SN: %s PhysicalPort: %lld\n", port.instance + 1, port.row.cna_number + 1,
          port.instance + 1, serial, number);
    return {std::string{trim(serial)}, number};
}

// The instance of the port that could not be read, which the load knows by its interface name and its addresses; the
// number of instances for a port of ours without number.
std::optional<int> unreadInstanceOfMember(std::string_view name)
{
    const InterfaceRecord* const record = VLANS_get_interface_by_name(name);
    if (record == nullptr || portOfInterface(name))
        return std::nullopt;
    for (const Port& port : numberedPorts())
        if (isUnreadInstance(port.instance) && (textOf(port.record.port.InterfaceName) == name ||
                                                sameMac(port.record.port.PhysicalMacAddr, record->PhysicalMacAddr)))
            return port.instance;
    if (record->IsMorvek != 0 && isUnreadInstance(activePortCount()))
        return activePortCount();
    return std::nullopt;
}

} // namespace

bool isUnreadMember(std::string_view name)
{
    return unreadInstanceOfMember(name).has_value();
}

Status reportUnreadMember(std::string_view name)
{
    const std::optional<int> instance = unreadInstanceOfMember(name);
    if (!instance)
        return CLI_ERR_NONE;
    return *instance < activePortCount() ? reportUnreadInstance(*instance) : reportUnnumberedPorts();
}

bool TEAMS_is_port_available_for_a_new_team(const Port& port)
{
    const InterfaceRecord* const record = usableInterface(port);
    return record != nullptr && record->IsSlave == 0 && VLANS_get_interface_vlan_count(port.interfaceName()) == 0 &&
           !isTeamMember(port, &InterfaceRecord::MacAddr);
}

bool TEAMS_is_port_available_for_a_vlan(const Port& port)
{
    return usableInterface(port) != nullptr && !isTeamMember(port, &InterfaceRecord::PhysicalMacAddr);
}

Status TEAMS_are_ports_available_for_a_new_team()
{
    if (activePortCount() == 0) {
        print("%s\n\n", kNoCnasDetected);
        return CLI_ERR_CLI_NO_PORT;
    }
    if (std::ranges::any_of(allPorts(), TEAMS_is_port_available_for_a_new_team))
        return CLI_ERR_NONE;
    print("\n");
    print("No ports available to create new teams.\n");
    print("\n");
    print("NOTE: Ports that have a VLAN ID assigned to them are not available for a team.\n");
    print("      Remove VLAN IDs on a port to allow the port to be used in a team.\n");
    return CLI_ERR_CLI_NO_PORT;
}

bool TEAMS_is_required_family_port(const Port& port)
{
    return nutils_isK5KOrBrannotPort(port.instance);
}

bool TEAMS_are_ports_mtu_compatible(PortWithSupport first, PortWithSupport second)
{
    const std::uint32_t readableOnOneOnly = first.support.Get ^ second.support.Get;
    const JumboFrames& one = first.port.record.port.JumboFrames;
    const JumboFrames& other = second.port.record.port.JumboFrames;
    if ((readableOnOneOnly & CNA_PARAM_JUMBO_FRAMES) == 0)
        return one.txEnabled == other.txEnabled && one.rxEnabled == other.rxEnabled;
    return (readableOnOneOnly & CNA_PARAM_JUMBO_FRAMES_RX) == 0 && one.rxEnabled == other.rxEnabled;
}

bool TEAMS_check_partitions_of_selected_ports(const std::vector<Port>& selected)
{
    bool apart = true;
    for (std::size_t first = 0; first + 1 < selected.size(); ++first) {
        const PhysicalPort physical = TEAMS_get_port_serial_and_physical_port(selected[first]);
        for (const Port& later : std::span{selected}.subspan(first + 1)) {
            if (TEAMS_get_port_serial_and_physical_port(later) != physical)
                continue;
            print("NIC partitions %d and %d are on same Physical Port: %lld\n", selected[first].instance + 1,
                  later.instance + 1, physical.number);
            apart = false;
        }
    }
    return apart;
}

bool TEAMS_check_partitions_against_team(const std::vector<Port>& selected, const TeamRecord& team)
{
    bool apart = true;
    for (const Port& port : selected) {
        const PhysicalPort physical = TEAMS_get_port_serial_and_physical_port(port);
        for (const Port& member : memberPortsOf(team)) {
            if (TEAMS_get_port_serial_and_physical_port(member) != physical)
                continue;
            printError("NIC partitions of selected port (%s) and port on team (%s) are on SAME Physical Port: %lld\n",
                       port.record.interace_attr.Description, member.record.interace_attr.Description, physical.number);
            apart = false;
        }
    }
    return apart;
}

std::optional<Port> portOfInterface(std::string_view name)
{
    const std::optional<int> instance = TEAMS_get_port_idx_of_member(name);
    return instance ? findPort(*instance) : std::nullopt;
}

std::vector<Port> memberPortsOf(const TeamRecord& team)
{
    std::vector<Port> ports;
    for (const std::string& member : team.members)
        if (const std::optional<Port> port = portOfInterface(member))
            ports.push_back(*port);
    return ports;
}
