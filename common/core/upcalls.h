// The one call that the core makes into the layers above it.
#pragma once

#include "core/status.h"

#include <string>

// vantrel/support/appReturn.h
std::string cliret_getDescription(Status status);
