#include "os/network.h"

#include <bit>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>

namespace os {

std::optional<Ipv4Address> parseDottedAddress(const std::string& text)
{
    const in_addr_t address = inet_addr(text.c_str());
    if (address == INADDR_NONE)
        return std::nullopt;
    return std::bit_cast<Ipv4Address>(address);
}

HostLookup lookUpHost(const std::string& name)
{
    const hostent* host = gethostbyname(name.c_str());
    if (host == nullptr)
        return {.outcome = HostLookup::Outcome::Unknown};
    if (host->h_addrtype != AF_INET || host->h_addr_list[0] == nullptr)
        return {.outcome = HostLookup::Outcome::NotIpv4};

    HostLookup lookup{.outcome = HostLookup::Outcome::Found};
    std::memcpy(lookup.address.data(), host->h_addr_list[0], lookup.address.size());
    return lookup;
}

} // namespace os
