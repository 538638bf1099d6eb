// IPv4 addresses from dotted texts and host names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace os {

using Ipv4Address = std::array<std::uint8_t, 4>;

// Takes every notation that the socket library takes. That excludes 255.255.255.255, which is its failure value.
std::optional<Ipv4Address> parseDottedAddress(const std::string& text);

struct HostLookup {
    enum class Outcome { Found, Unknown, NotIpv4 };

    Outcome outcome = Outcome::Unknown;
    Ipv4Address address{}; // the host's first
};

HostLookup lookUpHost(const std::string& name);

} // namespace os
