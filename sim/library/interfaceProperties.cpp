// The advanced properties of ports, teams and VLANs.
#include "sim/library/call.h"
#include "sim/library/teamModel.h"

#include <span>

using namespace sim;

namespace {

constexpr uint32_t kSmallestPacket = 600;
constexpr uint32_t kStandardPacket = 1514;
constexpr uint32_t kLargestPacket = 9014;

constexpr const char* kSwitch[] = {"Disabled", "Enabled"};
constexpr const char* kDirections[] = {"Disabled", "Tx", "Rx", "Rx & Tx"};

struct Property {
    uint32_t id;
    const char* key;
    const char* description;
    std::span<const char* const> options; // an option's code is its position, and the last is the default
    bool onVlans = true;
};

constexpr Property kProperties[] = {
    {CNA_IFP_JUMBO_PACKET_SIZE, "jumboPacket", "Jumbo Packet", {}},
    {CNA_IFP_LSO_IPV4_V1, "lsoIpv4V1", "Large Send Offload V1 (IPv4)", kSwitch},
    {CNA_IFP_LSO_IPV4_V2, "lsoIpv4V2", "Large Send Offload V2 (IPv4)", kSwitch},
    {CNA_IFP_LSO_IPV6_V2, "lsoIpv6V2", "Large Send Offload V2 (IPv6)", kSwitch},
    {CNA_IFP_CHECKSUM_OFFLOAD_IPV4, "ipv4Checksum", "IPv4 Checksum Offload", kDirections},
    {CNA_IFP_UDP_CHECKSUM_OFFLOAD_IPV4, "udpIpv4Checksum", "UDP Checksum Offload (IPv4)", kDirections},
    {CNA_IFP_TCP_CHECKSUM_OFFLOAD_IPV4, "tcpIpv4Checksum", "TCP Checksum Offload (IPv4)", kDirections},
    {CNA_IFP_UDP_CHECKSUM_OFFLOAD_IPV6, "udpIpv6Checksum", "UDP Checksum Offload (IPv6)", kDirections},
    {CNA_IFP_TCP_CHECKSUM_OFFLOAD_IPV6, "tcpIpv6Checksum", "TCP Checksum Offload (IPv6)", kDirections},
    {CNA_IFP_LARGE_RECV_OFFLOAD, "lro", "Large Receive Offload", kSwitch, false},
    {CNA_IFP_RSS, "rss", "Receive Side Scaling", kSwitch, false},
};

const Property* findProperty(uint32_t id)
{
    const auto found = std::ranges::find(kProperties, id, &Property::id);
    return found != std::end(kProperties) ? found : nullptr;
}

uint32_t kindOf(const Interface& owner)
{
    if (owner.kind == InterfaceKind::Vlan)
        return CNA_IF_KIND_VLAN;
    return owner.kind == InterfaceKind::Team ? CNA_IF_KIND_TEAM : CNA_IF_KIND_PORT;
}

// The packet size is a range, but free text on a VLAN. Everything else is an enumeration.
IfProperty readProperty(const Property& property, uint32_t kind, const std::optional<Node>& values)
{
    const auto stored = [&](auto usual) { return values ? values->get(property.key, usual) : usual; };
    IfProperty made{.Id = property.id};
    if (!property.options.empty()) {
        made.ValueType = CNA_IFP_TYPE_ENUM;
        for (; made.OptionCount < property.options.size(); ++made.OptionCount)
            made.Options[made.OptionCount] = made.OptionCount;
        made.Value = stored(made.OptionCount - 1u);
        setText(made.ValueText, made.Value < made.OptionCount ? property.options[made.Value] : "");
    } else if (kind == CNA_IF_KIND_VLAN) {
        made.ValueType = CNA_IFP_TYPE_STRING;
        setText(made.ValueText, stored(std::to_string(kStandardPacket)));
    } else {
        made.ValueType = CNA_IFP_TYPE_NUMERIC;
        made.Minimum = kSmallestPacket;
        made.Maximum = kLargestPacket;
        made.Value = stored(kStandardPacket);
        setText(made.ValueText, std::to_string(made.Value));
    }
    return made;
}

IfPropertyList readList(uint32_t kind, const std::optional<Node>& values)
{
    IfPropertyList list{};
    for (const Property& property : kProperties) {
        if (property.onVlans || kind != CNA_IF_KIND_VLAN)
            list.Properties[list.Count++] = readProperty(property, kind, values);
    }
    return list;
}

bool accepts(const IfProperty& held, uint32_t value)
{
    if (held.ValueType == CNA_IFP_TYPE_NUMERIC)
        return value >= held.Minimum && value <= held.Maximum;
    return held.ValueType == CNA_IFP_TYPE_STRING || value < held.OptionCount;
}

} // namespace

IfPropertyList sim::propertiesOf(const Interface& owner)
{
    return readList(kindOf(owner), owner.node["properties"]);
}

CNA_STATUS sim::setProperties(const Interface& owner, const IfPropertyList& list)
{
    if (list.Count > CNA_MAX_IF_PROPERTIES)
        return CNA_STATUS_INVALID_PARAM;
    const IfPropertyList before = propertiesOf(owner);
    const std::span held(before.Properties, before.Count);
    const std::span wanted(list.Properties, list.Count);
    for (const IfProperty& property : wanted) {
        const auto old = std::ranges::find(held, property.Id, &IfProperty::Id);
        if (old == held.end() || !accepts(*old, property.Value))
            return CNA_STATUS_OUT_OF_RANGE;
    }

    const Node values = owner.node["properties"];
    for (const IfProperty& property : wanted) {
        const IfProperty& old = *std::ranges::find(held, property.Id, &IfProperty::Id);
        const char* key = findProperty(property.Id)->key;
        if (old.ValueType == CNA_IFP_TYPE_STRING && textOf(old.ValueText) != textOf(property.ValueText))
            values.set(key, textOf(property.ValueText));
        else if (old.ValueType != CNA_IFP_TYPE_STRING && old.Value != property.Value)
            values.set(key, property.Value);
    }
    return CNA_STATUS_SUCCESS;
}

CNA_STATUS cnaGetDefaultIfPropertyList(uint32_t kind, IfPropertyList* list)
{
    return Call(__func__).with("kind", kind).needs(list).onHost([&] {
        if (kind < CNA_IF_KIND_PORT || kind > CNA_IF_KIND_VLAN)
            return CNA_STATUS_INVALID_PARAM;
        *list = readList(kind, std::nullopt);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetIfPropertyList(const char* name, IfPropertyList* list)
{
    return Call(__func__).needs(list).onInterface(name, [&](const Interface& owner) {
        if (owner.kind == InterfaceKind::Foreign)
            return CNA_STATUS_NON_MORVEK_PORT;
        *list = propertiesOf(owner);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaSetIfPropertyList(const char* name, const IfPropertyList* list)
{
    return Call(__func__).needs(list).onInterface(name, [&](const Interface& owner) {
        return owner.kind == InterfaceKind::Foreign ? CNA_STATUS_NON_MORVEK_PORT : setProperties(owner, *list);
    });
}

const char* cnaGetIfPropertyDescription(uint32_t, uint32_t propertyId)
{
    const char* text = nullptr;
    Call(__func__).with("id", propertyId).onHost([&] {
        if (const Property* property = findProperty(propertyId))
            text = property->description;
    });
    return text;
}

const char* cnaGetIfPropertyOptionDescription(uint32_t, uint32_t propertyId, uint32_t option)
{
    const char* text = nullptr;
    Call(__func__).with("id", propertyId).with("option", option).onHost([&] {
        if (const Property* property = findProperty(propertyId); property && option < property->options.size())
            text = property->options[option];
    });
    return text;
}
