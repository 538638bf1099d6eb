// The exports that show a port's adapter, link, transceiver and counters.
#include "vrel/exportFrame.h"

#include "vantrel/display/adapterInformation.h"
#include "vantrel/menus/informationActions.h"
#include "vantrel/menus/statisticsActions.h"

VrelStatus vrel_CNAInformationInteractive(int32_t instance)
{
    return onPort(instance, CNA_dispCNAInfo);
}

VrelStatus vrel_GetAdapterInfoFormatted(int32_t instance, const OutputRecord* output)
{
    return formattedOnPort(instance, output, CNA_dispCNAInfo);
}

VrelStatus vrel_displayVPDInteractive(int32_t instance)
{
    return onPortThenPause(instance, PORTFW_ShowVPD_by_instance);
}

VrelStatus vrel_DisplayPhysicalLinkStatusInteractive(int32_t instance)
{
    return onPort(instance, dsp_display_physical_link_status_current);
}

VrelStatus vrel_DisplayTransceiverDMIDataInteractive(int32_t instance)
{
    return onPort(instance, dsp_display_transceiver_DMI_data_current);
}

VrelStatus vrel_DisplayEthernetPortStatisticsInteractive(int32_t instance)
{
    return onPort(instance, stats_DISPLAY_Ethernet);
}

VrelStatus vrel_ResetEthernetStatisticsCountersInteractive(int32_t instance)
{
    return onPort(instance, stats_RESET_Ethernet);
}

VrelStatus vrel_UndoResetEthernetStatisticsCountersInteractive(int32_t instance)
{
    return onPort(instance, stats_UNDO_RESET_Ethernet);
}
