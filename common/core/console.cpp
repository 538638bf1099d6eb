#include "core/console.h"

#include <cstdio>

std::optional<std::string> readConsoleLine(std::size_t maxLength)
{
    std::fflush(stdout);
    int character = std::getchar();
    if (character == EOF)
        return std::nullopt;

    std::string line;
    for (; character != EOF && character != '\n'; character = std::getchar()) {
        if (character != '\r' && line.size() < maxLength)
            line += static_cast<char>(character);
    }
    return line;
}
