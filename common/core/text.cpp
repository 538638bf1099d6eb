#include "core/text.h"

#include <algorithm>
#include <limits>

namespace {

char upperCase(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string_view withoutLeading(std::string_view text, std::string_view characters)
{
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

} // namespace

void copyText(std::span<char> field, std::string_view text)
{
    if (field.empty())
        return;
    const std::size_t length = std::min(text.size(), field.size() - 1);
    std::string_view::traits_type::move(field.data(), text.data(), length);
    std::ranges::fill(field.subspan(length), '\0');
}

std::string_view cfgn_trim_left(std::string_view text)
{
    return withoutLeading(text, kBlanks);
}

std::string_view cfgn_trim_right(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view trim(std::string_view text)
{
    return cfgn_trim_right(cfgn_trim_left(text));
}

std::string toUpper(std::string_view text)
{
    std::string upper{text};
    std::ranges::transform(upper, upper.begin(), upperCase);
    return upper;
}

bool equalsIgnoreCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, upperCase, upperCase);
}

std::vector<std::string_view> splitTokens(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string_view> tokens;
    while (!(text = withoutLeading(text, delimiters)).empty()) {
        tokens.push_back(text.substr(0, text.find_first_of(delimiters)));
        text.remove_prefix(tokens.back().size());
    }
    return tokens;
}

std::vector<std::string_view> splitFields(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> splitLines(std::string_view text, std::size_t longest)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, longest);
        const std::size_t end = piece.find('\n');
        const std::string_view line = end == std::string_view::npos ? piece : piece.substr(0, end + 1);
        text.remove_prefix(line.size());
        lines.push_back(textOf(line));
    }
    return lines;
}

std::int64_t toWideNumber(std::string_view text)
{
    using Limits = std::numeric_limits<std::int64_t>;

    text = withoutLeading(text, " \t\r\n\v\f");
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::int64_t value = 0;
    for (const char character : text.substr(0, text.find_first_not_of(kDigits))) {
        const int digit = character - '0';
        if (value > (Limits::max() - digit) / 10)
            return negative ? Limits::min() : Limits::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::int32_t toNumber(std::string_view text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(toWideNumber(text), Limits::min(), Limits::max()));
}
