#include "vantrel/sriov/functionInformation.h"

#include "core/featureMasks.h"
#include "vantrel/support/addressText.h"

#include <algorithm>

namespace {

constexpr Format kNoFunctions = "No VF(s) to display\n";

std::string countOrNA(std::uint32_t count)
{
    return count != 0 ? std::to_string(count) : kNoValue;
}

Status nicsriov2_display_pf_info(const Port& port)
{
    print("\nPhysical Port %d Physical Function %d\n", port.record.port.PhysicalPort + 1, port.record.port.PCIFunction);
    SriovPfInfo info{};
    if (const Status status = readPfInfo(port, info); status != CLI_ERR_NONE)
        return status;

    print("   Number of VFs                     : %s\n", countOrNA(info.num_active_vfs));
    print("   Number of VFs Assigned to VMs     : %s\n", countOrNA(info.num_assigned_vfs));
    if (const MaskSystem system = cfgn_getOS(); system != MaskSystem::WindowsX86 && system != MaskSystem::WindowsX64) {
        print("   Number of PF VPs                  : %s\n", countOrNA(info.num_pf_vports));
        print("   Number of VPs used by VFs         : %s\n", countOrNA(info.num_vf_vports));
    }
    print("   Total VPs used                    : %s\n", countOrNA(info.num_used_vports));
    return CLI_ERR_NONE;
}

Status nicsriov2_display_Pysical_Function_Information_IMPLEMENTATION(int instance)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    if (isSriovSuppressed(*port))
        return CLI_ERR_PMX_NOT_SUPPORTED;

    Status status = CLI_ERR_NONE;
    for (const std::uint32_t physicalPort : {1u, 2u})
        for (const Port& function : functionsOfPhysicalPort(*port, physicalPort))
            status = firstFailure(status, nicsriov2_display_pf_info(function));
    // A function that could not be read is missing above.
    return firstFailure(status, reportUnreadPortsOf(port->row.adapter_index));
}

void printVfLine(std::uint32_t slot, const SriovVfInfo& vf)
{
    print(" (%3d) VF Function ID %3lld  MAC Address: %-17s  VLAN ID: %3lld  Bandwidth(min-max): %3d-%3d Name: %s\n",
          slot + 1, vf.function_id, nicadapter_MACADDRToStr(vf.mac_address), vf.port_vlan_id, vf.min_bandwidth,
          vf.max_bandwidth, nameOrNA(vf.name));
}

// The library tells the state of one virtual port only, the first.
void printVPortIds(const SriovVfInfo& vf, std::uint32_t firstState)
{
    const std::size_t count = std::min<std::size_t>(vf.num_vports, std::size(vf.vport_ids));
    if (count != 0)
        print("     VPort ID List:\n");
    for (std::size_t index = 0; index < count; ++index)
        print("        VPort ID %3lld State: %s\n", vf.vport_ids[index],
              nicsriov2_getVPortStateDescription(index == 0 ? firstState : 0));
}

// Not 0 when the virtual port could not be read. A function without virtual ports has none to show.
Status printVfDetails(const Port& port, const SriovVfInfo& vf, std::uint32_t vportOwner)
{
    SriovVPortEntry vport{};
    const bool hasVPort = vportOwner == CNA_SRIOV_PHYSICAL_FUNCTION || vf.num_vports != 0;
    const LibraryStatus vportStatus = hasVPort ? readVPort(port, vportOwner, vport) : LibraryStatus{};

    print("Virtual Function ID: %lld\n", vf.function_id);
    print("     Name                      : %s\n", nameOrNA(vf.name));
    if (hasVPort && vportStatus == CLI_ERR_NONE)
        print("     VPort ID                  : %s\n", vportIdText(vport.vport_id));
    else if (hasVPort && !isNotSupported(vportStatus))
        printError("Unable to read the virtual port of virtual function %lld: %s\n", vf.function_id,
                   vportStatus.reason());
    showVfSettings(TraceLevel::User, vf);
    printVPortIds(vf, vport.state);
    return unlessUnsupported(vportStatus);
}

} // namespace

Status nicsriov2_display_Pysical_Function_Information(int instance)
{
    return reportSriovInfo(nicsriov2_display_Pysical_Function_Information_IMPLEMENTATION(instance));
}

Status nicsriov2_display_Virtual_Function_Information()
{
    traceEntry();
    return reportSriovInfo(CLI_ERR_NONE);
}

Status nicsriov2_SRIOVDisplayVirtualFunctionList(int instance, Selection selection)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    printSriovHeader(
        "Virtual Function List for CNA Model: %-9s SN: %-17s Physical Port %u Physical Function %3u (CNA Port Instance %lld)\n\n",
        *port);
    SriovPfInfo pf{};
    if (const Status status = readPfInfo(*port, pf, TraceLevel::User); status != CLI_ERR_NONE)
        return status;

    bool shown = false;
    const Status status = forEachVf(*port, pf, selection, [&](std::uint32_t slot, const SriovVfInfo& vf) {
        printVfLine(slot, vf);
        shown = true;
    });
    if (!shown && status == CLI_ERR_NONE) {
        if (selection != kAllFunctions)
            print("VF num %lld not found.\n", userNumberOf(selection));
        else
            print(kNoFunctions);
    }
    return status;
}

Status nicsriov2_sriov_SRIOVDisplayVirtualFunctionDetails(int instance, Selection selection)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    nicsriov2_DisplayVFInfoLine(*port);
    SriovPfInfo pf{};
    if (const Status status = readPfInfo(*port, pf, TraceLevel::User); status != CLI_ERR_NONE)
        return status;

    if (pf.num_active_vfs == 0) {
        print(kNoFunctions);
        return CLI_ERR_NONE;
    }
    std::uint32_t shown = 0;
    Status vports = CLI_ERR_NONE;
    const Status status = forEachVf(*port, pf, selection, [&](std::uint32_t, const SriovVfInfo& vf) {
        if (shown++ != 0)
            print("\n");
        const std::uint32_t owner = selection == kAllFunctions ? CNA_SRIOV_PHYSICAL_FUNCTION : vf.function_id;
        vports = firstFailure(vports, printVfDetails(*port, vf, owner));
    });
    if (shown == 0 && status == CLI_ERR_NONE)
        print(kNoFunctions);
    return firstFailure(status, vports);
}

void nicsriov2_DisplayVFInfoLine(const Port& port)
{
    printSriovHeader(
        "\nVirtual Function Info for CNA Model: %-9s SN: %-17s Physical Port %u Physical Function %3u CNA Port Instance %lld\n\n",
        port);
}

void showVfSettings(TraceLevel level, const SriovVfInfo& vf)
{
    printAt(level, "     Minimum bandwidth         : %lld\n", vf.min_bandwidth);
    printAt(level, "     Maximum bandwidth         : %lld\n", vf.max_bandwidth);
    printAt(level, "     VF MAC address            : %s\n", nicadapter_MACADDRToStr(vf.mac_address));
    printAt(level, "     Anti MAC spoofing support : %s\n", vf.anti_mac_spoof != 0 ? "enabled" : "disabled");
}
