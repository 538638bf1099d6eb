// What is known of NIC partitioning (NPAR), which takes precedence over SR-IOV on a physical port.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// Replaces the cache, which does not follow the adapters between two builds.
Status nicsriov_BuildAdapterNPARInformation();

// Whether the physical port behind this port is partitioned.
bool nicsriov_isNPAREnabledOnAdapter_IMPLEMENTATION(const Port& port);
