// Which cards an image file can update.
#pragma once

#include "core/status.h"

#include <string>

// Shows the image's versions and the ids that it declares, then compares every port with them, selected or not.
Status rztool_display_supported_adapters(const std::string& file);
