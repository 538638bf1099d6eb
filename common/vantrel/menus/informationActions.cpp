#include "vantrel/menus/informationActions.h"

#include "core/coreErr.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/legacyPorts.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/display/adapterInformation.h"
#include "vantrel/display/linkStatus.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/display/wakeOnLan.h"

namespace {

Status reportAndPause(Status status)
{
    Core_PrintReturnCodeMessage(status);
    return pauseAfterOutput(status);
}

} // namespace

Status PORT_DisplayPortInformation()
{
    if (!hasCurrentPort())
        return reportNoPorts();
    return dsp_display_port_information_by_instance(nicadapter_getCurrentInstance());
}

Status PORT_WOL_Info()
{
    return pauseAfterOutput(dsp_dispaly_WakeOnLAN_by_instance(nicadapter_getCurrentInstance()));
}

Status dsp_display_physical_link_status_current()
{
    return pauseAfterOutput(dsp_dispaly_physical_link_status_by_instance(nicadapter_getCurrentInstance()));
}

Status dsp_display_transceiver_DMI_data_current()
{
    return pauseAfterOutput(dsp_display_transceiver_DMI_data_by_instance(nicadapter_getCurrentInstance()));
}

Status CNA_dispCNAInfo()
{
    return hasCurrentPort() ? dsp_dispaly_CNA_by_instance(pglob.currentInstance) : reportNoPorts();
}

Status PORTFW_ShowVPD()
{
    return hasCurrentPort() ? reportAndPause(PORTFW_ShowVPD_by_instance(pglob.currentInstance)) : reportNoPorts();
}

Status PORTFW_SaveResetPort()
{
    const Status status = CNA_SaveCNASettings(nicadapter_getCurrentInstance());
    return status != CLI_ERR_NONE ? reportAndPause(status) : CLI_ERR_NONE;
}
