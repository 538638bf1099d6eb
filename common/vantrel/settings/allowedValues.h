// The values that a port's adapter allows for a setting: testing one, and listing them.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/settings/portParams.h"

// 0 for a value among those that the port allows. 100 otherwise, also for a setting of which the adapter keeps no
// list. Where the port's support masks or the list cannot be read, the failure of that read: it is no verdict on the
// value.
LibraryStatus conf_check_allowed_value(int instance, PortParamId id, std::string_view text);

// What may be typed for a setting: the adapter's values in parentheses where it has a say, and nothing when they cannot
// be read; otherwise the fixed hint of the setting's kind.
std::string conf_get_allowed_values_hint(int instance, PortParamId id);

// The same, and the status of a read that failed: of the support masks or of the adapter's values. The hint is then
// empty for a setting whose values come from the adapter.
LibraryStatus conf_read_allowed_values_hint(int instance, PortParamId id, std::string& hint);

// Says that the values that may be typed for a parameter could not be read, with the library's text of the failure.
void printUnreadAllowedValues(std::string_view name, const LibraryStatus& status);

// An unknown or unsupported name is reported and is no failure.
Status disp_allowedPortConfigurationValues(int instance, std::string_view name);

// Every parameter that the one port supports.
Status disp_allowedConfigurationValuesForAllPorts(int instance);

Status conf_display_param_ranges(int instance);
