#include "os/time.h"

#include <array>
#include <ctime>

namespace os {

std::string localTimeText(const char* strftimeFormat)
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr)
        return {};
    std::array<char, 256> text{};
    return {text.data(), std::strftime(text.data(), text.size(), strftimeFormat, local)};
}

} // namespace os
