/* The C interface of netPMXAPI, the adapter-management library. Records have a fixed binary layout; a field named
 * reservedN starts at byte N of its record and is carried unchanged. */
#ifndef NETPMXAPI_NETPMXAPI_H
#define NETPMXAPI_NETPMXAPI_H

#include "netpmxapi/adapters.h"
#include "netpmxapi/base.h"
#include "netpmxapi/dcbx.h"
#include "netpmxapi/deviceIds.h"
#include "netpmxapi/diagnostics.h"
#include "netpmxapi/drivers.h"
#include "netpmxapi/flash.h"
#include "netpmxapi/interfaces.h"
#include "netpmxapi/library.h"
#include "netpmxapi/npar.h"
#include "netpmxapi/parameters.h"
#include "netpmxapi/sriov.h"
#include "netpmxapi/statistics.h"
#include "netpmxapi/teaming.h"

#endif
