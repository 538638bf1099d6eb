// Reading the file in which the adapter library saves teams and VLANs. We only show it; the library restores from it.
#pragma once

#include "vantrel/teaming/teamTypes.h"

struct VtCfgTeam {
    TeamType type = TeamType::None;
    std::vector<CNA_MACADDR> members;
    std::vector<std::int32_t> vlanIds;
};

struct VtCfgPort {
    CNA_MACADDR address{};
    std::vector<std::int32_t> vlanIds;
};

struct VtCfgInterface {
    std::int32_t vlanID = 0;
    IpAddress IPv4Address{};
    IpAddress IPv4SubnetMask{};
    IpAddress IPv4GatewayAddr{};
    std::vector<IpAddress> pDHCPServers;
    IpAddress IPv6GatewayAddr{};
    std::vector<IpAddress> pIPv6Addresses;
    std::vector<IpAddress> pDNSServers;
};

// The counts are those that the file announces; it may hold fewer records.
struct VtCfgStorage {
    std::int32_t teamCount = 0;
    std::int32_t portCount = 0;
    std::int32_t interfaceCount = 0;
    std::vector<VtCfgTeam> teams;
    std::vector<VtCfgPort> ports;
    std::vector<VtCfgInterface> interfaces; // a faulty line leaves what came before its fault
};

// Reports each faulty line, reads on, and answers the first failure: kFailed or 188. Counts that make no sense, or
// none at all, give 100. `path` only names the file in messages.
Status vtcfg_read_vtinfo(std::string_view text, std::string_view path, VtCfgStorage& storage);

// One record of a saved state with the comment lines that follow it, in which the library may carry what the record
// has no field for.
struct VtCfgRecord {
    std::vector<std::string> lines; // the record line first, without line ends
    VtCfgStorage content;           // its one team, port or VLAN interface
};

// The records that can be read, in the order of the file. Their faults go to the trace.
std::vector<VtCfgRecord> vtcfg_records(std::string_view text);

// A saved state of these records whose counts match them.
std::string vtcfg_text_of(std::span<const VtCfgRecord> records);

// The same team or port record with other VLAN ids.
VtCfgRecord vtcfg_with_vlan_ids(const VtCfgRecord& record, std::span<const std::int32_t> ids);

// The VLAN ids in the field of a team or port record; none for a VLAN interface.
std::span<const std::int32_t> vtcfg_vlan_ids_of(const VtCfgRecord& record);

// How many of the records that the counts announce are not in the file, such as "1 team, 0 ports and 4 VLAN
// interfaces"; nothing when none are missing.
std::optional<std::string> vtcfg_shortfall(const VtCfgStorage& storage);

// The same for a text, by its record lines whether they can be read or not.
std::optional<std::string> vtcfg_unheld_records(std::string_view text);
