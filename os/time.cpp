#include "os/time.h"

#include <array>

namespace os {

std::string localTimeText(const char* strftimeFormat, std::time_t moment)
{
    const std::tm* local = std::localtime(&moment);
    if (local == nullptr)
        return {};
    std::array<char, 256> text{};
    return {text.data(), std::strftime(text.data(), text.size(), strftimeFormat, local)};
}

} // namespace os
