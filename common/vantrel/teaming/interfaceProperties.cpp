#include "vantrel/teaming/interfaceProperties.h"

#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/display/displayText.h"
#include "vantrel/settings/paramRows.h"
#include "vantrel/settings/portEditor.h"
#include "vantrel/teaming/virtualInterface.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxHintLength = 63;
constexpr Format kUnknownType = "Error - unrecognized IFProperty ValueType [%u]\n";

struct PropertyRow {
    std::uint32_t id;
    PortParamId row;
};

// In the order of the ids, which is not quite that of the rows.
constexpr PropertyRow kPropertyRows[] = {
    {CNA_IFP_JUMBO_PACKET_SIZE, PORTPARAM_IFP_JUMBO_PACKET_SIZE},
    {CNA_IFP_LSO_IPV4_V1, PORTPARAM_IFP_LSO_IPV4_V1},
    {CNA_IFP_LSO_IPV4_V2, PORTPARAM_IFP_LSO_IPV4_V2},
    {CNA_IFP_LSO_IPV6_V2, PORTPARAM_IFP_LSO_IPV6_V2},
    {CNA_IFP_CHECKSUM_OFFLOAD_IPV4, PORTPARAM_IFP_CHECKSUM_OFFLOAD_IPV4},
    {CNA_IFP_UDP_CHECKSUM_OFFLOAD_IPV4, PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV4},
    {CNA_IFP_TCP_CHECKSUM_OFFLOAD_IPV4, PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV4},
    {CNA_IFP_UDP_CHECKSUM_OFFLOAD_IPV6, PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV6},
    {CNA_IFP_TCP_CHECKSUM_OFFLOAD_IPV6, PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV6},
    {CNA_IFP_LARGE_RECV_OFFLOAD, PORTPARAM_IFP_LARGE_RECV_OFFLOAD},
    {CNA_IFP_RSS, PORTPARAM_IFP_RSS},
};

// How the listing of all interfaces names one kind of them.
struct Listing {
    std::uint32_t kind;
    std::string_view heading;
    std::string_view nameInFailure;
    TraceLevel failureLevel;
};

constexpr Listing kPortListing{CNA_IF_KIND_PORT, "Port", "Port", TraceLevel::User};
constexpr Listing kTeamListing{CNA_IF_KIND_TEAM, "Team", "TEAM", TraceLevel::User};
constexpr Listing kVlanListing{CNA_IF_KIND_VLAN, "VLAN", "VLAN", TraceLevel::Error};

std::span<IfProperty> propertiesOf(IfPropertyList& list)
{
    return {list.Properties, std::min(list.Count, CNA_MAX_IF_PROPERTIES)};
}

std::span<const std::uint8_t> optionsOf(const IfProperty& property)
{
    return {property.Options, std::min<std::size_t>(property.OptionCount, std::size(property.Options))};
}

bool hasOption(const IfProperty& property, std::uint32_t code)
{
    return std::ranges::count(optionsOf(property), code) != 0;
}

// Null when the loaded interface lacks it.
IfProperty* loadedProperty(PortParamId row)
{
    for (const PropertyRow& entry : kPropertyRows)
        for (IfProperty& property : propertiesOf(virtualInterface.prop_list))
            if (entry.row == row && entry.id == property.Id)
                return &property;
    return nullptr;
}

std::string optionList(std::uint32_t kind, const IfProperty& property)
{
    std::string list;
    for (const std::uint8_t code : optionsOf(property))
        list += formatText("%u-%s ", code, cnainterface_getIfPropertyOptionDescription(kind, property.Id, code));
    return list;
}

std::string chosenOption(const IfProperty& property)
{
    if (!hasOption(property, property.Value))
        return {};
    return cnainterface_getIfPropertyOptionDescription(virtualInterface.if_kind, property.Id, property.Value);
}

void conf_ifp_display_property(std::uint32_t kind, const IfProperty& property)
{
    const std::string description = cnainterface_getIfPropertyDescription(kind, property.Id);
    switch (property.ValueType) {
    case CNA_IFP_TYPE_STRING:
        return print("%2.2u %30.30s %s (CNA_IFP_TYPE_STRING)\n", property.Id, description, property.ValueText);
    case CNA_IFP_TYPE_NUMERIC:
        return print("%2.2u %30.30s %-23u  Range %u..%u (CNA_IFP_TYPE_NUMERIC)\n", property.Id, description,
                     property.Value, property.Minimum, property.Maximum);
    case CNA_IFP_TYPE_ENUM:
        return print("%2.2u %30.30s %2.2u-%-20s  Options: %s (CNA_IFP_TYPE_ENUM)\n", property.Id, description,
                     property.Value, property.ValueText, optionList(kind, property));
    default:
        return printError(kUnknownType, property.ValueType);
    }
}

// Null for an interface that is not listed.
const Listing* listingOf(const InterfaceRecord& record)
{
    if (record.IsTeam != 0 && record.IsSlave == 0)
        return &kTeamListing;
    if (record.IsVLAN != 0)
        return &kVlanListing;
    return record.IsMorvek != 0 && record.IsSlave == 0 ? &kPortListing : nullptr;
}

Status listInterface(const InterfaceRecord& record, const Listing& listing)
{
    const std::string name{textOf(record.Name)};
    IfPropertyList list;
    if (const Status status = cnainterface_getIfPropertyList(name, list); status != CLI_ERR_NONE) {
        printAt(listing.failureLevel, "cnainterface_getIfPropertyList(%s) %s failed with error %d\n", name,
                listing.nameInFailure, status);
        return kFailed;
    }
    print("%s %s [%s] Interface Properties (Advanced)\n", listing.heading, name, record.Description);
    for (const IfProperty& property : propertiesOf(list))
        conf_ifp_display_property(listing.kind, property);
    return CLI_ERR_NONE;
}

void conf_ifp_display_value(std::string_view name, const IfProperty& property)
{
    constexpr FieldPrinter kLine{.labelWidth = 36};
    if (property.ValueType == CNA_IFP_TYPE_ENUM)
        kLine(name, chosenOption(property));
    else if (property.ValueType == CNA_IFP_TYPE_STRING || property.ValueType == CNA_IFP_TYPE_NUMERIC)
        kLine(name, property.ValueText);
}

std::string conf_ifp_get_hint(const IfProperty& property)
{
    if (property.ValueType == CNA_IFP_TYPE_NUMERIC)
        return formatText("(%u .. %u)", property.Minimum, property.Maximum);
    if (property.ValueType == CNA_IFP_TYPE_ENUM)
        return cutText(formatText("(%s)", optionList(virtualInterface.if_kind, property)), kMaxHintLength);
    if (property.ValueType != CNA_IFP_TYPE_STRING)
        trace(kUnknownType, property.ValueType);
    return {};
}

} // namespace

Status conf_ifp_display_all_interfaces()
{
    LibraryList<InterfaceRecord> interfaces;
    if (const CNA_STATUS status = cnainterface_getInterfacesQuietly(interfaces); status != CNA_STATUS_SUCCESS) {
        print("cnaGetInterfacesV2() failed with error %d\n", status);
        return kFailed;
    }
    Status status = CLI_ERR_NONE;
    for (const InterfaceRecord& record : interfaces)
        if (const Listing* const listing = listingOf(record))
            status = firstFailure(status, listInterface(record, *listing));
    return status;
}

Status conf_ifp_display_configurable_properties()
{
    if (const Status status = virtualInterface.prop_list_status; status != CLI_ERR_NONE) {
        printError("Unable to read the properties of %s: %s\n", virtualInterface.if_key,
                   cnainterface_getFailureReason(status));
        return status;
    }
    print("\n");
    print("Configurable Properties:\n");
    print("========================\n");
    for (const PropertyRow& entry : kPropertyRows)
        if (const IfProperty* const property = loadedProperty(entry.row))
            conf_ifp_display_value(PortParam[entry.row].name, *property);
    return CLI_ERR_NONE;
}

Status conf_ifp_edit_interface_properties()
{
    if (virtualInterface.prop_list_status != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    Status status = CLI_ERR_NONE;
    for (const PropertyRow& entry : kPropertyRows) {
        const IfProperty* const property = loadedProperty(entry.row);
        if (property != nullptr &&
            conf_edit_port_param_retry(&virtualInterface, entry.row, conf_ifp_get_hint(*property)) != CLI_ERR_NONE)
            status = CLI_ERR_CLI_INV;
    }
    return status;
}

bool conf_ifp_is_valid_value(std::string_view text, PortParamId row)
{
    const IfProperty* const property = loadedProperty(row);
    if (property == nullptr)
        return false;
    if (property->ValueType == CNA_IFP_TYPE_STRING)
        return true;

    // A word such as "Enabled" is not taken for 0, which would switch the property off.
    const std::int32_t number = wholeNumber(text).value_or(-1);
    if (number < 0)
        return false;
    const auto value = static_cast<std::uint32_t>(number);
    if (property->ValueType == CNA_IFP_TYPE_NUMERIC)
        return value >= property->Minimum && value <= property->Maximum;
    return property->ValueType == CNA_IFP_TYPE_ENUM && hasOption(*property, value);
}

Status conf_ifp_put_value(std::string_view text, PortParamId row)
{
    if (!conf_ifp_is_valid_value(text, row))
        return kFailed;
    IfProperty& property = *loadedProperty(row);
    if (property.ValueType == CNA_IFP_TYPE_STRING) {
        copyText(property.ValueText, text);
    } else {
        property.Value = static_cast<std::uint32_t>(toNumber(text));
        copyText(property.ValueText, std::to_string(property.Value));
    }
    return CLI_ERR_NONE;
}

std::string conf_ifp_get_value_text(PortParamId row)
{
    const IfProperty* const property = loadedProperty(row);
    switch (property != nullptr ? property->ValueType : 0) {
    case CNA_IFP_TYPE_STRING:
        return std::string{textOf(property->ValueText)};
    case CNA_IFP_TYPE_NUMERIC:
        return std::to_string(property->Value);
    case CNA_IFP_TYPE_ENUM:
        return chosenOption(*property);
    default:
        return {};
    }
}
