// What is known about the adapter that carries a port: its identity and versions, and its vital product data.
#pragma once

#include "core/status.h"

// Pauses afterwards. An adapter is shown once for each of its ports.
Status dsp_dispaly_CNA_by_instance(int instance);
Status dsp_display_CNA_for_all_ports();

// Prints nothing about a failure.
Status PORTFW_ShowVPD_by_instance(int instance);
