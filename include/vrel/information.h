/*
 * Showing a port's adapter, link, transceiver and counters. vrel/ports.h says what "Interactive" and "Formatted" mean.
 */
#ifndef VREL_INFORMATION_H
#define VREL_INFORMATION_H

#include "vrel/frame.h"

/* The model, addresses and versions of the adapter that carries the port. */
VREL_API VrelStatus vrel_CNAInformationInteractive(int32_t instance);
VREL_API VrelStatus vrel_GetAdapterInfoFormatted(int32_t instance, const OutputRecord* output);

/* That adapter's vital product data. */
VREL_API VrelStatus vrel_displayVPDInteractive(int32_t instance);

/* The state and speed of the link when the adapters were last loaded. */
VREL_API VrelStatus vrel_DisplayPhysicalLinkStatusInteractive(int32_t instance);

/* What the optics measure, with their thresholds. CLI_ERR_PMX_NOT_SUPPORTED for a port that has no such values. */
VREL_API VrelStatus vrel_DisplayTransceiverDMIDataInteractive(int32_t instance);

/*
 * The port's counters since their last reset. A reset leaves the adapter alone: it saves the counters in the
 * installation directory, for this user, and undoing it deletes them there.
 *
 * Each answers 1 when the counters cannot be read or a file cannot be written or deleted. The first two answer
 * CLI_ERR_CLI_STATS_UNAVAILABLE while the port's FCoE driver is missing or disabled.
 */
VREL_API VrelStatus vrel_DisplayEthernetPortStatisticsInteractive(int32_t instance);
VREL_API VrelStatus vrel_ResetEthernetStatisticsCountersInteractive(int32_t instance);
VREL_API VrelStatus vrel_UndoResetEthernetStatisticsCountersInteractive(int32_t instance);

#endif
