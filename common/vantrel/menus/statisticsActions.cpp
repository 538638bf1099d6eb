/*
 * Shows the Ethernet counters of the current port, resets them or takes the reset back, then
 * pauses. Display and reset depend on the statistics being available, while the undo needs just a
 * current port. The display goes through forEthernetTypes, which calls back here with a record
 * type; the reset and its undo are one call for the port.
 */
#include "vantrel/menus/statisticsActions.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/display/availability.h"
#include "vantrel/display/statistics.h"

namespace {

// The NIC counters follow the others under the same heading.
Status stats_DISPLAY_implementation(StatsType type)
{
    // The heading hangs on the XGMAC record, so that record has to be shown first for the heading
    // to stand above both.
    if (type == StatsType::XGMAC)
        print("\nEthernet Port Statistics:\n\n");
    return stats_display_port_statistics_via_external_file(pglob.currentInstance, type);
}

// The action is passed in as a function and reaches forEthernetTypes only after the availability
// test.
Status whenAvailable(Status (*action)(StatsType))
{
    return statistics_are_available(kCurrentInstance) ? forEthernetTypes(action) : CLI_ERR_CLI_STATS_UNAVAILABLE;
}

} // namespace

Status stats_DISPLAY_Ethernet()
{
    return pauseAfterOutput(whenAvailable(stats_DISPLAY_implementation));
}

Status stats_RESET_Ethernet()
{
    if (!statistics_are_available(kCurrentInstance))
        return pauseAfterOutput(CLI_ERR_CLI_STATS_UNAVAILABLE);
    // The two records are reset together, so a failure leaves both as they were.
    const Status status = stats_reset_port_statistics_for_port_via_external_file(pglob.currentInstance);
    // One status stands for both records, so a failure prints both messages.
    if (status != CLI_ERR_NONE) {
        printError("Unable to reset ethernet statistics for the current port.\n");
        printError("Unable to reset statistics for the current port.\n");
    } else {
        print("Ethernet Statistics for the current port are reset\n");
    }
    return pauseAfterOutput(status);
}

Status stats_UNDO_RESET_Ethernet()
{
    if (!hasCurrentPort())
        return reportNoPorts();
    const Status status = stats_undo_reset_port_statistics_for_port_via_external_file(pglob.currentInstance);
    if (status == CLI_ERR_NONE)
        print("Statistics for the current port reset - UNDONE\n");
    return pauseAfterOutput(status);
}
