// The folder "wip" of the installation directory, into which a driver package that comes as a ZIP archive is unpacked.
#pragma once

#include "core/status.h"

#include <string>

std::string vtdriver_get_wip_dir();

// Unpacks flat: only the base names of the entries count, so nothing lands outside the folder. A failure is reported.
Status vtdriver_unzip_to_wip(const std::string& archivePath);

// Empties and removes the folder. A missing one is no failure.
Status cleanWipDir();
