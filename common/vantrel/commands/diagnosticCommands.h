// The diagnostic commands, as the diagnostic tool runs them on its own behalf.
#pragma once

#include "core/status.h"

#include <string_view>

// Checks the two words of a loopback command that follow the port, and leaves them for its handler.
Status storeLoopbackWords(std::string_view numberOfTests, std::string_view onError);

// Runs the handler of the command with that switch, on the selected port.
Status runDiagnosticHandler(std::string_view key);
