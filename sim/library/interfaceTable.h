// The host's network interfaces, derived from the state: ports, other makers' NICs, teams and VLANs, in this order.
#pragma once

#include "netpmxapi/interfaces.h"
#include "sim/model/host.h"

#include <optional>

namespace sim {

enum class InterfaceKind { Port, Foreign, Team, Vlan };

struct Interface {
    InterfaceKind kind;
    Node node;                // holds the interface's own keys, such as "ip"
    std::optional<Port> port; // of a port's own interface
    InterfaceRecord record;
};

// An Ethernet interface that is up. IfIndex is given when the table is complete.
Interface makeInterface(InterfaceKind kind, const Node& node, std::string_view name, std::string_view description,
                        const CNA_MACADDR& address);

// Valid until the state changes.
const std::vector<Interface>& interfaces();

std::optional<Interface> findInterface(const std::string& name);

} // namespace sim
