// Everything that is known about a port, or about the whole host, in one run.
#pragma once

#include "core/status.h"

// A section that fails says so itself and the display goes on; it answers the status of the first section that failed.
Status dsp_dispaly_Z_by_instance(int instance);

// Ends with the teams and VLANs, and answers kFailed when those cannot be shown.
Status dsp_display_Z_for_all_ports();

Status dsp_display_VLAN_Teaming_info();
