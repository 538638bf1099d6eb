#include "vantrel/sriov/nparCache.h"

#include "vantrel/adapter/cnaNpar.h"

#include <algorithm>

namespace {

// One management function. What could not be read is absent.
struct NparInfo {
    std::string managementFunction;
    bool nparNotCna = false;
    bool nparEnabled = false;
    std::optional<std::string> serialId;
    std::optional<NparPCIFunctionConfig> functionConfig;
    std::optional<NparActiveRegion> activeRegion;
    std::vector<std::uint32_t> capabilityMasks;
    std::optional<std::uint32_t> exclusivityMask;
};

std::vector<NparInfo> nparCache;

void traceUnread(std::string_view what, const char* name, Status status)
{
    trace("Unable to get the %s of %s, rc=%d\n", what, name, status);
}

template <typename Record, typename Query>
std::optional<Record> readRecord(std::string_view what, const char* name, Query query)
{
    Record record{};
    const Status status = query(name, &record);
    if (status == CLI_ERR_NONE)
        return record;
    traceUnread(what, name, status);
    return std::nullopt;
}

Status readSerialId(const char* name, std::string* serialId)
{
    char text[CNA_NPAR_SERIAL_SIZE] = {};
    const Status status = cnainterface_NparGetSerialID(name, text);
    *serialId = textOf(text);
    return status;
}

Status readActiveRegion(const char* name, NparActiveRegion* region)
{
    return cnainterface_NparK5KReadActiveNparRegion(name, sizeof *region, region);
}

std::vector<std::uint32_t> readCapabilityMasks(const char* name)
{
    // The library reports the size only by failing.
    std::uint32_t size = 0;
    Status status = cnainterface_NparGetPCIFunctionCapabilityMasks(name, nullptr, &size);
    if (status != CLI_ERR_NONE && size != 0) {
        const std::size_t count = size / sizeof(std::uint32_t);
        std::vector<std::uint32_t> masks(count + 1); // the size need not be that of whole masks
        status = cnainterface_NparGetPCIFunctionCapabilityMasks(name, masks.data(), &size);
        masks.resize(count);
        if (status == CLI_ERR_NONE)
            return masks;
    }
    traceUnread("capability masks", name, status);
    return {};
}

void nicsriov_GetNPARInformation(const char* name, NparInfo& info)
{
    info.managementFunction = name;
    info.serialId = readRecord<std::string>("serial id", name, readSerialId);
    info.functionConfig =
        readRecord<NparPCIFunctionConfig>("PCI function configuration", name, cnainterface_NparGetPCIFunctionConfig);
    info.activeRegion = readRecord<NparActiveRegion>("active NPAR region", name, readActiveRegion);
    info.capabilityMasks = readCapabilityMasks(name);
    info.exclusivityMask =
        readRecord<std::uint32_t>("feature exclusivity mask", name, cnainterface_NparGetFeatureExclusivityMask);
    info.nparEnabled = std::ranges::any_of(info.capabilityMasks, [](std::uint32_t mask) {
        return (mask & CNA_NPAR_ENABLED_BITS) == CNA_NPAR_ENABLED_BITS;
    });
}

Status cacheManagementFunction(const std::string& name)
{
    NparAdapterCapabilities capabilities{};
    if (const Status status = cnainterface_NparGetAdapterCapabilities(name.c_str(), &capabilities);
        status != CLI_ERR_NONE) {
        traceUnread("adapter capabilities", name.c_str(), status);
        return status;
    }
    NparInfo& info = nparCache.emplace_back();
    info.nparNotCna = capabilities.NparNotCna != 0;
    if (info.nparNotCna)
        trace("***INFO*** %s is a NPAR and is NOT a CNA\n", name);
    nicsriov_GetNPARInformation(name.c_str(), info);
    return CLI_ERR_NONE;
}

// Null unless that adapter has NPAR enabled.
const NparInfo* nicsriov_getNPARInformationBySerial(std::string_view serial)
{
    const auto info = std::ranges::find_if(nparCache, [&](const NparInfo& candidate) {
        return candidate.serialId && equalsIgnoreCase(*candidate.serialId, serial);
    });
    return info != nparCache.end() && info->nparEnabled ? &*info : nullptr;
}

bool nicsriov_isNPAREnabledForFunction(const NparInfo& info, std::uint32_t function)
{
    if (!info.activeRegion || function >= CNA_NPAR_FUNCTION_COUNT)
        return false;
    const auto& entries = info.activeRegion->Functions;
    const bool found = std::ranges::any_of(entries, [&](const NparRegionEntry& entry) {
        return entry.PhysicalPort == entries[function].PhysicalPort && entry.FunctionWord == CNA_NPAR_ENABLED_BITS;
    });
    if (found)
        trace("  Found\n");
    return found;
}

} // namespace

Status nicsriov_BuildAdapterNPARInformation()
{
    traceEntry();
    std::vector<NparMgmtFunction> functions(CNA_NPAR_MAX_MGMT_FUNCTIONS);
    std::uint32_t adapterCount = 0;
    std::uint32_t count = 0;
    Status status = cnainterface_NparGetMgmtFunc(functions.data(), &adapterCount, &count);
    nparCache.clear();
    if (status != CLI_ERR_NONE || count == 0) {
        trace("***INFO*** no NPAR management interfaces discovered\n");
        return status;
    }

    functions.resize(std::min(count, CNA_NPAR_MAX_MGMT_FUNCTIONS));
    for (const NparMgmtFunction& function : functions)
        status = cacheManagementFunction(std::string{textOf(function.Name)});
    return status;
}

bool nicsriov_isNPAREnabledOnAdapter_IMPLEMENTATION(const Port& port)
{
    traceEntry();
    const NparInfo* const info = nicsriov_getNPARInformationBySerial(textOf(port.adapter.adapter.SerialNumber));
    return info != nullptr && nicsriov_isNPAREnabledForFunction(*info, port.record.port.PCIFunction);
}
