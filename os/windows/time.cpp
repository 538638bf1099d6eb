#include "os/time.h"

#include <algorithm>

#include <windows.h>

namespace os {

void sleep(std::chrono::milliseconds duration)
{
    Sleep(static_cast<DWORD>(std::clamp<std::chrono::milliseconds::rep>(duration.count(), 0, INFINITE - 1)));
}

} // namespace os
