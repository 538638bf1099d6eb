// A small reader of INF files: sections, keys, quoted fields, comments, continued lines and the [Strings] table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// What addedServices (os/driverStore.h) answers for a file with this text.
std::optional<std::vector<std::string>> addedServicesInText(std::string_view text, std::string_view infClass);

} // namespace os
