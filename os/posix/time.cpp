#include "os/time.h"

#include "os/posix/environment.h"

#include <charconv>
#include <thread>

namespace os {

void sleep(std::chrono::milliseconds duration)
{
    const std::string setting = environmentValue("VANTREL_TIME_SCALE");
    double scale = 1; // stays when the setting is no number
    std::from_chars(setting.data(), setting.data() + setting.size(), scale);
    if (scale > 0)
        std::this_thread::sleep_for(duration * scale);
}

} // namespace os
