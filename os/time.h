// Waiting and the wall clock.
#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace os {

void sleep(std::chrono::milliseconds duration);

// The local time in a format of strftime; empty when it is not available.
std::string localTimeText(const char* strftimeFormat, std::time_t moment = std::time(nullptr));

} // namespace os
