// What is known of NIC partitioning (NPAR), which takes precedence over SR-IOV on a physical port.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// Replaces the cache, which does not follow the adapters between two builds.
Status nicsriov_BuildAdapterNPARInformation();

// Whether the physical port behind this port is partitioned. Not 0 where the last build could not tell: the status of
// the read that failed, which the caller has to report.
LibraryStatus readNparState(const Port& port, bool& partitioned);

// True only where the port is known to be partitioned.
bool nicsriov_isNPAREnabledOnAdapter_IMPLEMENTATION(const Port& port);
