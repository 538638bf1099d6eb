// The commands that show what is known about ports and adapters, and those that reset the statistics.
#include "vantrel/commands/appCmdTbl.h"

#include "core/coreErr.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/display/adapterInformation.h"
#include "vantrel/display/availability.h"
#include "vantrel/display/combined.h"
#include "vantrel/display/linkStatus.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/display/portList.h"
#include "vantrel/display/statistics.h"
#include "vantrel/display/wakeOnLan.h"

namespace {

Status cl2_vpdinfo()
{
    const std::optional<int> port = selectedPort();
    if (!port) {
        trace("cl2_vpdinfo: instance = %d\n", -1);
        return CLI_ERR_NONE;
    }
    const Status status = PORTFW_ShowVPD_by_instance(*port);
    Core_PrintReturnCodeMessage(status);
    return status;
}

Status cl2_display_wol_config()
{
    constexpr PortLoop kLoop{.banner = "=== Displaying Port WOL Config for %lld. CNA Port Index ===\n", .spaced = true};
    const std::optional<int> port = selectedPort();
    const Status status =
        port ? dsp_dispaly_WakeOnLAN_by_instance(*port) : forEachPort(kLoop, dsp_dispaly_WakeOnLAN_by_instance);
    return status != CLI_ERR_NONE ? kFailed : CLI_ERR_NONE;
}

Status showTransceiver(int instance)
{
    return dsp_dispaly_Transceiver_DMI_Data_by_instance(instance, true);
}

Status showAllTransceivers()
{
    return forEachPort({.combine = Combine::LastFailure}, showTransceiver);
}

Status showStatistics(int instance)
{
    if (!statistics_are_available(instance))
        return CLI_ERR_CLI_STATS_UNAVAILABLE;
    return forEthernetTypes(
        [&](StatsType type) { return stats_display_port_statistics_via_external_file(instance, type); });
}

Status resetStatistics(int instance)
{
    if (!statistics_are_available(instance)) {
        trace("Invalid instance %d\n", instance);
        print("Invalid instance.\n");
        return CLI_ERR_CLI_STATS_UNAVAILABLE;
    }
    if (stats_reset_port_statistics_for_port_via_external_file(instance) != CLI_ERR_NONE) {
        trace("Failed to reset statistics for instance %d\n", instance);
        print("Failed to reset statistics.\n");
        return kFailed;
    }
    trace("Successfully reset statistics for instance %d\n", instance);
    print("Successfully reset statistics.\n");
    return CLI_ERR_NONE;
}

Status resetAllStatistics()
{
    if (stats_reset_port_statistics_via_external_file_for_all_ports() != CLI_ERR_NONE) {
        constexpr Format kFailure = "Failed to reset statistics for one or more instances.\n";
        trace(kFailure);
        print(kFailure);
        return kFailed;
    }
    trace("Successfully reset statistics for all instances.\n");
    print("Successfully reset statistics.\n");
    return CLI_ERR_NONE;
}

Status undoStatisticsReset(int instance)
{
    if (!statistics_are_available(instance))
        return CLI_ERR_CLI_STATS_UNAVAILABLE;
    return stats_undo_reset_port_statistics_for_port_via_external_file(instance);
}

constexpr CommandRow kCommands[] = {
    {.key = "-i",
     .name = "cl2_CNAINFO",
     .params = optionalPort,
     .handler = onePortOrAll<dsp_display_active_port_summary, nicadapter_listPortInstances>},
    {.key = "-pinfo",
     .name = "cl2_pinfo",
     .params = optionalPort,
     .handler = onePortOrAll<dsp_display_port_information_by_instance, dsp_display_port_information_for_all_ports>},
    {.key = "-vpd", .name = "cl2_vpdinfo", .params = optionalPort, .handler = cl2_vpdinfo},
    {.key = "-icna",
     .name = "cl2_CNAADAPTERINFO",
     .params = optionalPort,
     .handler = onePortOrAll<dsp_dispaly_CNA_by_instance, dsp_display_CNA_for_all_ports>},
    {.key = "-link",
     .name = "cl2_PHYSICAL_LINK_STATUS",
     .params = optionalPort,
     .handler =
         onePortOrAll<dsp_dispaly_physical_link_status_by_instance, dsp_display_physical_link_status_for_all_ports>},
    {.key = "-iwol", .name = "cl2_display_wol_config", .params = optionalPort, .handler = cl2_display_wol_config},
    {.key = "-trans",
     .name = "cl2_dmi",
     .params = optionalPort,
     .handler = onePortOrAll<showTransceiver, showAllTransceivers>},
    {.key = "-z",
     .name = "cl2_zdisplay",
     .params = optionalPort,
     .handler = onePortOrAll<dsp_dispaly_Z_by_instance, dsp_display_Z_for_all_ports>},
    {.key = "-statport",
     .name = "cl2_stat",
     .params = optionalPort,
     .handler = onePortOrAll<showStatistics, stats_display_port_statistics_via_external_file_for_all_ports>},
    {.key = "-sreset",
     .name = "cl2_reset_statistics",
     .params = optionalPort,
     .handler = onePortOrAll<resetStatistics, resetAllStatistics>},
    {.key = "-sunreset",
     .name = "cl2_undo_reset_statistics",
     .params = optionalPort,
     .handler = onePortOrAll<undoStatisticsReset, stats_undo_reset_port_statistics_via_external_file_for_all_ports>},
};

} // namespace

CommandTable informationCommands()
{
    return kCommands;
}
