// Wake on LAN and PXE boot in the OEM update mode.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// The setting in words. Wake on LAN comes from the port model; PXE is asked for, and "Unknown" when that fails, which
// leaves the read's failure in `failure`.
std::string_view rztool_get_wol(const Port& port);
std::string_view rztool_get_pxe(const Port& port, LibraryStatus& failure);

// On every selected port; 103 when there is none. A port that does not offer the setting is no failure.
Status rztool_set_wol_selected(bool enabled);
Status rztool_set_pxe_selected(bool enabled);
