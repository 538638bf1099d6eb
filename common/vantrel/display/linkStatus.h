// A port's physical link, and the values that its transceiver measures. None of these displays pauses.
#pragma once

#include "core/status.h"

Status dsp_dispaly_physical_link_status_by_instance(int instance);
Status dsp_display_physical_link_status_for_all_ports();

// Prints nothing when the values cannot be read, and answers why.
Status dsp_display_transceiver_DMI_data_by_instance(int instance);

// Many ports have no optics: this form says so and answers 0 for them. Values that could not be read for another reason
// are named with the failure, which it answers.
Status dsp_dispaly_Transceiver_DMI_Data_by_instance(int instance, bool withBanner);
