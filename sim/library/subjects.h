// What one subject of the simulator asks of another, by the file that answers.
#pragma once

#include "netpmxapi/netpmxapi.h"
#include "sim/library/interfaceTable.h"

namespace sim {

// adapters.cpp
std::string adapterModel(const Adapter& adapter);
AdapterProperties adapterProperties(const Adapter& adapter);

// drivers.cpp
void fillDriverVersions(const Adapter& adapter, AdapterProperties& properties);
bool fcoeDriverPresent();
// Teams and VLANs are made by a VLAN/teaming driver of either family.
bool teamingDriverPresent();

// flash.cpp
void fillFlashVersions(const Adapter& adapter, AdapterProperties& properties);

// interfaces.cpp: all empty for an interface without addresses.
struct IpTexts {
    bool dhcp = false;
    std::string address, mask, gateway, ipv6Router;
    std::vector<std::string> ipv6, dhcpServers, dnsServers;
};
IpTexts ipTextsOf(const Interface& owner);

// interfaceTable.cpp
bool isConverged(const Port& port);

// link.cpp
LinkProperties linkProperties(const Port& port);

// npar.cpp
bool isPartitioned(const Adapter& adapter);

// parameters.cpp
void fillSettings(const Port& port, PortProperties& properties);
CNA_MACADDR activeMac(const Port& port);
uint32_t portMtu(const Port& port);

// teamModel.cpp and vlans.cpp: each appends its interfaces and sets IsSlave on those that they are built on.
void addTeamInterfaces(std::vector<Interface>& all);
void addVlanInterfaces(std::vector<Interface>& all);

// wakeAndBoot.cpp
void fillWakeAndBoot(const Port& port, PortProperties& properties);

} // namespace sim
