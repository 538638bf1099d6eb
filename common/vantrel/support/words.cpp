#include "vantrel/support/words.h"

#include <algorithm>

namespace {

// Not std::isalnum, whose answer depends on the locale that the host program has chosen.
bool isLetterOrDigit(char character)
{
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

bool holdsLettersDigitsOr(std::string_view text, std::string_view others)
{
    return std::ranges::all_of(text, [others](char character) {
        return isLetterOrDigit(character) || others.find(character) != std::string_view::npos;
    });
}

bool holdsADigit(std::string_view text)
{
    return text.find_first_of(kDigits) != std::string_view::npos;
}

} // namespace

bool nutils_is_decimal_string(std::string_view text)
{
    return consistsOf(text, "0123456789 \t\r\n") && holdsADigit(text);
}

bool nutils_is_decimal_list_string(std::string_view text)
{
    return consistsOf(text, "0123456789, \t\r\n") && holdsADigit(text);
}

bool fitsNumber(std::string_view text)
{
    return toNumber(text) == toWideNumber(text);
}

bool nutils_is_blank_string(std::string_view text)
{
    return text.empty() || consistsOf(text, " \r\n");
}

bool nutils_is_valid_name_string(std::string_view text)
{
    // White space other than the blank would end or break the line where the name is listed.
    return holdsLettersDigitsOr(text, "-_ ");
}

Status nutils_check_name_chars(std::string_view text)
{
    const std::string_view name = trim(text);
    const bool valid = !name.empty() && holdsLettersDigitsOr(name, "-") && name.front() != '-' && name.back() != '-';
    return valid ? CLI_ERR_NONE : kFailed;
}
