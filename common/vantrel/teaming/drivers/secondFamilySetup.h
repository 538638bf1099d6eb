// Running mvsetup.exe, which tells of errors and of the need for a reboot only in the install log.
#pragma once

#include "vantrel/teaming/drivers/driverFlow.h"

// Fails, saying so, when the packaged tool is missing.
Status requireSetupTool();

// Installs the packaged driver, waits for it to load and reads the log.
SetupResult installSecondFamily();

// Reloads the port model, which holds the driver open. The tool must be there.
SetupResult vtdriver_IM_uninstall_vtdriver();

// Shows the command that an install would run.
Status vtdriver_IM_test_install_new_vtdriver();
