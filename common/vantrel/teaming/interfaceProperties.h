// The advanced properties of the interfaces of ports, teams and VLANs. All but the listing work on the interface that
// is loaded into the working record, and take a property by its row of PortParam.
#pragma once

#include "vantrel/settings/portParams.h"

#include <optional>

// Goes on after an interface whose properties cannot be read, and then answers kFailed.
Status conf_ifp_display_all_interfaces();

// Without a property list: nothing, and the status of its read.
Status conf_ifp_display_configurable_properties();

// Prompts for each property. 100 without a list, and when one was refused three times; the library's status, before
// any question, when the name of an option cannot be read.
Status conf_ifp_edit_interface_properties();

// False also for a property that the interface lacks.
bool conf_ifp_is_valid_value(std::string_view text, PortParamId row);

// kFailed for a value that is not valid, which leaves the property as it is.
Status conf_ifp_put_value(std::string_view text, PortParamId row);

// For an enumeration, the description of the chosen option; nothing when it cannot be read.
std::optional<std::string> conf_ifp_get_value_text(PortParamId row);
