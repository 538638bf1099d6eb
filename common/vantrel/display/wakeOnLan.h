// The Wake-on-LAN filters of a port.
#pragma once

#include "core/status.h"

Status dsp_dispaly_WakeOnLAN_by_instance(int instance);
