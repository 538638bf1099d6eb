// The frame around the adapter library: loading it with its feature masks, its log, its version and its status texts.
//
// The wrappers of its other functions are in the cna*.h headers, one per subject. Unless it says otherwise, a wrapper
// traces its entry, makes one call, logs a failure and answers the status as cliret_PMXErr2CLIErr maps it. An output
// that it takes by reference is cleared before the call. One that changes the host is for administrators only.
#pragma once

#include "core/appTrace.h"
#include "framework/libraryStatus.h"
#include "framework/upcalls.h"
#include "netpmxapi/netpmxapi.h"
#include "vantrel/adapter/libraryMemory.h"

#include <optional>
#include <string>

// Forgets that the library is loaded, so that the next load applies the masks again.
void cnainterface_init();

// Does nothing when the library is loaded. A failed load is only logged, and is tried again by the next wrapper that
// loads on demand. Every attempt resets the trace state and computes the program's own mask.
Status cnainterface_loadLibrary();
Status cnainterface_freeLibrary();

// These three load the library on demand. The version is empty when it cannot be read.
LibraryStatus cnainterface_getnetPMXAPIVersion(std::string& version);
Status cnainterface_setEventLogFilter(std::uint32_t level);
Status cnainterface_setEventLogFile(const std::string& path);

// The library's own text of one of its statuses; empty when it has none.
std::string cnainterface_getNETPMXAPIErrorDescription(Status libraryStatus);

// Traces a failed call with the library's text.
void cnainterface_LOG_WITH_FN(Status libraryStatus, Caller caller = {});
