#include "vantrel/sriov/nparCache.h"

#include "vantrel/adapter/cnaNpar.h"

#include <algorithm>

namespace {

// One management function. What could not be read is absent; the two reads that decide whether a port is partitioned
// keep the status of their failure, since "absent" is then no answer.
struct NparInfo {
    std::string managementFunction;
    bool nparNotCna = false;
    bool nparEnabled = false;
    std::optional<std::string> serialId;
    std::optional<NparPCIFunctionConfig> functionConfig;
    std::optional<NparActiveRegion> activeRegion;
    LibraryStatus regionStatus;
    std::vector<std::uint32_t> capabilityMasks;
    LibraryStatus masksStatus;
    std::optional<std::uint32_t> exclusivityMask;
};

std::vector<NparInfo> nparCache;

// Not 0 when the build could not tell which adapter some management function belongs to, or could not list them: an
// adapter without a record may then be partitioned all the same.
LibraryStatus unattributed;

void traceUnread(std::string_view what, const char* name, Status status)
{
    trace("Unable to get the %s of %s, rc=%d\n", what, name, status);
}

template <typename Record, typename Query>
LibraryStatus readRecord(std::string_view what, const char* name, Query query, std::optional<Record>& record)
{
    Record value{};
    const LibraryStatus status = query(name, &value);
    if (status == CLI_ERR_NONE)
        record = value;
    else
        traceUnread(what, name, status);
    return status;
}

LibraryStatus readSerialId(const char* name, std::string* serialId)
{
    char text[CNA_NPAR_SERIAL_SIZE] = {};
    const LibraryStatus status = cnainterface_NparGetSerialID(name, text);
    *serialId = textOf(text);
    return status;
}

LibraryStatus readActiveRegion(const char* name, NparActiveRegion* region)
{
    return cnainterface_NparK5KReadActiveNparRegion(name, sizeof *region, region);
}

// The status is that of a failure that leaves the masks unknown. A probe that succeeds has no size to tell, and the
// adapter counts as one without masks.
LibraryStatus readCapabilityMasks(const char* name, std::vector<std::uint32_t>& masks)
{
    // The library reports the size only by failing.
    std::uint32_t size = 0;
    LibraryStatus status = cnainterface_NparGetPCIFunctionCapabilityMasks(name, nullptr, &size);
    if (status == CLI_ERR_NONE) {
        traceUnread("capability masks", name, status);
        return CLI_ERR_NONE;
    }
    if (size == 0) {
        traceUnread("capability masks", name, status);
        return unlessUnsupported(status);
    }
    const std::size_t count = size / sizeof(std::uint32_t);
    masks.assign(count + 1, 0); // the size need not be that of whole masks
    status = cnainterface_NparGetPCIFunctionCapabilityMasks(name, masks.data(), &size);
    masks.resize(status == CLI_ERR_NONE ? count : 0);
    if (status != CLI_ERR_NONE)
        traceUnread("capability masks", name, status);
    return unlessUnsupported(status);
}

void nicsriov_GetNPARInformation(const char* name, NparInfo& info)
{
    info.managementFunction = name;
    // Without its serial id nobody can tell which adapter the function belongs to.
    const LibraryStatus serialStatus = readRecord("serial id", name, readSerialId, info.serialId);
    unattributed = firstFailure(unattributed, unlessUnsupported(serialStatus));
    readRecord("PCI function configuration", name, cnainterface_NparGetPCIFunctionConfig, info.functionConfig);
    info.regionStatus = unlessUnsupported(readRecord("active NPAR region", name, readActiveRegion, info.activeRegion));
    info.masksStatus = readCapabilityMasks(name, info.capabilityMasks);
    readRecord("feature exclusivity mask", name, cnainterface_NparGetFeatureExclusivityMask, info.exclusivityMask);
    info.nparEnabled = std::ranges::any_of(info.capabilityMasks, [](std::uint32_t mask) {
        return (mask & CNA_NPAR_ENABLED_BITS) == CNA_NPAR_ENABLED_BITS;
    });
}

Status cacheManagementFunction(const std::string& name)
{
    NparAdapterCapabilities capabilities{};
    if (const LibraryStatus status = cnainterface_NparGetAdapterCapabilities(name.c_str(), &capabilities);
        status != CLI_ERR_NONE) {
        traceUnread("adapter capabilities", name.c_str(), status);
        unattributed = firstFailure(unattributed, unlessUnsupported(status));
        return status;
    }
    NparInfo& info = nparCache.emplace_back();
    info.nparNotCna = capabilities.NparNotCna != 0;
    if (info.nparNotCna)
        trace("***INFO*** %s is a NPAR and is NOT a CNA\n", name);
    nicsriov_GetNPARInformation(name.c_str(), info);
    return CLI_ERR_NONE;
}

const NparInfo* nicsriov_getNPARInformationBySerial(std::string_view serial)
{
    const auto info = std::ranges::find_if(nparCache, [&](const NparInfo& candidate) {
        return candidate.serialId && equalsIgnoreCase(*candidate.serialId, serial);
    });
    return info != nparCache.end() ? &*info : nullptr;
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
    LibraryStatus status = cnainterface_NparGetMgmtFunc(functions.data(), &adapterCount, &count);
    nparCache.clear();
    unattributed = unlessUnsupported(status);
    if (status != CLI_ERR_NONE || count == 0) {
        trace("***INFO*** no NPAR management interfaces discovered\n");
        return status;
    }

    functions.resize(std::min(count, CNA_NPAR_MAX_MGMT_FUNCTIONS));
    for (const NparMgmtFunction& function : functions)
        status = cacheManagementFunction(std::string{textOf(function.Name)});
    return status;
}

LibraryStatus readNparState(const Port& port, bool& partitioned)
{
    traceEntry();
    partitioned = false;
    const NparInfo* const info = nicsriov_getNPARInformationBySerial(textOf(port.adapter.adapter.SerialNumber));
    if (info == nullptr)
        return unattributed;
    if (info->masksStatus != CLI_ERR_NONE)
        return info->masksStatus;
    if (!info->nparEnabled)
        return CLI_ERR_NONE;
    if (info->regionStatus != CLI_ERR_NONE)
        return info->regionStatus;
    partitioned = nicsriov_isNPAREnabledForFunction(*info, port.record.port.PCIFunction);
    return CLI_ERR_NONE;
}

bool nicsriov_isNPAREnabledOnAdapter_IMPLEMENTATION(const Port& port)
{
    bool partitioned = false;
    return readNparState(port, partitioned) == CLI_ERR_NONE && partitioned;
}
