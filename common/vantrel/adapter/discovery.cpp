#include "vantrel/adapter/discovery.h"

#include "core/featureMasks.h"
#include "core/modes.h"
#include "core/scoped.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portDetails.h"
#include "vantrel/adapter/upcalls.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/utime.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <utility>

namespace {

constexpr std::size_t kNicFunctionCount = 8;

// An adapter with more functions than that also reports its storage functions as ports. Its NIC functions are 0 to 7,
// the even ones on the first physical port and the odd ones on the second.
bool nicadapter_isFirstNicFunction(const PortProperties& port, std::bitset<kNicFunctionCount>& seen)
{
    if (port.PCIFunction >= kNicFunctionCount || port.PCIFunction % 2 != port.PhysicalPort || seen[port.PCIFunction])
        return false;
    seen[port.PCIFunction] = true;
    return true;
}

// What the load could not read of an adapter is named with the adapter; the port model keeps its place.
void warnLeftOut(std::uint32_t adapterIndex)
{
    printWarning("Unable to open ports for CNA %lld\n", adapterIndex + 1);
}

// Without the adapter's ports nobody knows how many instances they would take, so the numbering ends there.
void leaveUnlisted(std::uint32_t adapterIndex)
{
    if (!pglob.unlistedAdapter)
        pglob.unlistedAdapter = adapterIndex;
}

void copyInterface(PortRecord& record)
{
    const InterfaceRecord* const found =
        nicadapter_findInterfaceByName(textOf(record.port.InterfaceName), pglob.pinterfaces);
    record.interace_attr = found != nullptr ? *found : InterfaceRecord{};
}

void loadPort(PortRecord& record, const PortProperties& properties)
{
    auto& info = record.info;
    const std::uint32_t cnaNumber = info.adapter_index + 1;
    trace("Loading: %2lld. CNA Port index : %2lld ..\n", cnaNumber, info.port_index + 1);
    print("Loading: %2lld. CNA Physical Port : %lld (Index : %2lld) Function ID : %2lld ...            \n", cnaNumber,
          properties.PhysicalPort + 1, info.port_index + 1, properties.PCIFunction);

    record.mtu_value = record.mtu_valueAtRefresh = properties.JumboFrames.rxMaxSize;
    info.enabled = !isZeroMac(properties.MacAddr);
    if (info.enabled)
        record.port = properties;
    else
        printWarning("%lld. CNA - One or more ports are disabled and will not be available to view or select.\n",
                     cnaNumber);

    const Status status = cnainterface_openPortByAdapter(info.adapter_handle, properties.PortNumber, info.port_handle);
    if (status != CLI_ERR_NONE) {
        trace("Unable to open ports for handle=%lld (idx=%lld idy=%lld) rc=%lld\n", info.adapter_handle,
              info.adapter_index, info.port_index, status);
    } else if (const CNA_STATUS ready = waitForPortReadyWithPortHandle(info.port_handle); ready != CNA_STATUS_SUCCESS) {
        trace("Port not ready for handle=%lld (idx=%lld idy=%lld) rc=%lld\n", info.port_handle, info.adapter_index,
              info.port_index, ready);
    } else {
        copyInterface(record);
        return;
    }
    // A port without an address has no instance anyway.
    warnLeftOut(info.adapter_index);
    info.unreadable = info.enabled;
}

void loadPorts(AdapterRecord& adapter, std::uint32_t index)
{
    LibraryList<PortProperties> ports;
    const Status status = cnainterface_getAdapterPorts(adapter.adapter_handle, ports);
    if (status == CLI_ERR_PMX_NOT_ALL_PORTS_AVAILABLE) {
        printWarning("Not all ports have been detected or enabled for adapter: %lld. CNA.\n", index + 1);
    } else if (status != CLI_ERR_NONE) {
        warnLeftOut(index);
        leaveUnlisted(index);
        return;
    }

    // A list that the library answers with no entries, or with none at all, leaves the adapter without ports.
    if (ports.empty()) {
        trace("Unable to obtain adapter ports for handle=%lld rc=%lld\n", adapter.adapter_handle, kFailed);
        warnLeftOut(index);
        leaveUnlisted(index);
    }

    const bool nicFunctionsOnly = ports.size() > kNicFunctionCount && !hasFeature(FeatureBit::LoadAllFunctions);
    std::bitset<kNicFunctionCount> seen;
    adapter.pportentry.resize(ports.size());
    for (std::uint32_t portIndex = 0; portIndex < ports.size(); ++portIndex) {
        if (nicFunctionsOnly && !nicadapter_isFirstNicFunction(ports[portIndex], seen))
            continue;
        PortRecord& record = adapter.pportentry[portIndex];
        record.info = {.adapter_index = index, .port_index = portIndex, .adapter_handle = adapter.adapter_handle};
        loadPort(record, ports[portIndex]);
    }
}

void loadAdapter(AdapterRecord& adapter, std::uint32_t index)
{
    CNA_ADAPTER_HANDLE handle = 0;
    if (const Status status = cnainterface_getAdapterHandler(index, handle); status != CLI_ERR_NONE) {
        trace("Unable to obtain adapter handler for idx=%lld rc=%lld\n", index, status);
        warnLeftOut(index);
        leaveUnlisted(index);
        return;
    }
    print("Loading: %2lld. CNA ...%41s\n", index + 1, "");

    AdapterProperties properties{};
    if (const Status status = cnainterface_getAdapterProperties(handle, properties); status != CLI_ERR_NONE) {
        trace("Unable to obtain adapter properties for idx=%lld rc=%lld\n", index, status);
        printWarning("Unable to obtain adapter properties for CNA %lld\n", index + 1);
        leaveUnlisted(index);
        return;
    }
    trace("MPIFirmwareVersion=%s FlashVersion=%s Model=%s ChipModel=%s\n", properties.MPIFirmwareVersion,
          properties.FlashVersion, properties.Model, properties.ChipModel);

    adapter.adapter = properties;
    adapter.adapter_handle = handle;
    loadPorts(adapter, index);
}

void nicadapter_buildActivePortsTable()
{
    std::span<const AdapterRecord> numbered{pglob.padapters};
    if (pglob.unlistedAdapter)
        numbered = numbered.first(*pglob.unlistedAdapter);
    for (const AdapterRecord& adapter : numbered) {
        std::uint32_t ordinal = 0;
        for (const PortRecord& record : adapter.pportentry)
            if (record.info.enabled)
                pglob.activePorts.push_back({.adapter_index = record.info.adapter_index,
                                             .port_index = record.info.port_index,
                                             .cna_number = record.info.adapter_index,
                                             .port_ordinal = ordinal++,
                                             .unreadable = record.info.unreadable});
    }
    // The menus and the exports act on the current port, which is the first one while the user has chosen none; where
    // it could not be read they refuse it, and do nothing meant for it to another port, until the user chooses one. A
    // command line names its ports, and starts on the first that can be used.
    pglob.currentInstance = interactive_mode ? 0 : firstReadableInstance().value_or(0);
}

// What these steps cannot read stays empty, and the load goes on.
void loadDetails()
{
    nicadapter_buildActivePortsTable();
    utime_trace_elapsed("After nicadapter_buildActivePortsTable");

    nicadapter_update_adapter_misc_properties();
    utime_trace_elapsed("After nicadapter_update_adapter_misc_properties");

    if (const Status status = nicadapter_update_interface_ip_properties(false); status != CLI_ERR_NONE)
        trace("Ignoring error after updating interface ip properties. rc=%d\n", status);
    utime_trace_elapsed("After nicadapter_update_interface_ip_properties");

    if (const Status status = nicadapter_update_port_misc_properties(); status != CLI_ERR_NONE)
        trace("Ignoring error after updating port misc. properties. rc=%d\n", status);
    trace("Calling - nicadapter_update_port_dcbx_properties \n");
    nicadapter_update_port_dcbx_properties();
    utime_trace_elapsed("After nicadapter_update_port_misc_properties");
}

void forEachRecord(void (*action)(PortRecord&))
{
    for (AdapterRecord& adapter : pglob.padapters)
        for (PortRecord& record : adapter.pportentry)
            action(record);
}

void nicadapter_save_port_properties()
{
    forEachRecord([](PortRecord& record) { record.port_saved = record.port; });
}

// Also of a port that could not be read, which the load still knows by its addresses.
std::optional<CNA_MACADDR> physicalAddressOf(int instance)
{
    for (const Port& port : numberedPorts())
        if (port.instance == instance)
            return port.record.port.PhysicalMacAddr;
    return std::nullopt;
}

// What the refresh knows of the current port, to find it again.
struct ChosenPort {
    int instance;
    std::optional<CNA_MACADDR> address;
    bool unnumbered; // it lay behind an adapter whose ports could not be listed, so that its address is not known
};

ChosenPort chosenPort()
{
    const int instance = pglob.currentInstance;
    return {.instance = instance,
            .address = physicalAddressOf(instance),
            .unnumbered = instance >= activePortCount() && isUnreadInstance(instance)};
}

// The choice that a reload which failed could not find again, and the port that it left current: the next refresh
// looks for the chosen port, unless the user has chosen another one since.
struct PendingChoice {
    ChosenPort chosen;
    int leftCurrent;
};

std::optional<PendingChoice> pendingChoice;

ChosenPort choiceToFind()
{
    const std::optional<PendingChoice> pending = std::exchange(pendingChoice, std::nullopt);
    return pending && pending->leftCurrent == pglob.currentInstance ? pending->chosen : chosenPort();
}

// After a reload: the instance of the port with the address, whether it can be read or not. A port that now lies
// behind an adapter whose ports could not be listed, and one whose address was not known, keep their numbers, which
// are still theirs as long as nothing before them changed.
std::optional<int> findChosenPort(const ChosenPort& chosen)
{
    if (chosen.address)
        for (const Port& port : numberedPorts())
            if (sameMac(port.record.port.PhysicalMacAddr, *chosen.address))
                return port.instance;
    const bool unnumberedNow = chosen.instance >= activePortCount() && isUnreadInstance(chosen.instance);
    if (unnumberedNow || (chosen.unnumbered && findPort(chosen.instance)))
        return chosen.instance;
    return std::nullopt;
}

// What the load could not read, each as (adapter, port); the port is kNoPort for an adapter whose ports are not known,
// and both are for a count of adapters that is not known.
constexpr std::uint32_t kNoPort = UINT32_MAX;
using Gaps = std::set<std::pair<std::uint32_t, std::uint32_t>>;

Gaps gapsOfTheLoad()
{
    Gaps gaps;
    if (pglob.adapterCountUnknown)
        gaps.insert({kNoPort, kNoPort});
    for (std::uint32_t index = 0; index < pglob.padapters.size(); ++index) {
        const AdapterRecord& adapter = pglob.padapters[index];
        if (adapter.pportentry.empty())
            gaps.insert({index, kNoPort});
        for (const PortRecord& record : adapter.pportentry)
            if (record.info.unreadable)
                gaps.insert({index, record.info.port_index});
    }
    return gaps;
}

// A reload that cannot read back what the load before it read has not brought the model up to date.
bool lostSome(const Gaps& before, const Gaps& after)
{
    return !std::ranges::includes(before, after);
}

void releasePortModel()
{
    for (std::size_t index = 0; index < pglob.padapters.size(); ++index)
        if (const std::size_t ports = pglob.padapters[index].pportentry.size(); ports != 0)
            trace("adapter_idx=%lld port_idx=%lld ports freed %lld\n", index, ports, ports);
    if (!pglob.padapters.empty()) {
        trace("adapters freed %lld\n", pglob.padapters.size());
        trace("Memory de-allocated for pglob->activePorts.\n");
        trace("active ports freed %lld\n", activePortCount());
    }
    pglob = {};
}

} // namespace

Status nicadapter_loadAdapters()
{
    const ScopedValue loading{reload_in_progress, true};
    utime_restart();
    pglob = {};
    teaming_onLoadStarted();

    cnaSetCacheDataMode(1);
    cnaRefreshCacheData();
    std::uint32_t adapterCount = 0;
    pglob.adapterCountStatus = cnainterface_getNumberOfAdapters(adapterCount);
    pglob.adapterCountUnknown = pglob.adapterCountStatus != CLI_ERR_NONE;
    pglob.padapters.resize(adapterCount);
    if (pglob.padapters.empty())
        return CLI_ERR_NONE;

    if (const Status status = cnainterface_getInterfaces(pglob.pinterfaces, false); status != CLI_ERR_NONE) {
        printError("Unable to load interfaces, rc=%lld\n", status);
        return kFailed;
    }
    for (std::uint32_t index = 0; index < pglob.padapters.size(); ++index)
        loadAdapter(pglob.padapters[index], index);
    utime_trace_elapsed("After main load");

    loadDetails();
    const Status teamsBuilt = teaming_onPortsLoaded();
    utime_trace_elapsed("After VLANS_init_vlans");

    nicadapter_save_port_properties();
    teaming_onLoadFinished();
    utime_trace_elapsed("After loadAdapters");
    return teamsBuilt;
}

Status nicadapter_unloadAdapters()
{
    pendingChoice.reset();
    releasePortModel();
    teaming_onUnload();
    return cnainterface_freeLibrary();
}

Status nicadapter_reloadAdapters()
{
    if (const Status status = nicadapter_unloadAdapters(); status != CLI_ERR_NONE) {
        printError("Unloading adapters failed with rc=%lld\n", status);
        return status;
    }
    const Status status = nicadapter_loadAdapters();
    if (status != CLI_ERR_NONE)
        printError("Reload adapters failed with rc=%lld\n", status);
    return status;
}

Refreshed nicadapter_refresh()
{
    print("Refreshing CNA data ...\n");
    teaming_markStale();

    const ChosenPort chosen = choiceToFind();
    const Gaps gaps = gapsOfTheLoad();

    Refreshed refreshed{.status = nicadapter_reloadAdapters()};
    if (refreshed.status != CLI_ERR_NONE)
        printError("Unable to refresh.\n");
    // Each port and card that could not be read is named, the chosen one among them.
    if (lostSome(gaps, gapsOfTheLoad()))
        refreshed.readBack = reportUnreadPorts();

    // The port that the user chose stays the current one while it cannot be read, so that nothing meant for it is done
    // to another port; everything refuses it until the user chooses again.
    const std::optional<int> kept = findChosenPort(chosen);
    if (kept && isUnreadInstance(*kept)) {
        pglob.currentInstance = *kept;
        // Among the lines above is one for it, unless it has no number.
        if (refreshed.readBack == CLI_ERR_NONE || *kept >= activePortCount())
            reportUnreadInstance(*kept);
        print("Done.\n");
        return refreshed;
    }

    // The port with the kept address, or else the first that can be used.
    const std::optional<int> next = kept ? kept : firstReadableInstance();
    if (!next) {
        if (refreshed.status != CLI_ERR_NONE && chosen.address)
            pendingChoice = PendingChoice{chosen, pglob.currentInstance};
        print("Done.\n");
        return refreshed;
    }
    if (!kept && refreshed.status != CLI_ERR_NONE && chosen.address)
        pendingChoice = PendingChoice{chosen, *next};
    pglob.currentInstance = *next;
    print("Reset to %lld. CNA (Physical MAC=%s)\n", pglob.currentInstance + 1,
          nicadapter_MACADDRToStr(currentPort()->record.port.PhysicalMacAddr));
    print("Done.\n");
    return refreshed;
}

Status nicadapter_refreshAdapters()
{
    const Refreshed refreshed = nicadapter_refresh();
    return firstFailure(refreshed.status, refreshed.readBack);
}

Status nicadapter_refreshInteractive()
{
    return pauseAfterOutput(nicadapter_refreshAdapters());
}

Status nicadapter_reloadInterfaces()
{
    pglob.pinterfaces = {};
    if (nicadapter_readInterfaces(pglob.pinterfaces, false) != CLI_ERR_NONE) {
        printError("Unable to re-load interfaces\n");
        return kFailed;
    }
    if (hasCurrentPort())
        forEachRecord(copyInterface);
    return CLI_ERR_NONE;
}

Status nicadapter_readInterfaces(LibraryList<InterfaceRecord>& interfaces, bool refresh)
{
    return cnainterface_getInterfaces(interfaces, refresh);
}
