#include "sim/model/host.h"

#include "sim/model/text.h"

#include <utility>

namespace sim {
namespace {

constexpr std::pair<std::string_view, Family> kFamilies[] = {
    {"Brannot", Family::Brannot},
    {"K5K", Family::K5K},
    {"Rovin", Family::Rovin},
    {"Tamsa", Family::Tamsa},
};

constexpr uint32_t kPhysicalPorts = 2;
constexpr uint32_t kFirstPciBus = 4;

} // namespace

Adapter::Adapter(uint32_t position) : Node(host()["adapters"].at(position)), index(position) {}

Family Adapter::family() const
{
    const std::string given = get("family", "K5K");
    for (const auto& [name, value] : kFamilies) {
        if (given == name)
            return value;
    }
    (*this)["family"].reject("must be Brannot, K5K, Rovin or Tamsa");
}

std::string Adapter::serialNumber() const
{
    return get("serial", formatNumbers("MVK%04uT%02u", 7100 + index, index + 1));
}

uint32_t Adapter::pciBus() const
{
    return get("bus", kFirstPciBus + index);
}

uint32_t Adapter::portCount() const
{
    const auto described = static_cast<uint32_t>((*this)["ports"].size());
    return get("portCount", std::max(kPhysicalPorts, described));
}

std::vector<Port> Adapter::ports() const
{
    std::vector<Port> all;
    for (uint32_t position = 0, count = portCount(); position < count; ++position)
        all.emplace_back(*this, position);
    return all;
}

Port::Port(const Adapter& owner, uint32_t position) : Node(owner["ports"].at(position)), adapter(owner), index(position)
{
}

bool Port::disabled() const
{
    return get("disabled", false);
}

uint32_t Port::physicalPort() const
{
    return get("physicalPort", index % kPhysicalPorts);
}

uint32_t Port::pciFunction() const
{
    return get("function", index);
}

CNA_MACADDR Port::physicalMac() const
{
    return getMac(*this, "mac",
                  {{0x02, 0x4d, 0x56, static_cast<uint8_t>(adapter.index + 1), 0, static_cast<uint8_t>(index + 1)}});
}

std::string Port::interfaceName() const
{
    return get("interfaceName", interfaceGuid(adapter.index + 1, index + 1));
}

uint32_t adapterCount()
{
    return static_cast<uint32_t>(host()["adapters"].size());
}

std::vector<Adapter> adapters()
{
    std::vector<Adapter> all;
    for (uint32_t position = 0, count = adapterCount(); position < count; ++position)
        all.emplace_back(position);
    return all;
}

std::string interfaceGuid(uint32_t group, uint32_t member)
{
    return formatNumbers("{5A1D0C7E-%04X-4000-8000-%012X}", group, member);
}

} // namespace sim
