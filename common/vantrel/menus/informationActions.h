// The menu actions that show the current port and its adapter.
#pragma once

#include "core/status.h"

Status PORT_DisplayPortInformation();
Status PORT_WOL_Info();
Status dsp_display_physical_link_status_current();
Status dsp_display_transceiver_DMI_data_current();

Status CNA_dispCNAInfo();
Status PORTFW_ShowVPD();

// Saves through the older port objects. There are none, so it reports CLI_ERR_CLI_NO_PORT.
Status PORTFW_SaveResetPort();
