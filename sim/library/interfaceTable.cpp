#include "sim/library/interfaceTable.h"

#include "sim/library/subjects.h"
#include "sim/model/text.h"

#include <unordered_map>

namespace sim {
namespace {

constexpr uint32_t kEthernetType = 6;
constexpr uint32_t kStandardMtu = 1500;
constexpr uint32_t kFirstIfIndex = 11;
constexpr uint32_t kForeignGuidGroup = 0xF000;

// Converged adapters carry storage traffic too.
constexpr PerFamily<bool> kConverged{.brannot = false, .k5k = true, .rovin = true, .tamsa = true};

struct Table {
    std::optional<uint64_t> revision;
    std::vector<Interface> all;
    std::unordered_map<std::string, size_t> byName;
} table;

Interface portInterface(const Port& port, uint32_t number)
{
    const std::string description = "Morvek " + adapterModel(port.adapter) + formatNumbers(" Ethernet #%u", number);
    Interface made = makeInterface(InterfaceKind::Port, port, port.interfaceName(),
                                   port.get("description", description), activeMac(port));
    made.port = port;
    InterfaceRecord& record = made.record;
    record.PhysicalMacAddr = port.physicalMac();
    setText(record.PortId, formatNumbers("Ethernet %u", number));
    record.Status = linkProperties(port).Status;
    record.PortNdx = port.index;
    record.MTU = portMtu(port);
    record.IsCNA = isConverged(port);
    return made;
}

Interface foreignInterface(const Node& nic, uint32_t number)
{
    Interface made =
        makeInterface(InterfaceKind::Foreign, nic, nic.get("interfaceName", interfaceGuid(kForeignGuidGroup, number)),
                      nic.get("description", formatNumbers("Oltrane Gigabit Ethernet #%u", number)),
                      getMac(nic, "mac", {{0x02, 0x4f, 0x4c, 0, 0, static_cast<uint8_t>(number)}}));
    made.record.MTU = nic.get("mtu", kStandardMtu);
    return made;
}

std::vector<Interface> gatherInterfaces()
{
    std::vector<Interface> all;
    uint32_t number = 0;
    for (const Adapter& adapter : adapters()) {
        for (const Port& port : adapter.ports()) {
            ++number;
            if (!port.disabled())
                all.push_back(portInterface(port, number));
        }
    }
    number = 0;
    for (const Node& nic : host()["foreignNics"].items())
        all.push_back(foreignInterface(nic, ++number));
    addTeamInterfaces(all);
    addVlanInterfaces(all);
    return all;
}

} // namespace

bool isConverged(const Port& port)
{
    return port.get("cna", kConverged.of(port.adapter));
}

Interface makeInterface(InterfaceKind kind, const Node& node, std::string_view name, std::string_view description,
                        const CNA_MACADDR& address)
{
    InterfaceRecord record{
        .MacAddr = address,
        .PhysicalMacAddr = address,
        .Status = CNA_LINK_UP,
        .IfType = kEthernetType,
        .IsMorvek = kind != InterfaceKind::Foreign,
        .IsTeam = kind == InterfaceKind::Team,
        .IsVLAN = kind == InterfaceKind::Vlan,
        .IsSlave = node.get("slave", false),
        .MTU = kStandardMtu,
    };
    setText(record.Name, name);
    setText(record.Description, description);
    return {.kind = kind, .node = node, .record = record};
}

const std::vector<Interface>& interfaces()
{
    if (table.revision != stateRevision()) {
        table.all = gatherInterfaces();
        table.byName.clear();
        for (uint32_t index = 0; index < table.all.size(); ++index) {
            table.all[index].record.IfIndex = kFirstIfIndex + index;
            table.byName.emplace(table.all[index].record.Name, index);
        }
        table.revision = stateRevision();
    }
    return table.all;
}

std::optional<Interface> findInterface(const std::string& name)
{
    const std::vector<Interface>& all = interfaces();
    const auto entry = table.byName.find(name);
    if (entry == table.byName.end())
        return std::nullopt;
    return all[entry->second];
}

} // namespace sim
