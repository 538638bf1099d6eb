// The <device> blocks of the OEM report, and the decision or the update behind each of them.
#pragma once

#include "netpmxapi/flash.h"
#include "vantrel/flash/oem/discoveryReport.h"

// Without decisions it only reports; with them it flashes as it goes. An adapter whose first port is disabled is
// left out. CLI_ERR_CLI_FLASH_UPDATE_ERROR when the action of any device is "error".
Status rztool_iterate_devices(ReportOutput& out, const ReportRequest& request, const FlashImageVersion& image,
                              std::span<const RztoolInputDevice> decisions);
