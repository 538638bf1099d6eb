/*
 * Looks up the port, gives up when it or the current port is absent, and then judges by the FCoE
 * driver flag in the port's own record.
 */
#include "vantrel/display/availability.h"

#include "vantrel/adapter/nicAdapter.h"

bool statistics_are_available(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port || !hasCurrentPort())
        return false;

    if (port->record.port.FCoEDriverUnavailable != 0) {
        print("\n");
        printWarning(
            "Statistics data and DCBX Information is unavailable for this port because FCoE driver is either unavailable or disabled.\n");
        print("\n");
        return false;
    }
    trace("Statistics are available.\n");
    return true;
}
