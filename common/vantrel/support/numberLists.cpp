#include "vantrel/support/numberLists.h"

#include "core/core.h"
#include "core/text.h"

#include <set>

namespace {

constexpr std::size_t kLongestList = 255;

// An over-long text is refused whole: a cut inside a number would name another port or VLAN.
IntTokenList parseList(std::string_view text, std::string_view delimiters, std::int32_t (*convert)(std::string_view))
{
    if (text.size() > kLongestList)
        return {};
    IntTokenList values;
    for (const std::string_view token : splitTokens(text, delimiters))
        values.push_back(convert(token));
    return values;
}

std::int32_t toHexId(std::string_view token)
{
    return static_cast<std::uint16_t>(Core_HexToUint(token).value_or(0));
}

} // namespace

IntTokenList nutils_intlist_parse(std::string_view text, std::string_view delimiters)
{
    return parseList(text, delimiters, toNumber);
}

IntTokenList nutils_intlist_parse_hex(std::string_view text)
{
    return parseList(text, kBlanks, toHexId);
}

bool nutils_intlist_unique_in_range(std::span<const std::int32_t> values, std::int32_t lowest, std::int32_t highest)
{
    const std::set<std::int32_t> distinct{values.begin(), values.end()};
    return !distinct.empty() && distinct.size() == values.size() && *distinct.begin() >= lowest &&
           *distinct.rbegin() <= highest;
}

bool nutils_intlist_is_valid_vlan_ids(std::span<const std::int32_t> values)
{
    return nutils_intlist_unique_in_range(values, 0, kHighestVlanId);
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> nutils_parse_number_pair(std::string_view text)
{
    const std::vector<std::string_view> parts = splitFields(trim(text), ',');
    if (parts.size() != 2 || !consistsOf(parts[0], kDigits) || !consistsOf(parts[1], kDigits))
        return std::nullopt;
    return std::pair{static_cast<std::uint32_t>(toNumber(parts[0])), static_cast<std::uint32_t>(toNumber(parts[1]))};
}
