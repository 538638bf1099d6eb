#include "vantrel/sriov/sriovPort.h"

#include "vantrel/adapter/cnaSriov.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/display/displayText.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/hostFacts.h"

#include <algorithm>

namespace {

std::string nicsriov2_get_CNA_model_text(const AdapterRecord& adapter)
{
    constexpr std::size_t kMaxLength = 31;
    const std::string_view model = textOf(adapter.adapter.Model);
    return trim(model).empty() ? std::string{} : cutText(formatText(" CNA Model: %s", model), kMaxLength);
}

} // namespace

std::optional<Port> findSriovPort(int instance)
{
    std::optional<Port> port = findPort(instance);
    if (!port)
        trace("Invalid port pointer: %s\n", cliret_getDescription(CLI_ERR_CLI_PORTINV));
    return port;
}

std::vector<Port> functionsOfPhysicalPort(const Port& port, std::uint32_t physicalPort)
{
    std::vector<Port> functions;
    for (const Port& other : allPorts())
        if (textOf(other.adapter.adapter.SerialNumber) == textOf(port.adapter.adapter.SerialNumber) &&
            other.record.port.PhysicalPort + 1 == physicalPort)
            functions.push_back(other);
    return functions;
}

bool isSriovSuppressed(const Port& port)
{
    const AdapterProperties& adapter = port.adapter.adapter;
    if (!nutils_IsPontisAdapter(adapter.SubSystemID, adapter.SubVendorID) ||
        !getSuppressionCode_SRIOV_Functionality_For_PontisAdapters())
        return false;
    trace("SR-IOV not supported on Pontis type adapters  SubSystemID = 0x%x SubVendorID = 0x%x\n", adapter.SubSystemID,
          adapter.SubVendorID);
    return true;
}

LibraryStatus readPfInfo(const Port& port, SriovPfInfo& info, TraceLevel unsupportedLevel)
{
    info = {};
    std::uint32_t reserved = 0;
    const LibraryStatus status = cnainterface_SRIOVGetPfInfo(port.handle(), &info, &reserved);
    if (isNotSupported(status))
        printAt(unsupportedLevel, "SR-IOV PF info not supported for this CNA/port/OS (%s)\n",
                nicsriov2_get_CNA_model_text(port.adapter));
    else if (status != CLI_ERR_NONE)
        trace("Failed to get SR-IOV PF info, rc=%d(%s)\n", static_cast<Status>(status), cliret_getDescription(status));
    return status;
}

LibraryStatus readVfInfo(const Port& port, std::uint32_t slot, SriovVfInfo& info)
{
    info = {};
    std::uint32_t reserved = 0;
    return cnainterface_SRIOVGetVfInfo(port.handle(), slot, &info, &reserved);
}

LibraryStatus forEachVf(const Port& port, const SriovPfInfo& pf, Selection slot,
                        const std::function<void(std::uint32_t slot, const SriovVfInfo& vf)>& visit)
{
    std::uint32_t slots = 0;
    const LibraryStatus counted = countVfSlots(port, pf, slots);
    const bool all = slot < 0;
    LibraryStatus result;
    std::uint32_t met = 0;
    for (std::uint32_t current = all ? 0 : static_cast<std::uint32_t>(slot); current < slots && met < pf.num_active_vfs;
         ++current) {
        SriovVfInfo vf{};
        bool empty = false;
        const LibraryStatus status = cnainterface_readVfSlot(port.handle(), current, vf, empty);
        if (status == CLI_ERR_NONE)
            visit(current, vf);
        else if (isNotSupported(status))
            return firstFailure(result, status);
        else if (!empty)
            printError("Unable to read virtual function %lld: %s\n", std::int64_t{current} + 1, status.reason());
        met += status == CLI_ERR_NONE || !empty ? 1 : 0;
        result = firstFailure(result, empty ? LibraryStatus{} : status);
        if (!all)
            break;
    }
    // Without the maxima the slots beyond the number of active functions go unasked, and a function may sit there.
    if (counted != CLI_ERR_NONE && (all ? met < pf.num_active_vfs : static_cast<std::uint32_t>(slot) >= slots)) {
        printError("Unable to read how many virtual functions the port can have: %s\n", counted.reason());
        result = firstFailure(result, counted);
    }
    return result;
}

LibraryStatus readVPort(const Port& port, std::uint32_t functionId, SriovVPortEntry& entry)
{
    SriovVPortInfo info{};
    info.vport.vf_id = functionId;
    std::uint32_t reserved = 0;
    const LibraryStatus status = cnainterface_SRIOVGetVPortInfo(port.handle(), &info, &reserved);
    entry = status == CLI_ERR_NONE ? info.vport.entries[0] : SriovVPortEntry{};
    if (isNotSupported(status))
        trace("SR-IOV VPort info not supported for this CNA/port/OS (%s)\n",
              nicsriov2_get_CNA_model_text(port.adapter));
    else if (status != CLI_ERR_NONE)
        trace("Failed to get SR-IOV VPort info, rc=%d(%s)\n", static_cast<Status>(status),
              cliret_getDescription(status));
    return status;
}

std::optional<SriovPhase2Caps> readPhase2Caps(const Port& port)
{
    SriovPhase2Caps caps{};
    if (cnainterface_GetSriovPhase2Caps(port.handle(), &caps) != CLI_ERR_NONE)
        return std::nullopt;
    trace("GetPfInfo=%d GetVfInfo=%d GetVportInfo=%d\n", caps.GetPfInfo, caps.GetVfInfo, caps.GetVportInfo);
    trace("SetVfBandwidth=%d SetVFMacaddr=%d SetVfAntiMacSpoof=%d SetVfPortVlanId=%d SetVfCount=%d\n",
          caps.SetVfBandwidth, caps.SetVFMacaddr, caps.SetVfAntiMacSpoof, caps.SetVfPortVlanId, caps.SetVfCount);
    return caps;
}

LibraryStatus readVfMaxima(const Port& port, VfCounts& maxima)
{
    SriovCapabilities port1{};
    SriovCapabilities port2{};
    const LibraryStatus status = cnainterface_getSRIOVCapabilities(port.handle(), &port1, &port2);
    maxima = status == CLI_ERR_NONE ? VfCounts{port1.MaxVfCount, port2.MaxVfCount} : VfCounts{};
    return status;
}

LibraryStatus countVfSlots(const Port& port, const SriovPfInfo& info, std::uint32_t& slots)
{
    VfCounts maxima{};
    const LibraryStatus status = readVfMaxima(port, maxima);
    const std::uint32_t larger = std::ranges::max(maxima);
    slots = larger != 0 ? larger : info.num_active_vfs;
    return unlessUnsupported(status);
}

void printSriovHeader(Format header, const Port& port)
{
    print(header, port.adapter.adapter.Model, port.adapter.adapter.SerialNumber, port.record.port.PhysicalPort,
          port.record.port.PCIFunction, port.instance + 1);
}

Status reportSriovInfo(Status status)
{
    if (status == CLI_ERR_NONE)
        print("Successfully got SR-IOV info.\n");
    else if (isNotSupported(status))
        print(kSriovNotSupported);
    else
        print("Failed to get SR-IOV info.\n");
    return status;
}

bool isDefaultVPort(std::uint32_t id)
{
    return id == UINT32_MAX || id == UINT16_MAX;
}

std::string vportIdText(std::uint32_t id)
{
    return isDefaultVPort(id) ? "Default VPort" : std::to_string(id);
}

std::string_view nicsriov2_getVPortStateDescription(std::uint32_t state)
{
    constexpr CodeText kStates[] = {{CNA_STATE_ACTIVE, "Active"}, {CNA_STATE_NOT_ACTIVE, "Non-Active"}};
    return textOfCode(kStates, state, "Unknown");
}

std::string_view nameOrNA(std::span<const char> name)
{
    return textOf(name).empty() ? kNoValue : textOf(name);
}
