// The light by which a port is found in the rack.
//
// The instance may be kCurrentInstance. One that does not exist answers 113 without a message.
#pragma once

#include "core/status.h"

// `silent` sends the lines to the trace instead of the user. The status is that of the query, whatever state it
// reports.
Status portDiag_displayPortBeaconStatus_with_silent_option_implementation(int instance, bool silent);

Status portDiag_setPortBeaconStatus_implementation(int instance, bool on);
