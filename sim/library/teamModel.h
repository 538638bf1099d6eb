// The host's teams and VLANs as plain values: what the library's functions, and saving and restoring, work with.
//
// A port, team or VLAN is reached as an Interface (interfaceTable.h), whose node holds its VLANs and properties.
#pragma once

#include "netpmxapi/netpmxapi.h"
#include "sim/library/interfaceTable.h"

namespace sim {

// A TeamConfig, whatever the layout of its mode.
struct TeamSettings {
    uint32_t mode = CNA_TEAM_MODE_FAIL_OVER;
    std::vector<std::string> members; // interface names
    std::string primary;              // one of the members, or empty
    std::string name;
    bool lacpActive = false;
    uint32_t failbackDelayMillis = 0;
    uint32_t failbackMode = CNA_FAILBACK_NONE;
    uint32_t networkAddressMode = CNA_NETWORK_ADDRESS_AUTO;
    CNA_MACADDR networkAddress{};
};

bool isTeamMode(uint32_t mode);

// What the record's mode has no field for keeps its default.
TeamSettings settingsOf(const TeamConfig& config);
TeamConfig configOf(const TeamSettings& settings);

// The teams' interfaces, oldest first.
std::vector<Interface> teams();
TeamSettings settingsOf(const Interface& team);

// Checks the mode, the members and the primary. `name` receives the name of the new interface. The team takes the
// number `wanted` when it is free, else the lowest free one.
CNA_STATUS createTeam(const TeamConfig& config, std::string& name, uint32_t wanted = 0);

// Byte for byte. A change passes the checks of a new team.
TeamConfig storedConfig(const Interface& team);
CNA_STATUS storeConfig(const Interface& team, const TeamConfig& config);

// Its VLANs go with it.
void deleteTeam(const Interface& team);

struct Vlan {
    uint16_t id = 0;
    std::string name;
    bool tagged = true;
    std::string interfaceName; // not read by setVlans
};

// Of a port or a team.
std::vector<Vlan> vlansOf(const Interface& owner);

// Replaces the list. A VLAN whose id stays keeps its interface and its properties.
CNA_STATUS setVlans(const Interface& owner, const std::vector<Vlan>& vlans);

// The advanced properties of a port, a team or a VLAN.
IfPropertyList propertiesOf(const Interface& owner);
CNA_STATUS setProperties(const Interface& owner, const IfPropertyList& list);

} // namespace sim
