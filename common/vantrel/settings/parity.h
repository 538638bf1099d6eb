// The parity checks of an adapter's data memory and instruction memory.
#pragma once

#include "core/status.h"

// Both checks are always written together: one that is not asked for is switched off.
struct ParityRequest {
    int port_index = 0; // the instance
    bool data_parity = false;
    bool instruction_parity = false;
    bool reset_card = false;
};

// A reset that is asked for but not possible is reported, and is no failure.
Status parity_set_parity(const ParityRequest& request);

// A port without parity control says so, and is no failure.
Status parity_display_info_by_instance(int instance);
