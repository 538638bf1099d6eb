// Discovery of adapters and ports.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

struct Board {
    const char* model;
    const char* chipModel;
    const char* chipRevision;
    uint32_t deviceId;
};

constexpr PerFamily<Board> kBoards{
    .brannot = {"MV4832", "3210", "B2", CNA_DEVICE_ID_BRANNOT_FIRST},
    .k5k = {"MV4712", "4710", "B0", CNA_DEVICE_ID_K5K_FIRST},
    .rovin = {"MV5752", "4750", "A1", CNA_DEVICE_ID_ROVIN_FIRST},
    .tamsa = {"MV5812", "4810", "A0", CNA_DEVICE_ID_TAMSA_FIRST},
};

constexpr uint32_t kEthernetPort = 1;

PortProperties portProperties(const Port& port)
{
    const LinkProperties link = linkProperties(port);
    PortProperties properties{
        .MacAddr = port.disabled() ? CNA_MACADDR{} : activeMac(port),
        .PhysicalMacAddr = port.physicalMac(),
        .PortType = kEthernetPort,
        .PortNumber = port.index,
        .PhysicalPort = port.physicalPort(),
        .PCIFunction = port.pciFunction(),
        .LinkSpeed = static_cast<uint64_t>(link.Speed),
        .LinkStatus = link.Status,
        .FCoEDriverUnavailable = !fcoeDriverPresent(),
    };
    setText(properties.Alias, port.get("alias", ""));
    setText(properties.InterfaceName, port.interfaceName());
    fillSettings(port, properties);
    fillWakeAndBoot(port, properties);
    return properties;
}

FCoELinkageEntry fcoeFunction(const Port& port)
{
    FCoELinkageEntry entry{.NodeName = {0x20}, .PortName = {0x21}, .MacAddr = port.physicalMac()};
    entry.MacAddr.bytes[4] = 0xFC;
    std::copy_n(entry.MacAddr.bytes, CNA_MAC_LENGTH, entry.NodeName + 2);
    std::copy_n(entry.MacAddr.bytes, CNA_MAC_LENGTH, entry.PortName + 2);
    setText(entry.Description, "Morvek " + adapterModel(port.adapter) + " FCoE");
    return entry;
}

} // namespace

std::string sim::adapterModel(const Adapter& adapter)
{
    return adapter.get("model", kBoards.of(adapter).model);
}

AdapterProperties sim::adapterProperties(const Adapter& adapter)
{
    const Board& board = kBoards.of(adapter);
    const auto id = [&](const char* key, uint32_t fallback) {
        return static_cast<uint16_t>(adapter.get(key, fallback));
    };
    AdapterProperties properties{
        .VendorID = id("vendorId", CNA_VENDOR_ID),
        .DeviceID = id("deviceId", board.deviceId),
        .SubVendorID = id("subVendorId", CNA_VENDOR_ID),
        .SubSystemID = id("subsystemId", CNA_SUBSYSTEM_ID_STANDARD),
    };
    setText(properties.Model, adapterModel(adapter));
    setText(properties.SerialNumber, adapter.serialNumber());
    setText(properties.ChipModel, adapter.get("chipModel", board.chipModel));
    setText(properties.ChipRevision, adapter.get("chipRevision", board.chipRevision));
    fillFlashVersions(adapter, properties);
    fillDriverVersions(adapter, properties);
    return properties;
}

CNA_STATUS cnaGetNumberOfAdapters(uint32_t* count)
{
    return Call(__func__).needs(count).onHost([&] { *count = adapterCount(); });
}

CNA_STATUS cnaOpenAdapter(uint32_t index, CNA_ADAPTER_HANDLE* handle)
{
    return Call(__func__).aboutAdapter(index).needs(handle).onHost([&] {
        if (index >= adapterCount())
            return CNA_STATUS_OUT_OF_RANGE;
        *handle = openHandle(Adapter(index));
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetAdapterProperties(CNA_ADAPTER_HANDLE handle, AdapterProperties* properties)
{
    return Call(__func__).needs(properties).onAdapter(handle, [&](const Adapter& adapter) {
        *properties = adapterProperties(adapter);
    });
}

CNA_STATUS cnaGetAdapterPorts(CNA_ADAPTER_HANDLE handle, uint32_t* count, PortProperties** list)
{
    const auto listPorts = [&](const Adapter& adapter) {
        std::vector<PortProperties> all;
        for (const Port& port : adapter.ports())
            all.push_back(portProperties(port));
        handOut(all, "ports", list, count);
    };
    return Call(__func__).needs(count, list).warnsWith(CNA_STATUS_NOT_ALL_PORTS_AVAILABLE).onAdapter(handle, listPorts);
}

CNA_STATUS cnaOpenPortByAdapter(CNA_ADAPTER_HANDLE handle, uint32_t portNumber, CNA_PORT_HANDLE* portHandle)
{
    return Call(__func__).aboutPort(portNumber).needs(portHandle).onAdapter(handle, [&](const Adapter& adapter) {
        if (portNumber >= adapter.portCount())
            return CNA_STATUS_OUT_OF_RANGE;
        *portHandle = openHandle(Port(adapter, portNumber));
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS waitForPortReadyWithPortHandle(CNA_PORT_HANDLE handle)
{
    return Call(__func__).onPort(handle, [](const Port&) {});
}

CNA_STATUS cnaGetFCoELinkage(CNA_PORT_HANDLE handle, FCoELinkageEntry** list, uint32_t* count)
{
    return Call(__func__).needs(list, count).onPort(handle, [&](const Port& port) {
        std::vector<FCoELinkageEntry> functions;
        if (isConverged(port) && fcoeDriverPresent())
            functions.push_back(fcoeFunction(port));
        handOut(functions, "fcoeLinkage", list, count);
    });
}
