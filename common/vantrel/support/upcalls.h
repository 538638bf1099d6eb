// The few calls that the support modules make into the layers above them.
#pragma once

#include "core/status.h"

#include <string>

// vantrel/adapter/appCNAInterface.h
std::string cnainterface_getNETPMXAPIErrorDescription(Status libraryStatus);
