#include "os/console.h"

#include <cstdio>

#include <windows.h>

namespace os {

void clearScreen()
{
    std::fflush(stdout);
    HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (GetConsoleScreenBufferInfo(console, &screen) == FALSE)
        return;

    const COORD home{0, 0};
    const auto cells = static_cast<DWORD>(screen.dwSize.X * screen.dwSize.Y);
    DWORD filled = 0;
    FillConsoleOutputCharacterA(console, ' ', cells, home, &filled);
    FillConsoleOutputAttribute(console, screen.wAttributes, cells, home, &filled);
    SetConsoleCursorPosition(console, home);
}

void setConsoleTitle(const std::string& title)
{
    SetConsoleTitleA(title.c_str());
}

} // namespace os
