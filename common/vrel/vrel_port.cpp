// The exports that choose, list and show ports.
#include "vrel/exportFrame.h"

#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/display/hostInformation.h"
#include "vantrel/display/instanceHeader.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/display/portList.h"

VrelStatus vrel_RefreshInteractive()
{
    return guarded(nicadapter_refreshInteractive);
}

VrelStatus vrel_SelectCNAPortInteractive(int32_t instance)
{
    return onPort(instance, nicadapter_selectPortInstance);
}

VrelStatus vrel_PortInformationInteractive(int32_t instance)
{
    return onPort(instance, dsp_display_port_information_by_instance);
}

VrelStatus vrel_GetPortInformationFormatted(int32_t instance, const OutputRecord* output)
{
    return formattedOnPort(instance, output, dsp_display_port_information_by_instance);
}

VrelStatus vrel_GetDiscoveredAdaptersInfoFormatted(uint32_t* count, const OutputRecord* output)
{
    if (count == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    const Status status = formatted(output, nicadapter_listPortInstances);
    return status != CLI_ERR_NONE ? status : answerThrough(count, activePortCount);
}

VrelStatus vrel_GetInstanceHeaderInfoFormatted(int32_t instance, const OutputRecord* output)
{
    return formattedOnPort(instance, output, dsp_display_instance_header);
}

VrelStatus vrel_DisplayProgramVersionInformationFormatted(int32_t, const OutputRecord* output)
{
    return formatted(output, MAIN_DisplayProgramVersion);
}

VrelStatus vrel_DisplayGeneralSystemInformationFormatted(int32_t, const OutputRecord* output)
{
    return formatted(output, MAIN_DisplayGeneralSystemInformation);
}
