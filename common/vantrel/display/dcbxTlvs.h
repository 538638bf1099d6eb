// The DCBx TLVs that a port exchanges with its switch, decoded and as bytes.
#pragma once

#include "core/status.h"

// kFailed for a port that does not hand them out.
Status dsp_dispaly_TLVs_Details_by_instance(int instance);
Status dsp_dispaly_TLVs_Raw_by_instance(int instance);

// Each port that `shown` takes, under its banner; the others show nothing. 187 when any port failed, or could not be
// read.
Status dsp_display_TLVs_Details_for_all_ports(bool (*shown)(int instance));
Status dsp_display_TLVs_Raw_for_all_ports(bool (*shown)(int instance));
