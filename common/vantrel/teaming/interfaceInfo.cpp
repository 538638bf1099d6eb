#include "vantrel/teaming/interfaceInfo.h"

#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/display/displayText.h"
#include "vantrel/support/addressText.h"

Status readInterfaceInfo(const InterfaceRecord& record, InterfaceInfo& info)
{
    info = {.name = std::string{textOf(record.Name)},
            .description = std::string{textOf(record.Description)},
            .mac = record.MacAddr,
            .mtu = record.MTU,
            .linkStatus = record.Status,
            .isSlave = record.IsTeam != 0 && record.IsSlave != 0};

    IfDriver driver;
    info.driverStatus = cnainterface_getIfDriver(info.name, driver);
    if (info.driverStatus == CLI_ERR_NONE) {
        info.driverName = textOf(driver.Name);
        info.driverVersion = textOf(driver.Version);
        info.driverDate = textOf(driver.Date);
    }

    LibraryBlock<IPProperties> addresses;
    const LibraryStatus status = cnainterface_getIPPropertiesV2(info.name, addresses, false);
    // The library's "not available" is its answer for an interface without addresses.
    info.addressesStatus = status == CLI_ERR_PMX_NOT_AVAILABLE ? LibraryStatus{} : status;
    if (status == CLI_ERR_NONE && addresses) {
        info.ipv4Address = addresses->IPv4Address;
        info.subnetMask = addresses->IPv4SubnetMask;
        if (addresses->IPv6AddressCount != 0 && addresses->IPv6Addresses != nullptr)
            info.ipv6Address = *addresses->IPv6Addresses;
    }
    return status;
}

Status printInterfaceInfo(const InterfaceInfo& info, std::string_view vlanIds)
{
    const auto inUse = [&](const IpAddress& address) {
        return info.isSlave ? "NA ***" : nicadapter_IPaddToStr(address);
    };
    if (info.driverStatus == CLI_ERR_NONE) {
        print("Driver Name     : %s\n", info.driverName);
        print("Driver Version  : %s\n", info.driverVersion);
        print("Driver Date     : %s\n", info.driverDate);
    } else {
        printError("Unable to read the driver of %s: %s\n", info.description, info.driverStatus.reason());
    }
    print("VLAN Enabled    : %s\n", !info.vlanEnabled ? "Unknown" : *info.vlanEnabled ? "Enabled" : "Disabled");
    print("VLAN ID         : %s\n", vlanIds);
    print("MAC Address     : %-19s\n", nicadapter_MACADDRToStr(info.mac));
    print("MTU             : %u\n", info.mtu);
    // The addresses of an interface that carries VLANs are not shown, so they need not have been read.
    const LibraryStatus addresses = info.isSlave ? LibraryStatus{} : info.addressesStatus;
    if (addresses == CLI_ERR_NONE) {
        print("IPv4 Address    : %-19s\n", inUse(info.ipv4Address));
        print("Subnet Mask     : %-19s\n", inUse(info.subnetMask));
        print("IPv6 Address    : %-19s\n", inUse(info.ipv6Address));
    } else {
        printError("Unable to read the IP addresses of %s: %s\n", info.description, info.addressesStatus.reason());
    }
    print("Link Status     : %s\n", dsp_link_status_text(info.linkStatus));
    return firstFailure(info.driverStatus, addresses);
}
