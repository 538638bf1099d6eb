// The menu actions on the current port's statistics. Each covers both Ethernet records and ends with the pause.
#pragma once

#include "core/status.h"

Status stats_DISPLAY_Ethernet();
Status stats_RESET_Ethernet();

// Works also while the statistics are unavailable.
Status stats_UNDO_RESET_Ethernet();
