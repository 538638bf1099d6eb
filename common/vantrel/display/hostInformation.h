// Displays about the host and the program itself.
#pragma once

#include "core/status.h"

Status MAIN_DisplayGeneralSystemInformation();
Status MAIN_DisplayProgramVersion();

// The folders in use and the table of the host's network interfaces.
Status nicadapter_viewInterfaces();
