// Installing, updating and removing the VLAN/teaming driver of the Brannot adapters, for all adapters at once.
#pragma once

#include "core/status.h"

// The menu actions. Declining is no failure.
Status vtdriver_InstallUpdateVTDriverAllAdaptersInteractive();
Status vtdriver_UninstallVTDriverAllAdaptersInteractive();
