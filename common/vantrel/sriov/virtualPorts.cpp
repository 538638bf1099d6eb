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

    // Every virtual port keeps its number, also one that could not be read.
    const bool all = selection == kAllVPorts || selection == kAllFunctions;
    std::int64_t number = 0;
    std::int64_t shown = 0;
    LibraryStatus status;
    const auto visit = [&](std::uint32_t functionId) {
        if (!all && number > selection)
            return;
        SriovVPortEntry vport{};
        const LibraryStatus read = readVPort(*port, functionId, vport);
        ++number;
        if (!all && number - 1 != selection)
            return;
        if (read != CLI_ERR_NONE) {
            printError("Unable to read virtual port %lld: %s\n", number, read.reason());
            status = firstFailure(status, read);
            return;
        }
        printVPort(number, vport, details);
        ++shown;
    };

    visit(CNA_SRIOV_PHYSICAL_FUNCTION);
    status = firstFailure(status, forEachVf(*port, *pf, kAllFunctions, [&](std::uint32_t, const SriovVfInfo& vf) {
                              if (vf.num_vports != 0)
                                  visit(vf.function_id);
                          }));
    if (shown == 0 && status == CLI_ERR_NONE)
        print(kNoVPorts);
    return status;
}

// The status of the first queue that could not be read. A queue is known by its index, so one that could not be read
// leaves its number unused.
Status printQueues(const Port& port, std::uint32_t count, Selection selection, bool& shown)
{
    LibraryStatus result;
    for (std::uint32_t index = 0; index < count; ++index) {
        if (selection != kAllQueues && selection != static_cast<Selection>(index))
            continue;
        VmqInfo queue{};
        queue.QueueIndex = index;
        std::uint32_t reserved = 0;
        if (const LibraryStatus status = cnainterface_GetVMQInfo(port.handle(), &queue, &reserved);
            status != CLI_ERR_NONE) {
            trace("cnainterface_GetVMQInfo returned rc=%d(%s)\n", static_cast<Status>(status),
                  cliret_getDescription(status));
            printError("Unable to read virtual machine queue %lld: %s\n", std::int64_t{index} + 1, status.reason());
            result = firstFailure(result, status);
            continue;
        }
        print(" (%3d) Virtual Queue ID: %3lld\n", index + 1, queue.QueueIndex);
        print("   Virtual Machine State     : %s\n", nicsriov2_getVPortStateDescription(queue.VmState));
        print("   Virtual Machine Name      : %s\n", nameOrNA(queue.VmName));
        print("   Number of Filters         : %lld\n", queue.FilterCount);
        shown = true;
    }
    return result;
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
    const LibraryStatus status = cnainterface_GetVMQStatus(port->handle(), &vmq, &reserved);
    if (status != CLI_ERR_NONE)
        trace("cnainterface_GetVMQStatus returned rc=%d(%s)\n", static_cast<Status>(status),
              cliret_getDescription(status));
    // Support that could not be read is not known to be missing.
    if (status != CLI_ERR_NONE && !isNotSupported(status)) {
        printError("Unable to read the VMQ status of the port: %s\n", status.reason());
        return status;
    }
    if (status != CLI_ERR_NONE || vmq.Enabled != 1) {
        print("No VMQ support for this port/adapter\n");
        return status;
    }

    bool shown = false;
    const Status queues = printQueues(*port, vmq.QueueCount, selection, shown);
    if (!shown && queues == CLI_ERR_NONE) {
        if (vmq.QueueCount != 0 && selection != kAllQueues)
            print("VMQ num %lld not found.\n", userNumberOf(selection));
        print(kNoQueues);
    }
    return queues;
}
