// Writing the edited settings of a port to its adapter, in the order that the adapter needs.
#pragma once

#include "core/status.h"

// Writes what differs from the adapter's state, or everything when the user asks for that, activates it and reports
// the outcome. kFailed when a write or the activation failed; a setting that was not written is tried again next time.
Status conf_savePortConfiguration_by_instance(int instance);

// For the current port, with the pause.
Status conf_savePortConfiguration();

void conf_sleep_secs(int seconds);
