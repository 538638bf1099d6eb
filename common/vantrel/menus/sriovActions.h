// The menu action of SR-IOV.
#pragma once

#include "core/status.h"

// Configures the first virtual function of the current port.
Status PORT_SRIOVTest();
