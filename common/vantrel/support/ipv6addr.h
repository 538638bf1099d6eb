// IPv6 addresses to text and back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct Ipv6ParseResult {
    std::uint32_t code = 0; // 0 for a valid text, else the rule that it breaks
    std::string message;
    std::array<std::uint8_t, 16> address{};

    bool valid() const { return code == 0; }
};

// Lower case, with "::" for the leftmost longest run of zero groups, even a run of one.
std::string cfi_ipv6_to_str(std::span<const std::uint8_t, 16> address);

// A dotted IPv4 tail fills the last 32 bits. A prefix length after "/" is allowed and dropped.
Ipv6ParseResult cfi_parse_ipv6_str(std::string_view text);
