#include "vantrel/support/textLines.h"

std::vector<std::string> linesWithoutReturns(std::string_view text, std::size_t maxLength)
{
    std::vector<std::string> lines;
    for (const char character : text) {
        if (character == '\r')
            continue;
        if (lines.empty() || lines.back().ends_with('\n') || lines.back().size() == maxLength)
            lines.emplace_back();
        lines.back() += character;
    }
    return lines;
}
