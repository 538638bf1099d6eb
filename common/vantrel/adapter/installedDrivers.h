// Which of the maker's drivers the host has.
#pragma once

#include "core/status.h"
#include "netpmxapi/drivers.h"

#include <cstdint>

// `type` is one of CNA_DRIVER_*.
Status nicadapter_isMorvekDriverInstalled(std::uint32_t type, bool& found);

bool isNICWindows5xDriverInstalled();
