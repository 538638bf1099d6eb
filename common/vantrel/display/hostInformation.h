// Displays about the host and the program itself.
#pragma once

#include "core/status.h"
#include "netpmxapi/interfaces.h"

#include <span>
#include <string_view>

Status MAIN_DisplayGeneralSystemInformation();
Status MAIN_DisplayProgramVersion();

// The folders in use and the table of the host's network interfaces.
Status nicadapter_viewInterfaces();

void traceInterfaceTable(std::span<const InterfaceRecord> interfaces);

// Five characters wide.
std::string_view interfaceStatusText(const InterfaceRecord& record);
