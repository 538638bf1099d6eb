/*
 * Connects the menu items for port settings and DCBx to the functions that do the work: it takes
 * the current instance, calls one display or configuration function and hands the status to
 * pauseAfterOutput. The DCBx displays share showDcbxData, which first asks whether the port has
 * statistics. Changing and saving a DCBx configuration are separate actions, and this code passes
 * nothing but the instance to either.
 */
#include "vantrel/menus/settingsActions.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/display/availability.h"
#include "vantrel/display/configuredSettings.h"
#include "vantrel/display/dcbxState.h"
#include "vantrel/display/dcbxTlvs.h"
#include "vantrel/settings/aliases.h"
#include "vantrel/settings/dcbxSettings.h"
#include "vantrel/settings/portEditor.h"

namespace {

int tracedInstance()
{
    const int instance = nicadapter_getCurrentInstance();
    trace("CNA instance obtained is %d\n", instance);
    return instance;
}

// The display function is not called for a port without statistics. The status that takes its
// place goes through the same pause, so both outcomes end alike.
Status showDcbxData(Status (*display)(int))
{
    const int instance = nicadapter_getCurrentInstance();
    return pauseAfterOutput(statistics_are_available(instance) ? display(instance) : CLI_ERR_CLI_STATS_UNAVAILABLE);
}

} // namespace

Status PORT_NetDisplaySet()
{
    return pauseAfterOutput(dsp_displayConfiguredPortSettings(tracedInstance()));
}

Status PORT_NetConfigureSet()
{
    const Status status = conf_configuredPortSettings_implementation(tracedInstance());
    // Printed before the pause, so that the message is on the screen while the menu waits.
    if (status != CLI_ERR_NONE)
        printError("Encountered errors while configuring port parameters.\n");
    return pauseAfterOutput(status);
}

Status CNA_setCNAAliasName()
{
    // The adapter is reached through one of its ports, so without a current port there is no alias
    // to change.
    if (!hasCurrentPort())
        return reportNoPorts();
    const Status status = conf_change_CNA_Alias(kCurrentInstance);
    if (status == CLI_ERR_NONE)
        print("Successfully saved CNA Alias\n");
    return pauseAfterOutput(status);
}

Status RestoreDefaultsForPort()
{
    const std::optional<Port> port = findPort(tracedInstance());
    // The restore needs the port's handle, so a failed lookup ends here, before the adapter is
    // asked for anything.
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    const Status status = cnainterface_RestoreDefaultsForPort(port->handle());
    trace("Return Value from cnainterface_RestoreFactoryDefaultsForPort=%d\n", status);
    return pauseAfterOutput(status);
}

Status PORT_DCB_Info()
{
    trace("PORT_DCB_Info - started\n");
    const Status status = showDcbxData(dsp_dispaly_DCBX_by_instance);
    // This status also comes back when the display was skipped, which is what the trace records.
    if (status == CLI_ERR_CLI_STATS_UNAVAILABLE)
        trace("PORT_DCB_Info - statistics not available\n");
    return status;
}

Status PORT_DCBXCfg_Info()
{
    return showDcbxData(dsp_dispaly_DCBX_CFG_by_instance);
}

Status PORT_IEEEDCBXCfg_Info()
{
    return showDcbxData(dsp_dispaly_IEEEDCBX_CFG_by_instance);
}

Status PORT_TLVsDetails_Info()
{
    return showDcbxData(dsp_dispaly_TLVs_Details_by_instance);
}

Status PORT_TLVsRaw_Info()
{
    return showDcbxData(dsp_dispaly_TLVs_Raw_by_instance);
}

Status PORT_DCBXConfigSet()
{
    return pauseAfterOutput(conf_DCBxConfiguredPortSettings(tracedInstance()));
}

Status PORT_DCBXConfigSave()
{
    return pauseAfterOutput(conf_DCBxConfig_SAVE(tracedInstance()));
}

Status PORT_IEEEDCBXConfigSet()
{
    return pauseAfterOutput(conf_IEEEDCBxConfiguredPortSettings(tracedInstance()));
}

Status PORT_IEEEDCBXConfigSave()
{
    return pauseAfterOutput(conf_IEEEDCBxConfig_SAVE(tracedInstance()));
}
