// The variables through which a POSIX host says what kind of Windows host it stands in for. They are read on each use.
#pragma once

#include <cstdlib>
#include <string>

namespace os {

// An empty variable counts as not set.
inline std::string environmentValue(const char* name, const char* fallback = "")
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

} // namespace os
