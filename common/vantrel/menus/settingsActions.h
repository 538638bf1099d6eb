// The menu actions for the settings and the Data Center Bridging of the current port. Each ends with the pause.
#pragma once

#include "core/status.h"

Status PORT_NetDisplaySet();
Status PORT_NetConfigureSet();
Status CNA_setCNAAliasName();

// Refreshes the port model. Without a current port it answers 113 at once.
Status RestoreDefaultsForPort();

// 186 where the port has no DCBx data.
Status PORT_DCB_Info();
Status PORT_DCBXCfg_Info();
Status PORT_IEEEDCBXCfg_Info();
Status PORT_TLVsDetails_Info();
Status PORT_TLVsRaw_Info();

Status PORT_DCBXConfigSet();
Status PORT_DCBXConfigSave();
Status PORT_IEEEDCBXConfigSet();
Status PORT_IEEEDCBXConfigSave();
