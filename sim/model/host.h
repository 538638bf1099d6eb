// The host's adapters and ports, and what identifies them. Whatever a host file leaves out follows from position.
#pragma once

#include "netpmxapi/base.h"
#include "sim/model/node.h"

namespace sim {

enum class Family { Brannot, K5K, Rovin, Tamsa };

struct Port;

struct Adapter : Node {
    explicit Adapter(uint32_t position);

    Family family() const;
    std::string serialNumber() const;
    uint32_t pciBus() const;
    uint32_t portCount() const;
    std::vector<Port> ports() const;

    uint32_t index; // from 0
};

// One PCI function.
struct Port : Node {
    Port(const Adapter& owner, uint32_t position);

    // A disabled port has no active address and no interface.
    bool disabled() const;
    uint32_t physicalPort() const; // from 0
    uint32_t pciFunction() const;
    CNA_MACADDR physicalMac() const;
    std::string interfaceName() const;

    Adapter adapter;
    uint32_t index; // from 0, within the adapter
};

uint32_t adapterCount();
std::vector<Adapter> adapters();

// A subject's defaults, one for each family.
template <typename T>
struct PerFamily {
    T brannot, k5k, rovin, tamsa;

    const T& of(const Adapter& adapter) const
    {
        const T* const all[] = {&brannot, &k5k, &rovin, &tamsa};
        return *all[static_cast<size_t>(adapter.family())];
    }
};

// A GUID text that is the same for the same two numbers. Adapters use groups from 1, counted upwards.
std::string interfaceGuid(uint32_t group, uint32_t member);

} // namespace sim
