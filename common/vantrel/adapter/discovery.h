// Builds the port model from the adapter library, and keeps it current.
#pragma once

#include "core/status.h"
#include "vantrel/adapter/appCNAInterface.h"

// The port model is being built right now.
inline bool reload_in_progress = false;

// Port 0 becomes the current one. An adapter or port that cannot be read is reported and left out, and is no failure.
Status nicadapter_loadAdapters();

// Also frees the adapter library, which the next call that needs it loads again.
Status nicadapter_unloadAdapters();

Status nicadapter_reloadAdapters();

// A reload that tells the user, and keeps the current port when it is still there.
Status nicadapter_refreshAdapters();
Status nicadapter_refreshInteractive();

// Reads the host's interfaces again, and gives each port a fresh copy of its own.
Status nicadapter_reloadInterfaces();

// The host's interfaces.
Status nicadapter_readInterfaces(LibraryList<InterfaceRecord>& interfaces, bool refresh);
