// Builds the port model from the adapter library, and keeps it current.
#pragma once

#include "core/status.h"
#include "vantrel/adapter/appCNAInterface.h"

// The port model is being built right now.
inline bool reload_in_progress = false;

// Port 0 becomes the current one; on the command line, the first that can be read. An adapter or port that cannot be
// read, and a count of adapters that cannot, are reported and kept as such in the port model, and are no failure of the
// load: whatever needs them fails.
Status nicadapter_loadAdapters();

// Also frees the adapter library, which the next call that needs it loads again.
Status nicadapter_unloadAdapters();

Status nicadapter_reloadAdapters();

// A reload that tells the user, and keeps the current port when it is still there. What the reload could not read back
// of the cards and ports that the load before it read is named, and fails the refresh as reportUnreadPorts does.
struct Refreshed {
    Status status = CLI_ERR_NONE;   // of the reload itself
    Status readBack = CLI_ERR_NONE; // the reload went through, but left unread what had been read
};
Refreshed nicadapter_refresh();

// The first failure of the two.
Status nicadapter_refreshAdapters();
Status nicadapter_refreshInteractive();

// Reads the host's interfaces again, and gives each port a fresh copy of its own.
Status nicadapter_reloadInterfaces();

// The host's interfaces.
Status nicadapter_readInterfaces(LibraryList<InterfaceRecord>& interfaces, bool refresh);
