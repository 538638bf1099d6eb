// Echo requests that the adapter itself sends from a port.
#pragma once

#include "core/status.h"

// Asks for the target and the parameters, or takes them from PortParam while the user may not be asked. The instance
// may be kCurrentInstance. A test that ran answers 0, also when no reply came; one whose state could not be read, or
// that could not be registered for or started, answers the status of that call.
Status ping_pingIPv4_by_instance(int instance);
