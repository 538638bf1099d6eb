// A port's counters since their last reset. The adapter cannot clear them, so a reset saves them as a baseline that
// later displays subtract, and undoing it deletes the baseline.
#pragma once

#include "vantrel/display/statisticsTypes.h"

// For one port and one type; answers kFailed for what it cannot do, and tests the availability.
Status stats_display_port_statistics_via_external_file(int instance, StatsType type);

// Saves a port's two Ethernet records as their baselines, both or neither, so that they always stem from one moment.
// A record that the adapter does not offer gets none. Answers kFailed for what it cannot do.
Status stats_reset_port_statistics_for_port_via_external_file(int instance);

// A port's Ethernet statistics are two records. The second is attempted whatever became of the first.
template <typename Action>
Status forEthernetTypes(const Action& action)
{
    const Status mac = action(StatsType::XGMAC);
    return firstFailure(mac, action(StatsType::NIC));
}

// Deletes both Ethernet baselines, and prints an error when one of them stays. Having none is no failure.
Status stats_undo_reset_port_statistics_for_port_via_external_file(int instance);

// These answer CLI_ERR_CLI_STATS_UNAVAILABLE_GEN when anything failed, and act on both Ethernet types.
Status stats_display_port_statistics_via_external_file_for_all_ports();
Status stats_reset_port_statistics_via_external_file_for_all_ports();
Status stats_undo_reset_port_statistics_via_external_file_for_all_ports();
