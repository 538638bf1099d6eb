// NIC partitioning and the embedded switch.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

#include <cstring>

using namespace sim;

namespace {

constexpr uint32_t kInterfaceVersion = 2;
constexpr uint32_t kNicCapability = 0x1;

using WordList = std::vector<uint32_t>;

bool hasManagementFunction(const Adapter& adapter)
{
    return adapter["npar"].get("supported", adapter.family() != Family::Brannot);
}

std::string functionName(uint32_t adapterIndex)
{
    return formatNumbers("mvmgmt%u", adapterIndex);
}

std::string serialId(const Adapter& adapter)
{
    return adapter["npar"].get("serial", adapter.serialNumber());
}

CNA_STATUS onFunction(Call call, const char* name, const Body<Adapter>& body)
{
    std::optional<Adapter> adapter;
    for (uint32_t index = 0; name != nullptr && !adapter && index < CNA_NPAR_MAX_MGMT_FUNCTIONS; ++index) {
        if (functionName(index) == name) {
            adapter.emplace(index);
            call.aboutAdapter(index);
        }
    }
    return call.needs(name).onHost([&] {
        const bool found = adapter && adapter->index < adapterCount() && hasManagementFunction(*adapter);
        return found ? body.run(*adapter) : CNA_STATUS_NPAR_MGMT_PORT_NOT_FOUND;
    });
}

// Fills the caller's buffer with what `read` makes of the adapter.
template <typename Read>
CNA_STATUS give(const char* function, const char* name, void* buffer, size_t size, Read read)
{
    return onFunction(Call(function).needs(buffer), name, [&](const Adapter& adapter) {
        const auto record = read(adapter);
        if (size < sizeof record)
            return CNA_STATUS_BUFFER_TOO_SMALL;
        std::memcpy(buffer, &record, sizeof record);
        return CNA_STATUS_SUCCESS;
    });
}

// Hands the record in the caller's buffer to `write`.
template <typename Record>
CNA_STATUS take(const char* function, const char* name, const void* buffer, size_t size,
                void (*write)(const Adapter&, const Record&))
{
    return onFunction(Call(function).needs(buffer), name, [&](const Adapter& adapter) {
        Record record{};
        if (size < sizeof record)
            return CNA_STATUS_BUFFER_TOO_SMALL;
        std::memcpy(&record, buffer, sizeof record);
        write(adapter, record);
        return CNA_STATUS_SUCCESS;
    });
}

// A record that was set is kept as its 32-bit words, without the trailing zeros.
template <typename Record>
void storeRecord(const Node& node, const char* key, const Record& record)
{
    WordList words(sizeof record / sizeof(uint32_t));
    std::memcpy(words.data(), &record, sizeof record);
    while (!words.empty() && words.back() == 0)
        words.pop_back();
    node.set(key, words);
}

template <typename Record>
Record storedRecord(const Node& node, const char* key, Record record = {})
{
    if (node[key].exists()) {
        WordList words = node.get(key, WordList{});
        words.resize(sizeof record / sizeof(uint32_t));
        std::memcpy(&record, words.data(), sizeof record);
    }
    return record;
}

// The ports that the records have an entry for.
std::vector<Port> nicFunctions(const Adapter& adapter)
{
    std::vector<Port> ports = adapter.ports();
    std::erase_if(ports, [](const Port& port) { return port.pciFunction() >= CNA_NPAR_FUNCTION_COUNT; });
    return ports;
}

Node functionNode(const Adapter& adapter, uint32_t function)
{
    return adapter["npar"]["functions"].at(function);
}

NparActiveRegion activeRegion(const Adapter& adapter)
{
    NparActiveRegion region{};
    for (const Port& port : nicFunctions(adapter))
        region.Functions[port.pciFunction()] = {.FunctionWord = isPartitioned(adapter) ? CNA_NPAR_ENABLED_BITS : 0,
                                                .PhysicalPort = static_cast<uint8_t>(port.physicalPort())};
    for (uint32_t function = 0; function < CNA_NPAR_FUNCTION_COUNT; ++function)
        region.Functions[function] =
            storedRecord(functionNode(adapter, function), "region", region.Functions[function]);
    return region;
}

void setActiveRegion(const Adapter& adapter, const NparActiveRegion& region)
{
    for (uint32_t function = 0; function < CNA_NPAR_FUNCTION_COUNT; ++function)
        storeRecord(functionNode(adapter, function), "region", region.Functions[function]);
}

NparConfig nparConfig(const Adapter& adapter)
{
    NparConfig config{};
    for (const Port& port : nicFunctions(adapter))
        config.Functions[port.pciFunction()] = {.Enabled = 1, .MaxBandwidth = 100};
    return storedRecord(adapter["npar"], "config", config);
}

void setNparConfig(const Adapter& adapter, const NparConfig& config)
{
    storeRecord(adapter["npar"], "config", config);
}

NparESwitchConfig eSwitch(const Adapter& adapter)
{
    return storedRecord<NparESwitchConfig>(adapter["npar"], "eSwitch");
}

void setESwitch(const Adapter& adapter, const NparESwitchConfig& config)
{
    storeRecord(adapter["npar"], "eSwitch", config);
}

NparPortMirrorConfig portMirror(const Adapter& adapter)
{
    return storedRecord<NparPortMirrorConfig>(adapter["npar"], "portMirror");
}

void setPortMirror(const Adapter& adapter, const NparPortMirrorConfig& config)
{
    storeRecord(adapter["npar"], "portMirror", config);
}

// The layout is the maker's own; here the record starts with the partitions.
NparPCIFunctionConfig functionConfig(const Adapter& adapter)
{
    const NparConfig partitions = nparConfig(adapter);
    NparPCIFunctionConfig config{};
    std::memcpy(config.Bytes, &partitions, sizeof partitions);
    return config;
}

NparMacTable macTable(const Adapter& adapter)
{
    NparMacTable table{};
    for (const Port& port : nicFunctions(adapter))
        table.Functions[port.pciFunction()] = port.physicalMac();
    return table;
}

// `Entry` says under which entry a port's frames are counted.
template <uint32_t (Port::*Entry)() const>
NparESwitchStatistics countFrames(const Adapter& adapter)
{
    NparESwitchStatistics statistics{};
    for (const Port& port : nicFunctions(adapter)) {
        const Node function = functionNode(adapter, port.pciFunction());
        NparESwitchCounters& counters = statistics.Entries[(port.*Entry)() % CNA_NPAR_FUNCTION_COUNT];
        counters.RxFrames += function.get<uint64_t>("rxFrames", 0);
        counters.TxFrames += function.get<uint64_t>("txFrames", 0);
    }
    return statistics;
}

constexpr auto vportStatistics = countFrames<&Port::pciFunction>;
constexpr auto globalStatistics = countFrames<&Port::physicalPort>;

} // namespace

bool sim::isPartitioned(const Adapter& adapter)
{
    return adapter["npar"].get("enabled", false);
}

CNA_STATUS cnaNparGetMgmtFunc(NparMgmtFunction* functions, uint32_t* adapterTotal, uint32_t* count)
{
    return Call(__func__).needs(functions, adapterTotal, count).onHost([&] {
        *adapterTotal = adapterCount();
        *count = 0;
        for (const Adapter& adapter : adapters())
            if (adapter.index < CNA_NPAR_MAX_MGMT_FUNCTIONS && hasManagementFunction(adapter))
                setText(functions[(*count)++].Name, functionName(adapter.index));
    });
}

CNA_STATUS cnaNparGetSerialID(const char* name, char* serial)
{
    return onFunction(Call(__func__).needs(serial), name, [&](const Adapter& adapter) {
        return copyText(serial, CNA_NPAR_SERIAL_SIZE, serialId(adapter));
    });
}

CNA_STATUS cnaNparGetBoardInfo(const char* name, void* buffer, uint32_t size)
{
    return onFunction(Call(__func__).needs(buffer), name, [&](const Adapter& adapter) {
        return copyText(static_cast<char*>(buffer), size, adapterModel(adapter) + " " + adapter.serialNumber());
    });
}

CNA_STATUS cnaNparGetPCIFunctionConfigBySerialID(const char* serial, NparPCIFunctionConfig* config)
{
    return Call(__func__).withText("serial", serial).needs(serial, config).onHost([&] {
        for (const Adapter& adapter : adapters()) {
            if (hasManagementFunction(adapter) && serialId(adapter) == serial) {
                *config = functionConfig(adapter);
                return CNA_STATUS_SUCCESS;
            }
        }
        return CNA_STATUS_NPAR_MGMT_PORT_NOT_FOUND;
    });
}

CNA_STATUS cnaNparGetPCIFunctionCapabilityMasks(const char* name, uint32_t* masks, uint32_t* size)
{
    return onFunction(Call(__func__).needs(size), name, [&](const Adapter& adapter) {
        const uint32_t usual = kNicCapability | (isPartitioned(adapter) ? CNA_NPAR_ENABLED_BITS : 0);
        const WordList all = adapter["npar"].get("capabilityMasks", WordList(CNA_NPAR_FUNCTION_COUNT, usual));
        const uint32_t room = masks != nullptr ? *size : 0;
        *size = static_cast<uint32_t>(all.size() * sizeof(uint32_t));
        if (room < *size)
            return CNA_STATUS_BUFFER_TOO_SMALL;
        std::ranges::copy(all, masks);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaNparGetAdapterCapabilities(const char* name, NparAdapterCapabilities* capabilities)
{
    return give(__func__, name, capabilities, sizeof *capabilities, [](const Adapter& adapter) {
        return NparAdapterCapabilities{.NparNotCna = adapter["npar"].get("notCna", false)};
    });
}

CNA_STATUS cnaNparGetFeatureExclusivityMask(const char* name, uint32_t* mask)
{
    return give(__func__, name, mask, sizeof *mask,
                [](const Adapter& adapter) { return adapter["npar"].get("exclusivityMask", 0u); });
}

CNA_STATUS cnaNparGetFeatureMask(const char* name, uint32_t* mask)
{
    return give(__func__, name, mask, sizeof *mask,
                [](const Adapter& adapter) { return adapter["npar"].get("featureMask", 0u); });
}

CNA_STATUS cnaNparGetInterfaceVersion(const char* name, uint32_t* version)
{
    return give(__func__, name, version, sizeof *version, [](const Adapter&) { return kInterfaceVersion; });
}

CNA_STATUS cnaNparGetPCIBusID(const char* name, uint32_t* busId)
{
    return give(__func__, name, busId, sizeof *busId, [](const Adapter& adapter) { return adapter.pciBus(); });
}

CNA_STATUS cnaGetNPARCount(const char* name, uint32_t* count)
{
    return give(__func__, name, count, sizeof *count,
                [](const Adapter& adapter) { return isPartitioned(adapter) ? adapter.portCount() : 0; });
}

CNA_STATUS cnaNparGetCamRamMacAddr(const char* name, NparMacTable* table)
{
    return give(__func__, name, table, sizeof *table, macTable);
}

CNA_STATUS cnaNparGetPCIFunctionConfig(const char* name, NparPCIFunctionConfig* config)
{
    return give(__func__, name, config, sizeof *config, functionConfig);
}

CNA_STATUS cnaNparGetNparConfig(const char* name, NparConfig* config)
{
    return give(__func__, name, config, sizeof *config, nparConfig);
}

CNA_STATUS cnaNparSetNparConfig(const char* name, const NparConfig* config)
{
    return take(__func__, name, config, sizeof *config, setNparConfig);
}

CNA_STATUS cnaNparGetESwitchConfig(const char* name, NparESwitchConfig* config)
{
    return give(__func__, name, config, sizeof *config, eSwitch);
}

CNA_STATUS cnaNparSetESwitchConfig(const char* name, const NparESwitchConfig* config)
{
    return take(__func__, name, config, sizeof *config, setESwitch);
}

CNA_STATUS cnaNparGetPortMirrorConfig(const char* name, NparPortMirrorConfig* config)
{
    return give(__func__, name, config, sizeof *config, portMirror);
}

CNA_STATUS cnaNparSetPortMirrorConfig(const char* name, const NparPortMirrorConfig* config)
{
    return take(__func__, name, config, sizeof *config, setPortMirror);
}

CNA_STATUS cnaNparGetESwitchVPortStats(const char* name, NparESwitchStatistics* statistics)
{
    return give(__func__, name, statistics, sizeof *statistics, vportStatistics);
}

CNA_STATUS cnaNparGetESwitchGLBStats(const char* name, NparESwitchStatistics* statistics)
{
    return give(__func__, name, statistics, sizeof *statistics, globalStatistics);
}

CNA_STATUS cnaNparK5KReadActiveNparRegion(const char* name, uint32_t size, void* buffer)
{
    return give(__func__, name, buffer, size, activeRegion);
}

CNA_STATUS cnaNparK5KWriteActiveNparRegion(const char* name, uint32_t size, const void* buffer)
{
    return take(__func__, name, buffer, size, setActiveRegion);
}

CNA_STATUS cnaNparGetPCIFunctionConfig_V2(const char* name, uint32_t size, void* buffer, uint32_t*)
{
    return give(__func__, name, buffer, size, functionConfig);
}

CNA_STATUS cnaNparGetNparConfig_V2(const char* name, uint32_t size, void* buffer, uint32_t*)
{
    return give(__func__, name, buffer, size, nparConfig);
}

CNA_STATUS cnaNparSetNparConfig_V2(const char* name, uint32_t size, const void* buffer, uint32_t*)
{
    return take(__func__, name, buffer, size, setNparConfig);
}

CNA_STATUS cnaNparK5KReadActiveNparRegion_V2(const char* name, uint32_t size, void* buffer, uint32_t*)
{
    return give(__func__, name, buffer, size, activeRegion);
}

CNA_STATUS cnaNparK5KWriteActiveNparRegion_V2(const char* name, uint32_t size, const void* buffer, uint32_t*)
{
    return take(__func__, name, buffer, size, setActiveRegion);
}

CNA_STATUS cnaNparGetESwitchVPortStats_V2(const char* name, uint32_t size, void* buffer, uint32_t*)
{
    return give(__func__, name, buffer, size, vportStatistics);
}

CNA_STATUS cnaNparGetESwitchGLBStats_V2(const char* name, uint32_t size, void* buffer, uint32_t*)
{
    return give(__func__, name, buffer, size, globalStatistics);
}

CNA_STATUS cnaNparGetESwitchConfig_V2(const char* name, uint32_t size, void* buffer, uint32_t*)
{
    return give(__func__, name, buffer, size, eSwitch);
}

CNA_STATUS cnaNparSetESwitchConfig_V2(const char* name, uint32_t size, const void* buffer, uint32_t*)
{
    return take(__func__, name, buffer, size, setESwitch);
}
