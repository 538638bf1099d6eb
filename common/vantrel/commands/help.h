// The fixed texts that are printed on request: the usage help, the return codes and the internal platform codes.
#pragma once

#include "core/status.h"

#include <string_view>

Status cfi_printHelp();

// The help with a pause after every page.
Status cfi_printHelpInteractive();

// Inside a host program, which has a name of its own, the first mention of the program name is blanked.
Status cfi_printHelpLine(std::string_view line);

// The statuses of each command, then the table of all statuses.
Status cfi_printErrorInfo();

Status cfi_printInternalCode();
