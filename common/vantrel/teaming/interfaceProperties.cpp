#include "vantrel/teaming/interfaceProperties.h"

#include "vantrel/adapter/cnaCall.h"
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

// Says which option's name could not be read.
std::optional<std::string> optionName(std::uint32_t kind, const IfProperty& property, std::uint32_t code)
{
    std::optional<std::string> name = cnainterface_getIfPropertyOptionDescription(kind, property.Id, code);
    if (!name)
        printError("Unable to read the name of option %u of interface property %u.\n", code, property.Id);
    return name;
}

// Nothing when the name of an option could not be read.
std::optional<std::string> optionList(std::uint32_t kind, const IfProperty& property)
{
    std::string list;
    for (const std::uint8_t code : optionsOf(property)) {
        const std::optional<std::string> name = optionName(kind, property, code);
        if (!name)
            return std::nullopt;
        list += formatText("%u-%s ", code, *name);
    }
    return list;
}

// Empty when the value is none of the options, nothing when its name could not be read.
std::optional<std::string> chosenOption(const IfProperty& property)
{
    if (!hasOption(property, property.Value))
        return std::string{};
    return optionName(virtualInterface.if_kind, property, property.Value);
}

Status conf_ifp_display_property(std::uint32_t kind, const IfProperty& property)
{
    const std::string description = cnainterface_getIfPropertyDescription(kind, property.Id);
    switch (property.ValueType) {
    case CNA_IFP_TYPE_STRING:
        print("%2.2u %30.30s %s (CNA_IFP_TYPE_STRING)\n", property.Id, description, property.ValueText);
        return CLI_ERR_NONE;
    case CNA_IFP_TYPE_NUMERIC:
        print("%2.2u %30.30s %-23u  Range %u..%u (CNA_IFP_TYPE_NUMERIC)\n", property.Id, description, property.Value,
              property.Minimum, property.Maximum);
        return CLI_ERR_NONE;
    case CNA_IFP_TYPE_ENUM:
        if (const std::optional<std::string> options = optionList(kind, property)) {
            print("%2.2u %30.30s %2.2u-%-20s  Options: %s (CNA_IFP_TYPE_ENUM)\n", property.Id, description,
                  property.Value, property.ValueText, *options);
            return CLI_ERR_NONE;
        }
        return unfilledRecord();
    default:
        printError(kUnknownType, property.ValueType);
        return CLI_ERR_CLI_INV;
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
    bool complete = true;
    for (const IfProperty& property : propertiesOf(list))
        complete = conf_ifp_display_property(listing.kind, property) == CLI_ERR_NONE && complete;
    return complete ? CLI_ERR_NONE : kFailed;
}

// A value whose name could not be read is left out, and fails the display.
Status conf_ifp_display_value(std::string_view name, const IfProperty& property)
{
    constexpr FieldPrinter kLine{.labelWidth = 36};
    if (property.ValueType == CNA_IFP_TYPE_ENUM) {
        const std::optional<std::string> chosen = chosenOption(property);
        if (!chosen)
            return unfilledRecord();
        kLine(name, *chosen);
    } else if (property.ValueType == CNA_IFP_TYPE_STRING || property.ValueType == CNA_IFP_TYPE_NUMERIC) {
        kLine(name, property.ValueText);
    }
    return CLI_ERR_NONE;
}

// Nothing when the name of an option could not be read: the property is then not offered for editing.
std::optional<std::string> conf_ifp_get_hint(const IfProperty& property)
{
    if (property.ValueType == CNA_IFP_TYPE_NUMERIC)
        return formatText("(%u .. %u)", property.Minimum, property.Maximum);
    if (property.ValueType == CNA_IFP_TYPE_ENUM) {
        const std::optional<std::string> options = optionList(virtualInterface.if_kind, property);
        if (!options)
            return std::nullopt;
        return cutText(formatText("(%s)", *options), kMaxHintLength);
    }
    if (property.ValueType != CNA_IFP_TYPE_STRING)
        trace(kUnknownType, property.ValueType);
    return std::string{};
}

} // namespace

Status conf_ifp_display_all_interfaces()
{
    LibraryList<InterfaceRecord> interfaces;
    const LibraryAnswer answer = cnainterface_getInterfacesQuietly(interfaces);
    if (answer.unwritten) {
        print("cnaGetInterfacesV2() was answered with an empty record\n");
        return kFailed;
    }
    if (answer.status != CNA_STATUS_SUCCESS) {
        print("cnaGetInterfacesV2() failed with error %d\n", answer.status);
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
    if (const LibraryStatus& status = virtualInterface.prop_list_status; status != CLI_ERR_NONE) {
        printError("Unable to read the properties of %s: %s\n", virtualInterface.if_key, status.reason());
        return status;
    }
    print("\n");
    print("Configurable Properties:\n");
    print("========================\n");
    Status status = CLI_ERR_NONE;
    for (const PropertyRow& entry : kPropertyRows)
        if (const IfProperty* const property = loadedProperty(entry.row))
            status = firstFailure(status, conf_ifp_display_value(PortParam[entry.row].name, *property));
    return status;
}

Status conf_ifp_edit_interface_properties()
{
    if (virtualInterface.prop_list_status != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    // Every option is named before the first question, so that no answer is taken for a choice that was not shown.
    std::vector<std::pair<PortParamId, std::string>> hints;
    for (const PropertyRow& entry : kPropertyRows) {
        if (const IfProperty* const property = loadedProperty(entry.row)) {
            std::optional<std::string> hint = conf_ifp_get_hint(*property);
            if (!hint)
                return unfilledRecord();
            hints.emplace_back(entry.row, std::move(*hint));
        }
    }
    Status status = CLI_ERR_NONE;
    for (const auto& [row, hint] : hints) {
        const Status edited = conf_edit_port_param_retry(&virtualInterface, row, hint);
        if (isLibraryFailure(edited))
            return edited;
        if (edited != CLI_ERR_NONE)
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

std::optional<std::string> conf_ifp_get_value_text(PortParamId row)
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
        return std::string{};
    }
}
