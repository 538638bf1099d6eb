// The few calls that the loader makes into the layers above it, so that all tables describe the same hardware.
#pragma once

#include "core/status.h"

// Before a load: nothing that was known about teams and VLANs holds any more.
void teaming_onLoadStarted();

// Once the ports are known: builds the tables of teams and VLANs. Not 0 when the host's interfaces cannot be read,
// without which every team and VLAN would look absent.
Status teaming_onPortsLoaded();

// At the very end of a load.
void teaming_onLoadFinished();

// Releases the tables of teams and VLANs.
void teaming_onUnload();

// Before a refresh: marks those tables stale.
void teaming_markStale();
