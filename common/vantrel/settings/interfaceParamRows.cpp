// The rows of the properties of a team, VLAN or port interface, and of the parameters of a team.
#include "vantrel/settings/paramRows.h"

namespace {

struct InterfaceRow {
    PortParamId id;
    std::string_view name;
    std::string_view label;
};

constexpr InterfaceRow kProperties[] = {
    {PORTPARAM_IFP_JUMBO_PACKET_SIZE, "IFP_Jumbo_Packet_Size", "IFP Jumbo Packet Size"},
    {PORTPARAM_IFP_LSO_IPV4_V1, "IFP_LSO_IPv4_V1", "IFP LSO IPv4 V1"},
    {PORTPARAM_IFP_LSO_IPV4_V2, "IFP_LSO_IPv4_V2", "IFP LSO IPv4 V2"},
    {PORTPARAM_IFP_LSO_IPV6_V2, "IFP_LSO_IPv6_V2", "IFP LSO IPv6 V2"},
    {PORTPARAM_IFP_CHECKSUM_OFFLOAD_IPV4, "IFP_Checksum_Offload_IPv4", "IFP Checksum Offload IPv4"},
    {PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV4, "IFP_UDP_Checksum_Offload_IPv4", "IFP UDP Checksum Offload IPv4"},
    {PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV4, "IFP_TCP_Checksum_Offload_IPv4", "IFP TCP Checksum Offload IPv4"},
    {PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV6, "IFP_TCP_Checksum_Offload_IPv6", "IFP TCP Checksum Offload IPv6"},
    {PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV6, "IFP_UDP_Checksum_Offload_IPv6", "IFP UDP Checksum Offload IPv6"},
    {PORTPARAM_IFP_LARGE_RECV_OFFLOAD, "IFP_Large_RECV_Offload", "IFP Large RECV Offload"},
    {PORTPARAM_IFP_RSS, "IFP_RSS", "IFP RSS"},
};

constexpr InterfaceRow kTeamParameters[] = {
    {PORTPARAM_VT_NAME, "User_Assigned_Name", "User Assigned Name"},
    {PORTPARAM_VT_NAC_AUTO_MAC_NON, "NAC_AUTO_MAC_NON", "NAC AUTO MAC NON"},
    {PORTPARAM_VT_NACADDRESS, "VT_NACADDRESS", "VT NACA Address"},
    {PORTPARAM_VT_MODE, "VT_MODE", "VT Mode"},
    {PORTPARAM_VT_FAILBACK_MODE, "Failback_Mode", "Failback Mode"},
    {PORTPARAM_VT_FAILBACK_DELAY, "Failback_Delay", "Failback Delay"},
};

} // namespace

std::vector<ParamRow> interfaceParamRows()
{
    std::vector<ParamRow> rows;
    for (const InterfaceRow& row : kProperties)
        rows.push_back({.id = row.id, .name = row.name, .label = row.label, .group = kInterfacePropertyGroup});
    for (const InterfaceRow& row : kTeamParameters)
        rows.push_back({.id = row.id, .name = row.name, .label = row.label, .group = kTeamParameterGroup});
    return rows;
}
