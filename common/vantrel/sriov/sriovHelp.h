// The help of the SR-IOV commands.
#pragma once

#include "core/status.h"

void nicsriov_display_help();

// Straight to standard output, whatever the output routing.
Status nicsriov_display_help_v2();
