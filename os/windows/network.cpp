#include "os/network.h"

#include <bit>
#include <cstring>

#include <winsock2.h>

namespace os {
namespace {

// Name look-ups fail until Windows sockets are started, and the host program need not have done that.
class SocketSession {
public:
    SocketSession()
    {
        WSADATA details{};
        started_ = WSAStartup(MAKEWORD(2, 2), &details) == 0;
    }

    ~SocketSession()
    {
        if (started_)
            WSACleanup();
    }

    SocketSession(const SocketSession&) = delete;
    SocketSession& operator=(const SocketSession&) = delete;

private:
    bool started_;
};

} // namespace

std::optional<Ipv4Address> parseDottedAddress(const std::string& text)
{
    const unsigned long address = inet_addr(text.c_str());
    if (address == INADDR_NONE)
        return std::nullopt;
    return std::bit_cast<Ipv4Address>(address);
}

HostLookup lookUpHost(const std::string& name)
{
    const SocketSession session;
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
