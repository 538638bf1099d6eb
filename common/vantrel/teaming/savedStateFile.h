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
