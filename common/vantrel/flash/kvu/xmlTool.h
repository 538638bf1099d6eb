// The KVU tool mode, through which an outside update manager takes inventory of the firmware and updates it.
#pragma once

#include "framework/parseArgs.h"

// Clears the mode's state, the package version included, and reads the installation directory's device table.
// `tellTrouble` says why a table that is there was refused.
void xmltool_load_config_file(bool tellTrouble);

// The version of the table's first entry, until the host stores another. The field never moves.
std::span<char> xmltool_package_version();

// Starts afresh, and takes the "key=value" words. No word at all asks for the program's version.
Status xmltool_analyze_user_input(Words words);

// Whether the words ask for an update, in which the last "mode=" word decides.
bool xmltool_changesHost(Words words);

// Does what the words asked for. CLI_ERR_CLI_INVFILE, before anything is flashed, when the output file does not open.
Status xmltool_process();
