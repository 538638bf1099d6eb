// Names a Windows release from the facts that it reports.
#pragma once

#include "os/host.h"

#include <optional>
#include <string>
#include <string_view>

// Such as "Microsoft Windows Server 2008 R2 Standard 64-bit  x64"; nothing for a system that has no name here.
std::optional<std::string> windowsName(const os::WindowsFacts& windows, os::Architecture architecture);

// Such as "Service Pack 1 (Build 7601)"; nothing for Win32s and above version 6.2.
std::optional<std::string> windowsVersionText(const os::WindowsFacts& windows);

// The word that ends a name, with its leading blanks; nothing for an unknown architecture.
std::optional<std::string_view> architectureSuffix(os::Architecture architecture);

// NT 4 or later: a system whose name carries an edition and the native architecture.
bool isModernWindows(const os::WindowsFacts& windows);
