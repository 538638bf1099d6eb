// The menu actions that keep teams and VLANs in a file of the user's choice. Each answers 183 when teaming is not
// available, and pauses.
#pragma once

#include "core/status.h"

Status vtdriver_SaveVTConfigurationInteractive();
Status vtdriver_SaveVTConfigurationInteractive_V2();

// Shows the file first.
Status vtdriver_RestoreVTConfigurationInteractive();

// Offers to remove the existing teams first.
Status vtdriver_RestoreVTConfigurationInteractive_V2();
