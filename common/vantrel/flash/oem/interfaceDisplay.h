// How the OEM update mode shows a port: the header that identifies it, and the longer information block.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// VendorID.DeviceID.SubVendorID.SubSystemID, by which the update manager knows a kind of card.
std::string rztool_get_device_id_value(const AdapterProperties& card);

// Not 0 when the port's interface or PCI location, or in the -netutils mode its PXE setting, could not be read; each
// is then shown as unknown, and the answer is the first failed read's status.
LibraryStatus rztool_display_header_info(const Port& port);

// The header of the selected port, when the selection is one port; answers as the header does.
Status rztool_printHeaderOfFoundPort();

// For each selected port: the header, and the header with the information block.
Status rztool_view_all_available_interfaces();
Status rztool_display_info_For_all_available_interfaces();
