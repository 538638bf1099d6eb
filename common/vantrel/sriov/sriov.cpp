#include "vantrel/sriov/sriov.h"

#include "core/modes.h"
#include "vantrel/sriov/adapterStatus.h"
#include "vantrel/sriov/functionInformation.h"
#include "vantrel/sriov/nparCache.h"
#include "vantrel/sriov/virtualPorts.h"
#include "vantrel/support/addressText.h"

#include <algorithm>

namespace {

const SriovUserInput& input = sriov_user_input;

Selection selectionOr(Selection all)
{
    return input.item ? *input.item - 1 : all;
}

// What becomes of an action on an adapter whose SR-IOV is disabled.
enum class WhenDisabled { Run, SkipAdapter, Fail, EndWalk };

struct ActionRow {
    SriovAction action;
    bool perPort; // otherwise once for each adapter
    WhenDisabled whenDisabled;
    Status (*run)(int instance);
};

constexpr ActionRow kActions[] = {
    {SriovAction::Overview, false, WhenDisabled::Run, nicsriov_display_sriov_status_with_result},
    {SriovAction::SetCounts, false, WhenDisabled::Run,
     [](int instance) { return nicsriov_configure_sriov_with_result(instance, input.vf_counts); }},
    {SriovAction::Ranges, false, WhenDisabled::Run, nicsriov_display_sriov_ranges},
    {SriovAction::PfInfo, false, WhenDisabled::EndWalk, nicsriov2_display_Pysical_Function_Information},
    {SriovAction::VfInfo, true, WhenDisabled::SkipAdapter,
     [](int instance) {
         const Selection all = isInteractive() ? kAllFunctions : kAllFunctionsWithVPorts;
         return nicsriov2_sriov_SRIOVDisplayVirtualFunctionDetails(instance, selectionOr(all));
     }},
    {SriovAction::VfList, true, WhenDisabled::SkipAdapter,
     [](int instance) { return nicsriov2_SRIOVDisplayVirtualFunctionList(instance, selectionOr(kAllFunctions)); }},
    {SriovAction::VfSet, true, WhenDisabled::Fail,
     [](int instance) {
         return nicsriov2_vfset_action(instance, selectionOr(kAllFunctions), input.set_code, input.vfset);
     }},
    {SriovAction::VpList, true, WhenDisabled::SkipAdapter,
     [](int instance) { return nicsriov2_SRIOVDisplayVirtualPortList(instance, selectionOr(kAllVPorts)); }},
    {SriovAction::VpInfo, true, WhenDisabled::SkipAdapter,
     [](int instance) { return nicsriov2_SRIOVDisplayVirtualPortDetails(instance, selectionOr(kAllVPorts)); }},
    {SriovAction::QueueInfo, true, WhenDisabled::Run,
     [](int instance) { return nicsriov2_SRIOVDisplayVirtualQueueDetails(instance, selectionOr(kAllQueues)); }},
};

bool isTarget(const Port& port)
{
    const PortProperties& properties = port.record.port;
    switch (input.target_kind) {
    case SriovTarget::PortIndex:
        return port.instance + 1 == input.cna_port_inst;
    case SriovTarget::Mac:
        return sameMac(properties.MacAddr, input.mac) || sameMac(properties.PhysicalMacAddr, input.mac);
    case SriovTarget::Serial:
        return textOf(port.adapter.adapter.SerialNumber) == input.serial;
    case SriovTarget::All:
        break;
    }
    return true;
}

// Every usable port for "all", otherwise the first that the target names.
std::vector<Port> findTargets()
{
    if (input.target_kind == SriovTarget::All)
        return allPorts();
    for (const Port& port : allPorts()) {
        trace("Checking adapter %d (%s) port instance %d\n", port.row.adapter_index, port.adapter.adapter.SerialNumber,
              port.instance);
        if (isTarget(port))
            return {port};
    }
    return {};
}

std::vector<Port> onAdapter(std::uint32_t adapterIndex, const std::vector<Port>& ports)
{
    std::vector<Port> own;
    for (const Port& port : ports)
        if (port.row.adapter_index == adapterIndex)
            own.push_back(port);
    return own;
}

void printAdapter(const std::vector<Port>& ports)
{
    const Port& first = ports.front();
    const AdapterProperties& adapter = first.adapter.adapter;
    print(" %s\n", std::string(87, '-'));
    print(" %2d. Adapter Serial Number: %s Model: %s Chip Revision: %s Physical Function %d\n",
          first.row.adapter_index + 1, adapter.SerialNumber, adapter.Model, adapter.ChipRevision,
          first.record.port.PCIFunction);
    if (!input.list_ports)
        return;
    for (const Port& port : ports) {
        const PortProperties& properties = port.record.port;
        print("      Physical Port: %d (Port index: %d) MAC: %s Active/LAA MAC: %s function: %d\n",
              properties.PhysicalPort, port.instance + 1, nicadapter_MACADDRToStr(properties.PhysicalMacAddr),
              nicadapter_MACADDRToStr(properties.MacAddr), properties.PCIFunction);
    }
}

struct Walk {
    bool adapterShown = false;
    bool failed = false;
    bool ended = false;
};

// The ports are those of one adapter.
void runOnPorts(const ActionRow& row, const std::vector<Port>& ports, Walk& walk)
{
    for (const Port& port : ports) {
        const SriovReading reading = row.whenDisabled == WhenDisabled::Run
                                         ? SriovReading{SriovState::Enabled}
                                         : nicsriov_is_sriov_status_enabled_impl(port.instance);
        const SriovState state = reading.state;
        if (state == SriovState::Unread)
            reportUnreadSriovStatus(port, reading.failure);
        else if (state == SriovState::Unsupported)
            print(kSriovNotSupported);
        if (state == SriovState::Unread || state == SriovState::Unsupported) {
            walk.failed = true;
            return;
        }
        if (state != SriovState::Enabled) {
            nicsriov_display_sriov_disabled_impl(port.instance);
            walk.failed |= state == SriovState::Suppressed || row.whenDisabled == WhenDisabled::Fail;
            walk.ended = state == SriovState::Disabled && row.whenDisabled == WhenDisabled::EndWalk;
            return;
        }
        walk.failed |= row.run(port.instance) != CLI_ERR_NONE;
    }
}

Status nicsriov_display_status_for_all_adapters(const ActionRow& row)
{
    if (input.target_kind == SriovTarget::PortIndex && isUnreadInstance(input.cna_port_inst - 1))
        return reportUnreadInstance(input.cna_port_inst - 1);
    const std::vector<Port> targets = findTargets();
    Walk walk;
    for (std::uint32_t index = 0; index < pglob.padapters.size() && !walk.ended; ++index) {
        const std::vector<Port> chosen = onAdapter(index, targets);
        const std::vector<Port> ports = onAdapter(index, allPorts());
        if (chosen.empty())
            continue;
        // "all" passes over the adapters without SR-IOV; an adapter that was named is shown whatever it has.
        bool capable = true;
        if (input.target_kind == SriovTarget::All && !input.allall) {
            if (const LibraryStatus status = nicsriov_isAdapterSRIOVCapable(ports.front(), capable);
                status != CLI_ERR_NONE) {
                reportUnreadSriovStatus(ports.front(), status);
                walk.failed = true;
            }
        }
        if (!capable)
            continue;
        // What is set for the card goes through one of its ports, and holds for the one that could not be read too.
        if (reportUnreadPortsOf(index) != CLI_ERR_NONE) {
            walk.failed = true;
            continue;
        }
        walk.adapterShown = true;
        printAdapter(ports);
        runOnPorts(row, row.perPort ? chosen : std::vector{ports.back()}, walk);
    }

    // What "all" did not reach, or where the named port may be.
    if (input.target_kind == SriovTarget::All)
        walk.failed |= reportUnnumberedPorts() != CLI_ERR_NONE;
    else if (targets.empty())
        walk.failed |= reportUnreadPorts() != CLI_ERR_NONE;
    if (!walk.adapterShown && !walk.failed) {
        print("Adapter not found.\n");
        return CLI_ERR_CLI_INV;
    }
    return walk.failed ? CLI_ERR_CLI_SRIOV_CONFIGURATION_ERROR : CLI_ERR_NONE;
}

} // namespace

Status nicsriov_get_user_input()
{
    traceEntry();
    if (!hasCurrentPort())
        return reportNoPorts();
    if (input.action != SriovAction::Ranges)
        nicsriov_BuildAdapterNPARInformation();
    return nicsriov_display_status_for_all_adapters(*std::ranges::find(kActions, input.action, &ActionRow::action));
}
