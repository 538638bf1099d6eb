#include "os/console.h"

#include <cstdio>

#include <unistd.h>

namespace os {
namespace {

void sendToTerminal(const std::string& sequence)
{
    if (isatty(STDOUT_FILENO) == 0)
        return;
    std::fputs(sequence.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

void clearScreen()
{
    sendToTerminal("\033[H\033[2J");
}

void setConsoleTitle(const std::string& title)
{
    sendToTerminal("\033]0;" + title + '\a');
}

} // namespace os
