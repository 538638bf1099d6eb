// Lists of numbers as users type them: ports, team members, VLAN ids and device ids.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

using IntTokenList = std::vector<std::int32_t>;

constexpr std::string_view kListDelimiters = ";, \t\n\r";
constexpr std::int32_t kHighestVlanId = 4094;

// A word that does not start with a number counts as 0. A text of more than 255 characters gives an empty list.
IntTokenList nutils_intlist_parse(std::string_view text, std::string_view delimiters = kListDelimiters);

// The same for hexadecimal words between white space, of which the low 16 bits are kept.
IntTokenList nutils_intlist_parse_hex(std::string_view text);

// Both are false for an empty list and for one that holds a value twice.
bool nutils_intlist_unique_in_range(std::span<const std::int32_t> values, std::int32_t lowest, std::int32_t highest);
bool nutils_intlist_is_valid_vlan_ids(std::span<const std::int32_t> values);

// Two decimal numbers with a comma and nothing else between them.
std::optional<std::pair<std::uint32_t, std::uint32_t>> nutils_parse_number_pair(std::string_view text);
