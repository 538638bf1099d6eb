// Texts and addresses between the state document and the library's records.
#pragma once

#include "netpmxapi/base.h"
#include "sim/model/node.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace sim {

// printf for numbers.
template <typename... Numbers>
std::string formatNumbers(const char* format, Numbers... numbers)
{
    static_assert((std::is_arithmetic_v<Numbers> && ...));
    char text[128];
    std::snprintf(text, sizeof text, format, numbers...);
    return text;
}

// Fills a record's field, cutting what does not fit.
template <size_t Size>
void setText(char (&field)[Size], std::string_view text)
{
    std::fill(field + text.copy(field, Size - 1), field + Size, '\0');
}

template <size_t Size>
std::string textOf(const char (&field)[Size])
{
    return {field, std::find(field, field + Size, '\0')};
}

// Fills a caller's buffer, or answers CNA_STATUS_BUFFER_TOO_SMALL.
CNA_STATUS copyText(char* buffer, uint32_t size, std::string_view text);

// The form is 02:4d:56:01:00:01.
std::string macText(const CNA_MACADDR& address);
std::optional<CNA_MACADDR> parseMac(const std::string& text);
CNA_MACADDR getMac(const Node& node, std::string_view key, const CNA_MACADDR& fallback);
bool sameMac(const CNA_MACADDR& a, const CNA_MACADDR& b);

// IPv4 or IPv6; the empty text is the absent address.
std::optional<IpAddress> parseIpAddress(const std::string& text);

} // namespace sim
