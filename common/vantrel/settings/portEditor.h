// Editing rows of the port parameter table at a prompt, and the guided editor of a port's settings.
#pragma once

#include "vantrel/settings/portParams.h"

// Prompts with "<name> <hint>[<current value>]: " and puts an accepted answer into the target. An empty answer keeps
// the value and gives 0; the row then holds the text that was shown. Up to three attempts; the status of the last.
Status conf_read_port_param_retry(ParamTarget target, PortParamId id, std::string_view hint);

// The same while the user may be asked. Otherwise it touches neither the row nor the target, and gives 0.
Status conf_edit_port_param_retry(ParamTarget target, PortParamId id, std::string_view hint);

// Offers every setting that the port can change. The answers stay in its record until they are saved.
Status conf_configuredPortSettings_implementation(int instance);
