// What the update tool modes ask the adapter library about a port.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// Nothing when the query fails.
std::optional<IfResources> readPciLocation(const Port& port);

// All zero when the query fails.
inline IfResources pciLocationOf(const Port& port)
{
    return readPciLocation(port).value_or(IfResources{});
}

// The port's interface as it is now, not as the port model has it. Nothing when the query fails.
std::optional<InterfaceRecord> interfaceOf(const Port& port);
