// Showing what a saved-state file holds.
#pragma once

#include "core/status.h"

#include <string>

// Shows what could be read even of a faulty file, and answers the reader's status; 182 when there is no such file.
Status vtdriver_vtcfgview_implementation(const std::string& path);

// Reads the file into the module's storage. With `dump`, the teams and ports of a sound file are listed.
Status vtcfg_load_vtinfo_storage(const std::string& path, bool dump);

void vtcfg_free_vtinfo_storage();
