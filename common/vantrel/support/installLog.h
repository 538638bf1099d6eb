// The driver installation log in the installation directory.
#pragma once

#include <string>
#include <string_view>

std::string installLogPath();

// A log that cannot be written never stops an installation, so neither of these reports a failure.
void appendToInstallLog(std::string_view text);
void log_install_date_time();
