#include "vantrel/sriov/virtualPorts.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaSriov.h"
#include "vantrel/support/appReturn.h"

namespace {

constexpr Format kNoVPorts = "No Virtual Ports to display\n";
constexpr Format kNoQueues = "No VMQ(s) to display\n";

// Nothing when the port has no virtual ports to show; the user has then been told what can be told.
std::optional<SriovPfInfo> readVPortOwner(const Port& port)
{
    const std::optional<SriovPhase2Caps> caps = readPhase2Caps(port);
    if (!caps || caps->GetVportInfo == 0) {
        print(caps ? Format{"SR-IOV feature not supported for this adapter/port/OS\n"} : kPhase2CapsUnknown);
        return std::nullopt;
    }
    SriovPfInfo pf{};
    if (readPfInfo(port, pf, TraceLevel::User) != CLI_ERR_NONE)
        return std::nullopt;
    if (pf.num_active_vfs == 0 && pf.num_used_vports == 0) {
        print(kNoVPorts);
        return std::nullopt;
    }
    return pf;
}

void nicsriov2_display_vport_details(const SriovVPortEntry& vport)
{
    print("\nVirtual Port ID: %lld\n", vport.vport_id);
    print("    Type Virtual Port        : %s\n",
          isDefaultVPort(vport.attached_function_id) ? "Default" : "Non-default");
    print("    Attached Function ID     : %s\n", vportIdText(vport.attached_function_id));
    print("    Number of Queue Pairs    : %lld\n", vport.num_queue_pairs);
    print("    State                    : %s\n", nicsriov2_getVPortStateDescription(vport.state));
}

void printVPort(std::int64_t number, const SriovVPortEntry& vport, bool details)
{
    if (details && !isInteractive())
        print("\n");
    print("  (%3lld) VF Port ID %7lld Attached Function ID: %3s State: %s\n", number, vport.vport_id,
          vportIdText(vport.attached_function_id), nicsriov2_getVPortStateDescription(vport.state));
    if (details)
        nicsriov2_display_vport_details(vport);
}

Status nicsriov2_SRIOVDisplayVirtualPortList_withDetails(int instance, Selection selection, bool details)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    printSriovHeader(
        "\nVirtual Port List for CNA Model: %-9s SN: %-17s Physical Port %u Physical Function %3u CNA Port Instance %lld\n\n",
        *port);
    const std::optional<SriovPfInfo> pf = readVPortOwner(*port);
    if (!pf)
        return CLI_ERR_CLI_SRIOV_FEATURE_NOT_SUPPORTED;

    const bool all = selection == kAllVPorts || selection == kAllFunctions;
    const std::int64_t wanted = all ? std::int64_t{pf->num_active_vfs} + 1 : 1;
    const std::uint32_t slots = vfSlotCount(*port, *pf);
    std::int64_t found = 0;
    std::int64_t shown = 0;
    Status status = CLI_ERR_NONE;
    const auto visit = [&](std::uint32_t functionId) {
        SriovVPortEntry vport{};
        status = readVPort(*port, functionId, vport);
        if (status == CLI_ERR_NONE && (selection == found++ || all)) {
            printVPort(found, vport, details);
            ++shown;
        }
    };

    visit(CNA_SRIOV_PHYSICAL_FUNCTION);
    for (std::uint32_t slot = 0; slot < slots && shown < wanted; ++slot)
        if (SriovVfInfo vf{}; readVfInfo(*port, slot, vf) == CLI_ERR_NONE)
            visit(vf.function_id);
    if (shown == 0)
        print(kNoVPorts);
    return status;
}

std::optional<VmqInfo> readQueue(const Port& port, std::uint32_t index)
{
    VmqInfo queue{};
    queue.QueueIndex = index;
    std::uint32_t reserved = 0;
    const Status status = cnainterface_GetVMQInfo(port.handle(), &queue, &reserved);
    if (status == CLI_ERR_NONE)
        return queue;
    trace("cnainterface_GetVMQInfo returned rc=%d(%s)\n", status, cliret_getDescription(status));
    return std::nullopt;
}

// False when nothing was shown. A queue that has gone since the first pass keeps its number.
bool printQueues(const Port& port, std::uint32_t count, Selection selection)
{
    std::vector<std::uint32_t> indexes;
    for (std::uint32_t index = 0; index < count; ++index)
        if (readQueue(port, index))
            indexes.push_back(index);

    bool shown = false;
    for (std::int64_t position = 0; position < std::ssize(indexes); ++position) {
        const std::optional<VmqInfo> queue = readQueue(port, indexes[position]);
        if (!queue || (selection != kAllQueues && selection != position))
            continue;
        print(" (%3d) Virtual Queue ID: %3lld\n", position + 1, queue->QueueIndex);
        print("   Virtual Machine State     : %s\n", nicsriov2_getVPortStateDescription(queue->VmState));
        print("   Virtual Machine Name      : %s\n", nameOrNA(queue->VmName));
        print("   Number of Filters         : %lld\n", queue->FilterCount);
        shown = true;
    }
    return shown;
}

} // namespace

Status nicsriov2_SRIOVDisplayVirtualPortList(int instance, Selection selection)
{
    return nicsriov2_SRIOVDisplayVirtualPortList_withDetails(instance, selection, false);
}

Status nicsriov2_SRIOVDisplayVirtualPortDetails(int instance, Selection selection)
{
    return nicsriov2_SRIOVDisplayVirtualPortList_withDetails(instance, selection, true);
}

Status nicsriov2_SRIOVDisplayVirtualQueueDetails(int instance, Selection selection)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    printSriovHeader(
        "\nVirtual Machine Queue for CNA Model: %-9s SN: %-17s Physical Port %u Physical Function %3u CNA Port Instance %lld\n\n",
        *port);

    VmqStatus vmq{};
    std::uint32_t reserved = 0;
    const Status status = cnainterface_GetVMQStatus(port->handle(), &vmq, &reserved);
    if (status != CLI_ERR_NONE)
        trace("cnainterface_GetVMQStatus returned rc=%d(%s)\n", status, cliret_getDescription(status));
    if (status != CLI_ERR_NONE || vmq.Enabled != 1) {
        print("No VMQ support for this port/adapter\n");
        return status;
    }

    if (!printQueues(*port, vmq.QueueCount, selection)) {
        if (vmq.QueueCount != 0 && selection != kAllQueues)
            print("VMQ num %lld not found.\n", userNumberOf(selection));
        print(kNoQueues);
    }
    return CLI_ERR_NONE;
}
