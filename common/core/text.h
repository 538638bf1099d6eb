// Plain text helpers: the bounded access to fixed character arrays, trimming, splitting and numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view kBlanks = " \t\r\n";

// The text in a fixed array, which need not be terminated.
constexpr std::string_view textOf(std::span<const char> field)
{
    const std::string_view whole{field.data(), field.size()};
    return whole.substr(0, whole.find('\0'));
}

// Fills a fixed array with as much of the text as leaves room for a terminator, and zeroes the rest.
void copyText(std::span<char> field, std::string_view text);

constexpr std::string_view textOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// The first `length` characters at most.
inline std::string cutText(std::string_view text, std::size_t length)
{
    return std::string{text.substr(0, length)};
}

std::string_view cfgn_trim_left(std::string_view text);
std::string_view cfgn_trim_right(std::string_view text);
std::string_view trim(std::string_view text);

std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view left, std::string_view right);

// True for a text that is not empty and holds none but the given characters.
constexpr bool consistsOf(std::string_view text, std::string_view characters)
{
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

// A byte below the blank, or DEL: what could end a line or steer a terminal where the text is listed. The bytes of a
// multibyte character pass.
constexpr bool holdsControlCharacter(std::string_view text)
{
    for (const char character : text)
        if (const auto byte = static_cast<unsigned char>(character); byte < 0x20 || byte == 0x7f)
            return true;
    return false;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

// The pieces between any of the delimiters; empty pieces are dropped. They point into `text`.
std::vector<std::string_view> splitTokens(std::string_view text, std::string_view delimiters);

// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

// The lines with their line feeds, as a C reader with a fixed buffer sees them: one of more than `longest` characters
// counts as several, and each ends at a null character. They point into `text`.
std::vector<std::string_view> splitLines(std::string_view text, std::size_t longest);

// The decimal number at the start of a text, after white space and an optional sign; 0 when there is none.
// A number that does not fit becomes the largest or smallest value, so it never wraps into a valid one.
std::int32_t toNumber(std::string_view text);
std::int64_t toWideNumber(std::string_view text);
