// What is known about the interface of a team or a VLAN, and the display lines that the two have in common.
#pragma once

#include "core/status.h"
#include "netpmxapi/netpmxapi.h"
#include "vantrel/adapter/appCNAInterface.h"

#include <optional>
#include <string>

struct InterfaceInfo {
    std::string name; // the key of the adapter library's calls
    std::string description;
    std::string driverName;
    std::string driverVersion;
    std::string driverDate;
    LibraryStatus driverStatus;              // of the read of the three driver texts, which are empty without it
    LibraryStatus addressesStatus;           // of the read of the addresses; 0 also for an interface that has none
    std::optional<bool> vlanEnabled = false; // nothing when the VLAN list cannot be read
    CNA_MACADDR mac{};
    std::uint32_t mtu = 0;
    IpAddress ipv4Address{};
    IpAddress subnetMask{};
    IpAddress ipv6Address{};
    std::uint32_t linkStatus = 0;
    bool isSlave = false; // it carries VLANs, so its own addresses are not in use
};

// What cannot be read stays empty. Answers the status of the query for the IP addresses.
Status readInterfaceInfo(const InterfaceRecord& record, InterfaceInfo& info);

// The lines from the driver's name to the link status. What could not be read is named in place of its lines, and the
// answer is then the first of those reads' statuses.
Status printInterfaceInfo(const InterfaceInfo& info, std::string_view vlanIds);
