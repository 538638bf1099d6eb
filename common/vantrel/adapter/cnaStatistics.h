// The adapter library's counters and link state.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

// These three print the library's text for CLI_ERR_PMX_NOT_SUPPORTED on the console.
LibraryStatus cnainterface_getNICStatistics(CNA_PORT_HANDLE port, NICStatistics& statistics);
LibraryStatus cnainterface_getXGMACStatistics(CNA_PORT_HANDLE port, XGMACStatistics& statistics);
LibraryStatus cnainterface_getLinkProperties(CNA_PORT_HANDLE port, LinkProperties& properties);

// The library does not offer these counters: the two only trace, and callers show zeroes.
void cnainterface_getTCPIPCStatistics();
void cnainterface_getVirtualPortStatistics();
