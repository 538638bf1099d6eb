#include "vantrel/support/textLines.h"

#include "core/text.h"

std::vector<std::string> textLinesOf(std::string_view text, std::size_t maxLength)
{
    std::string plain{text};
    std::erase(plain, '\r');
    const std::vector<std::string_view> lines = splitLines(plain, maxLength);
    return {lines.begin(), lines.end()};
}
