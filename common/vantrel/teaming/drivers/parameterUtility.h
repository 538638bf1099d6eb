// Keeps the installed copy of the driver-parameter utility, mvnic.exe, as new as the packaged one.
#pragma once

#include "core/status.h"

// Fails when either copy is missing, and when the newer one cannot be put in place.
Status vtdriver_update_mvnic_if_newer();
