#include "vantrel/support/pingTarget.h"

#include "core/appTrace.h"
#include "os/network.h"
#include "vantrel/support/addressText.h"

#include <algorithm>

namespace {

IpAddress toRecord(const os::Ipv4Address& bytes)
{
    IpAddress address{.kind = CNA_IP_V4};
    std::ranges::copy(bytes, address.bytes);
    return address;
}

} // namespace

Status ping_resolve_IPv4(const std::string& host, IpAddress& address)
{
    if (const std::optional<os::Ipv4Address> dotted = os::parseDottedAddress(host)) {
        address = toRecord(*dotted);
        return CLI_ERR_NONE;
    }

    const os::HostLookup lookup = os::lookUpHost(host);
    switch (lookup.outcome) {
    case os::HostLookup::Outcome::Found:
        address = toRecord(lookup.address);
        print("Got IP: %s for %s\n", nicadapter_IPaddToStr(address), host);
        return CLI_ERR_NONE;
    case os::HostLookup::Outcome::NotIpv4:
        printError("Unable to parse \"%s\" into an ipv4 addr\n", host);
        break;
    case os::HostLookup::Outcome::Unknown:
        printError("Unable to resolve \"%s\"\n", host);
        break;
    }
    return kFailed;
}
