/*
 * Prints the properties of the adapter behind a port, for one port or for each in turn, and
 * separately its VPD entries. showAdapter is the action that displayOnePort runs; it prints the
 * whole page even when some part cannot be read, collects the statuses and answers the first
 * failure after the pause. The VPD command fetches the entries once and prints them in two passes,
 * those with a known name first.
 */
#include "vantrel/display/adapterInformation.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/displayText.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/versions.h"

#include <algorithm>

namespace {

bool showsTeamingDriver(int instance)
{
    // Both reasons are worked out and traced before they are combined, so the trace tells which
    // one hides the rows.
    const bool suppressed =
        getSuppressionCode_VLAN_Teaming() || CNA_getSuppressionCode_VLAN_Teaming_for_index(instance);
    const bool oldDriver = getSuppressionCode_VLAN_Teaming_Win5x_Driver();
    trace("dsp_dispaly_CNA_by_instance: VLAN Teaming Suppression cfg->van_trel_trace_generic_params_25 Code=%d\n",
          suppressed);
    trace(
        "dsp_dispaly_CNA_by_instance: VLAN Teaming Suppression for Windows 5.x driver cfg->van_trel_trace_generic_params_29 Code=%d\n",
        oldDriver);
    return !suppressed && !oldDriver;
}

// The status of the first function whose number could not be read.
Status printFunctionAddresses(const AdapterRecord& adapter)
{
    Status first = CLI_ERR_NONE;
    for (const PortRecord& record : adapter.pportentry) {
        // A port whose address belongs to no instance is left out, and does not count as a
        // failure.
        if (!nicadapter_findInstanceByMACAddr(record.port.PhysicalMacAddr))
            continue;
        IfResources resources{};
        const Status status = cnainterface_getIfResources(std::string{textOf(record.port.InterfaceName)}, resources);
        // FunctionNo counts from 0 and the label from 1, so function 0 is shown as 1. When the
        // query failed, the number is replaced by the unknown mark, the address is still printed,
        // and the loop goes on.
        print("MAC Address Function %s      : %s\n",
              status == CLI_ERR_NONE ? std::to_string(resources.FunctionNo + 1) : std::string{kUnknownValue},
              nicadapter_MACADDRToStr(record.port.PhysicalMacAddr));
        first = firstFailure(first, status);
    }
    return first;
}

Status showAdapter(const Port& port)
{
    const bool withTeamingDriver = showsTeamingDriver(port.instance);
    const bool isBrannot = nicadapter_isBrannotPort(port.instance);
    const AdapterProperties& adapter = port.adapter.adapter;

    printField("Hostname", nutils_get_hostname());
    printField("Adapter Model", adapter.Model);
    printField("Device KQD ID", dsp_format_chip_name(textOf(adapter.ChipModel)));
    printField("Chip Revision", adapter.ChipRevision);
    printField("Adapter Alias", dsp_alias_text(port.adapter.alias, port.adapter.alias_status));
    // The status is kept for the end, so an unread alias does not cut the page short.
    const Status alias = dsp_report_unread_adapter_alias(port, TraceLevel::User);
    printField("Serial Number", adapter.SerialNumber);
    const Status functions = printFunctionAddresses(port.adapter);
    printField("Driver Information", adapter.DriverInformation);
    printField("Driver Name", adapter.DriverName);
    printField("Driver Version", adapter.DriverVersion);
    printField(isBrannot ? "MPI Firmware Version" : "Running Firmware Version",
               nutils_get_trimmed_fw_version(textOf(adapter.MPIFirmwareVersion)));
    printField("Flash Package Version", adapter.FlashVersion);
    traceField("UEFI Version", adapter.UEFIVersion);
    printField("PXE Boot Version", adapter.PXEBootVersion);
    if (withTeamingDriver) {
        printField("VLAN & Team Driver Name", adapter.VTDriverName);
        printField("VLAN & Team Driver Version", adapter.VTDriverVersion);
    }
    if (isBrannot) {
        printField("FCoE Driver Version", adapter.FCoEDriverVersion);
        printField("FCoE Firmware Version", adapter.FCoEFirmwareVersion);
        printField("FCoE PMXAPI Version", adapter.FCoELibraryVersion);
    }
    // The addresses of a function that could not be read are missing above.
    return pauseAfterOutput(firstFailure(firstFailure(alias, functions), reportUnreadPortsOf(port.row.adapter_index)));
}

// Matches these two spellings anywhere in the name; a name with "Unknown" counts as known.
bool dsp_vpd_name_is_unknown(std::string_view name)
{
    return name.find("UNKNOWN") != std::string_view::npos || name.find("unknown") != std::string_view::npos;
}

// Blanks alone count as no value. Other text is returned as it is, untrimmed.
std::string_view dsp_vpd_value_or_NA(std::string_view value)
{
    return trim(value).empty() ? "N/A" : value;
}

enum class VpdTags { Standard, NonStandard };

// Called once for each kind of tag, so an entry is traced twice but printed at most once. The tags
// RV and RVV are skipped in both passes.
void printVpdEntries(std::span<const VPDEntry> entries, VpdTags wanted)
{
    for (const VPDEntry& entry : entries) {
        trace("TEST \"%s\"  \"%s\"  \"%s\"\n", entry.Tag, entry.Name, entry.Value);
        const std::string_view tag = textOf(entry.Tag);
        const bool isChecksum = tag == "RV" || tag == "RVV";
        const VpdTags kind = dsp_vpd_name_is_unknown(textOf(entry.Name)) ? VpdTags::NonStandard : VpdTags::Standard;
        if (isChecksum || kind != wanted)
            continue;
        // Without a usable name the tag takes its place: V1 gives "Non Standard VPD Tag=V1".
        const std::string label =
            kind == VpdTags::Standard ? std::string{textOf(entry.Name)} : formatText("Non Standard VPD Tag=%s", tag);
        print("%-30s : %s\n", label, dsp_vpd_value_or_NA(textOf(entry.Value)));
    }
}

} // namespace

Status dsp_dispaly_CNA_by_instance(int instance)
{
    return displayOnePort(instance, showAdapter);
}

Status dsp_display_CNA_for_all_ports()
{
    return displayEachPort({.banner = "=== CNA Information for %lld. CNA Port Index ===\n"},
                           dsp_dispaly_CNA_by_instance);
}

Status PORTFW_ShowVPD_by_instance(int instance)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;

    AdapterVPDInfo vpd{};
    if (const Status status = cnainterface_getAdapterVPDInfo(port->adapter.adapter_handle, vpd); status != CLI_ERR_NONE)
        return status;

    // The count comes from the library, so it is capped at CNA_MAX_VPD_ENTRIES before it sets the
    // length of the span. The heading depends on this list and not on what the passes print, so an
    // adapter with RV entries alone shows just the heading.
    const std::span<const VPDEntry> entries{vpd.Entries, std::min(vpd.Count, CNA_MAX_VPD_ENTRIES)};
    if (!entries.empty())
        print("VPD\n");
    printVpdEntries(entries, VpdTags::Standard);
    printVpdEntries(entries, VpdTags::NonStandard);
    return CLI_ERR_NONE;
}
