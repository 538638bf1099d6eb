// The menu action on the current port's firmware dump. That of the flash update is in flash/imageUpdate.h.
#pragma once

#include "core/status.h"

Status PORTDIAG_FWMiniDump();
