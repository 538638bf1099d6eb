// The host's interfaces, their place on the PCI bus and their IP addresses.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

using Texts = std::vector<std::string>;

constexpr uint32_t kForeignPciBus = 1;

void listInterfaces(InterfaceRecord** list, uint32_t* count)
{
    std::vector<InterfaceRecord> records;
    for (const Interface& each : interfaces())
        records.push_back(each.record);
    handOut(records, "interfaces", list, count);
}

IpAddress addressFrom(const Node& place, const std::string& text)
{
    const auto address = parseIpAddress(text);
    if (!address)
        place.reject("holds \"" + text + "\", which is no IP address");
    return *address;
}

void handOutAddresses(const Interface& owner, IPProperties** result)
{
    const Node ip = owner.node["ip"];
    const auto several = [&](const char* key, const Texts& list) {
        std::vector<IpAddress> addresses;
        for (const std::string& text : list)
            addresses.push_back(addressFrom(ip[key], text));
        return addresses;
    };

    const IpTexts texts = ipTextsOf(owner);
    const auto ipv6 = several("ipv6", texts.ipv6);
    const auto dhcpServers = several("dhcpServers", texts.dhcpServers);
    const auto dnsServers = several("dnsServers", texts.dnsServers);
    IPProperties properties{
        .Valid = 1,
        .DHCPEnabled = texts.dhcp,
        .IPv4Address = addressFrom(ip["address"], texts.address),
        .IPv4SubnetMask = addressFrom(ip["mask"], texts.mask),
        .IPv4DefaultGateway = addressFrom(ip["gateway"], texts.gateway),
        .IPv6DefaultRouter = addressFrom(ip["ipv6Router"], texts.ipv6Router),
    };
    setText(properties.ScopeId, ip.get("scopeId", std::to_string(owner.record.IfIndex)));

    IPProperties* block = *result = handOut(std::vector{properties}, "ipProperties");
    const auto attach = [&](const std::vector<IpAddress>& addresses, IpAddress*& list, uint32_t& count) {
        if (addresses.empty())
            return;
        list = static_cast<IpAddress*>(allocateWithin(block, addresses.size() * sizeof(IpAddress)));
        count = static_cast<uint32_t>(addresses.size());
        std::copy(addresses.begin(), addresses.end(), list);
    };
    attach(ipv6, block->IPv6Addresses, block->IPv6AddressCount);
    attach(dhcpServers, block->DHCPServers, block->DHCPServerCount);
    attach(dnsServers, block->DNSServers, block->DNSServerCount);
}

// A word in place of the "ip" object picks one of the three ways to have no addresses.
CNA_STATUS answerWithoutAddresses(const Node& owner, IPProperties** result)
{
    const std::string way = owner.get("ip", "");
    if (way == "none")
        return CNA_STATUS_NOT_AVAILABLE;
    if (way != "empty" && way != "null")
        owner["ip"].reject("must be an object, \"none\", \"empty\" or \"null\"");
    *result = way == "empty" ? handOut(std::vector<IPProperties>(1), "ipProperties") : nullptr;
    return CNA_STATUS_SUCCESS;
}

} // namespace

// Every interface has a network of its own: 10.adapter.port.0 for a port, 10.0.IfIndex.0 for any other.
IpTexts sim::ipTextsOf(const Interface& owner)
{
    const Node ip = owner.node["ip"];
    if (ip.isText())
        return {};
    const uint32_t high = owner.port ? owner.port->adapter.index + 1 : 0;
    const uint32_t low = (owner.port ? owner.port->index + 1 : owner.record.IfIndex) % 256;
    const std::string ipv4Network = formatNumbers("10.%u.%u.", high, low);
    const std::string ipv6Network = formatNumbers("fd00:%x:%x::", high, low);

    const bool dhcp = ip.get("dhcp", false);
    return {.dhcp = dhcp,
            .address = ip.get("address", ipv4Network + "10"),
            .mask = ip.get("mask", "255.255.255.0"),
            .gateway = ip.get("gateway", ipv4Network + "1"),
            .ipv6Router = ip.get("ipv6Router", ipv6Network + "1"),
            .ipv6 = ip.get("ipv6", Texts{ipv6Network + "10"}),
            .dhcpServers = ip.get("dhcpServers", dhcp ? Texts{ipv4Network + "2"} : Texts{}),
            .dnsServers = ip.get("dnsServers", Texts{"10.0.0.53"})};
}

CNA_STATUS cnaGetInterfaces(InterfaceRecord** list, uint32_t* count)
{
    return Call(__func__).needs(list, count).onHost([&] { listInterfaces(list, count); });
}

CNA_STATUS cnaGetInterfacesV2(InterfaceRecord** list, uint32_t* count, uint8_t refresh)
{
    return Call(__func__).with("refresh", refresh).refreshing(refresh).needs(list, count).onHost([&] {
        listInterfaces(list, count);
    });
}

CNA_STATUS cnaGetInterface(const char* name, InterfaceRecord* record)
{
    return Call(__func__).needs(record).onInterface(name, [&](const Interface& found) { *record = found.record; });
}

CNA_STATUS cnaGetIfResources(const char* name, IfResources* resources)
{
    return Call(__func__).needs(resources).onInterface(name, [&](const Interface& found) {
        if (found.port)
            *resources = {.BusNo = found.port->adapter.pciBus(), .FunctionNo = found.port->pciFunction()};
        else if (found.kind == InterfaceKind::Foreign)
            *resources = {.BusNo = found.node.get("bus", kForeignPciBus)};
        else
            return CNA_STATUS_PCI_LOC_INFO;
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetIPPropertiesV2(const char* name, IPProperties** properties, uint8_t refresh)
{
    return Call(__func__).with("refresh", refresh).needs(properties).onInterface(name, [&](const Interface& found) {
        if (found.node["ip"].isText())
            return answerWithoutAddresses(found.node, properties);
        handOutAddresses(found, properties);
        return CNA_STATUS_SUCCESS;
    });
}
