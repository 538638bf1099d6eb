// The settings of a port and of its adapter, under the names by which they are changed.
#pragma once

#include "core/status.h"

// The settings that the port reports.
Status dsp_displayConfiguredPortSettings(int instance);
Status dsp_displayConfiguredPortSettings_for_all_ports();

// The adapter's alias.
Status dsp_dispaly_CNA_Configuration_by_instance(int instance, bool withBanner);

// The port's three aliases, then its settings.
Status dsp_dispaly_CNA_Port_Configuration_by_instance(int instance, bool withBanner);
