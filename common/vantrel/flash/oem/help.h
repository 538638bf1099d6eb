// The version and the help texts of the OEM update mode. They go straight to standard output, however quiet the mode.
#pragma once

#include "core/status.h"

Status rztool_dispaly_version();

// That of "-netutils" when the mode was entered through it.
Status rztool_dispaly_help();

Status rztool_display_boardcfg_help();
