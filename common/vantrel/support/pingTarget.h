// The address of a host that is to be pinged.
#pragma once

#include "core/status.h"
#include "netpmxapi/base.h"

#include <string>

// Takes a dotted address as it is. A host name is looked up, and the user is told the outcome. kFailed leaves the
// address as it was.
Status ping_resolve_IPv4(const std::string& host, IpAddress& address);
