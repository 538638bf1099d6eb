#include "vantrel/diagnostics/beacon.h"

#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/adapter/nicAdapter.h"

namespace {

std::string_view stateText(bool on)
{
    return on ? "Enabled" : "Disabled";
}

} // namespace

Status portDiag_displayPortBeaconStatus_with_silent_option_implementation(int instance, bool silent)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;

    const TraceLevel level = silent ? TraceLevel::Debug : TraceLevel::User;
    std::uint32_t state = 0;
    const LibraryStatus status = cnainterface_getBeaconStatus(port->handle(), state);
    if (status == CLI_ERR_NONE && (state == CNA_BEACON_ON || state == CNA_BEACON_OFF)) {
        printAt(level, "Beacon status: %s\n", stateText(state == CNA_BEACON_ON));
        return CLI_ERR_NONE;
    }

    const std::string reason = status.reason();
    printAt(level, "Failed to get Beacon status (%s)\n", reason);
    trace("Unable to display Beacon Status; rc=%lld (%s)\n", static_cast<Status>(status), reason);
    return status;
}

Status portDiag_setPortBeaconStatus_implementation(int instance, bool on)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;

    const LibraryStatus status = cnainterface_setBeaconStatus(port->handle(), on);
    if (status == CLI_ERR_NONE)
        print("Successfully set Beacon to: %s\n", stateText(on));
    else
        print("Failed to set Beacon to: %s (%s)\n", stateText(on), status.reason());
    return status;
}
