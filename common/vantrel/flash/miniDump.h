// Saving the firmware's mini-dump of its state to a file.
#pragma once

#include "core/status.h"

#include <optional>
#include <string>

// Takes the dump from the first port of the instance's adapter that delivers one; `force` has the firmware make a new
// one. In interactive mode the user is asked for the file and for `force`. Takes kCurrentInstance too.
Status image_get_fw_minidump_impl_v2(const std::optional<std::string>& path, int instance, bool force);
