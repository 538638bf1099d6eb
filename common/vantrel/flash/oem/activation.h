// Activating what was flashed, by resetting cards. A card that has no reset is pointed out, and is no failure.
#pragma once

#include "core/status.h"

#include <string>

// The serial number compares in any letter case.
Status rztool_main_activate_one_adapter(const std::string& serial);

Status rztool_main_activate_all_adapters();
