// Running mvvt.exe, which works on the copy of a driver package in the installation directory.
#pragma once

#include "vantrel/support/versions.h"
#include "vantrel/teaming/drivers/driverFlow.h"

// Copies the package and runs its installer. Succeeds only when the host then has exactly the expected version and the
// install log tells of no error.
SetupResult vtdriver_install_new_vtdriver(const std::string& packageFolder, const DriverVersion& expected);

// Runs the installer that the last install left, and deletes the copy once the driver is gone. A failure is only
// traced: callers look at the driver's state.
// Not 0 when the installer could not run or the driver stayed.
Status vtdriver_uninstall_vtdriver();
