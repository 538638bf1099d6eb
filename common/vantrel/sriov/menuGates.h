// Which items, 1 to 9, the host's SR-IOV menu offers.
#pragma once

#include "core/status.h"

#include <cstdint>

bool nicsriov2_is_menu_phase2_enabled(std::uint32_t item);

// By what the port supports; nothing is offered when that is unknown.
bool nicsriov2_is_menu_phase2_enabled_v2(std::uint32_t item, int instance);

// Only checks that the port exists.
Status nicsriov2_ConfigureSRIOVInfoForTheAdapter_IMPLEMENTATION_PhaseII(int instance);
