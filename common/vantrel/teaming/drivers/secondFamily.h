// Installing, updating and removing the "IM" VLAN/teaming driver, for all adapters at once.
#pragma once

#include "core/status.h"

// The menu actions. Declining is no failure, and neither is stopping for a reboot. Both may reload the port model.
Status vtdriver_IM_InstallUpdateVTDriverAllAdaptersInteractive();
Status vtdriver_IM_UninstallVTDriverAllAdaptersInteractive();
