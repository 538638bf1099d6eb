/*
 * The public interface of vrel, the management library for converged network adapters.
 *
 * A host calls vrel_Initialize, then vrel_ReLoadAdapters, then any of the other functions, and ends with vrel_Cleanup.
 * The library takes no locks: call it from one thread at a time.
 *
 * Unless its comment says otherwise, a function
 *   - answers with a status of vrel/status.h, 0 for success;
 *   - answers VREL_STATUS_INVALID_CALL_PARAMETER for a null pointer;
 *   - takes an `instance` as the 0-based number of a port, which users see plus 1, and answers CLI_ERR_CLI_NO_PORT
 *     when there is no such port;
 *   - hands out texts in a buffer of its own, which its next call overwrites.
 */
#ifndef VREL_H
#define VREL_H

#include "vrel/diagnostics.h"
#include "vrel/drivers.h"
#include "vrel/flash.h"
#include "vrel/frame.h"
#include "vrel/information.h"
#include "vrel/npar.h"
#include "vrel/ports.h"
#include "vrel/queries.h"
#include "vrel/records.h"
#include "vrel/settings.h"
#include "vrel/sriov.h"
#include "vrel/status.h"
#include "vrel/switches.h"
#include "vrel/teaming.h"

#endif
