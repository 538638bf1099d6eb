// What the update tool modes ask the adapter library about a port.
#pragma once

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/addressText.h"

// Nothing when the query fails; `status` gets its status.
std::optional<IfResources> readPciLocation(const Port& port, LibraryStatus& status);
std::optional<IfResources> readPciLocation(const Port& port);

// The port's interface as it is now, not as the port model has it. Nothing when the query fails.
std::optional<InterfaceRecord> interfaceOf(const Port& port);
