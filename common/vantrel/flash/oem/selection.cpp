#include "vantrel/flash/oem/selection.h"

#include "core/core.h"
#include "vantrel/flash/oem/state.h"
#include "vantrel/flash/portQueries.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/words.h"

namespace {

using Match = std::optional<Selection>;

constexpr std::size_t kLongestSerial = 31;
constexpr std::size_t kSubsystemIdDigits = 4;

// Core_HexToUint alone would read a typing error as 0, and so name another card.
std::optional<std::uint32_t> hexNumber(std::string_view text)
{
    return Core_IsHexString(text) ? Core_HexToUint(text) : std::nullopt;
}

std::optional<IfResources> rztool_parse_to_numeric_values(std::string_view text)
{
    const std::vector<std::string_view> halves = splitFields(text, ':');
    if (halves.size() != 2)
        return std::nullopt;
    const std::vector<std::string_view> slot = splitFields(halves[1], '.');
    if (slot.size() != 2)
        return std::nullopt;

    const auto bus = hexNumber(halves[0]);
    const auto device = hexNumber(slot[0]);
    const auto function = hexNumber(slot[1]);
    if (!bus || !device || !function)
        return std::nullopt;
    return IfResources{.BusNo = *bus, .DeviceNo = *device, .FunctionNo = *function};
}

std::optional<std::uint16_t> subsystemId(std::string_view text)
{
    const auto id = text.size() == kSubsystemIdDigits ? hexNumber(text) : std::nullopt;
    return id ? std::optional{static_cast<std::uint16_t>(*id)} : std::nullopt;
}

// A port that can be used comes first; failing that, one that could not be read is named, so that it is refused as
// such rather than taken for no port at all.
template <typename Test>
Match firstPortThat(const Test& matches)
{
    std::optional<int> unread;
    for (const Port& port : numberedPorts()) {
        if (!matches(port))
            continue;
        if (!isUnreadInstance(port.instance))
            return Selection{.kind = Selection::Kind::OnePort, .instance = port.instance};
        unread = unread.value_or(port.instance);
    }
    return unread ? Match{{.kind = Selection::Kind::OnePort, .instance = *unread}} : std::nullopt;
}

Match rztool_set_instant_for_interface_with_ALL(std::string_view value)
{
    return nutils_is_all(value) ? Match{{.kind = Selection::Kind::AllPorts}} : std::nullopt;
}

Match rztool_set_instance_for_interface_with_bus_device_fn(std::string_view value)
{
    const std::optional<IfResources> wanted = rztool_parse_to_numeric_values(value);
    if (!wanted)
        return std::nullopt;
    return firstPortThat([&](const Port& port) {
        if (isUnreadInstance(port.instance))
            return false;
        const std::optional<IfResources> location = readPciLocation(port);
        return location && location->BusNo == wanted->BusNo && location->DeviceNo == wanted->DeviceNo &&
               location->FunctionNo == wanted->FunctionNo;
    });
}

// No adapter has to have these ids.
Match rztool_set_instances_for_TNQ_with_SSVID_colon_SSDID(std::string_view value)
{
    const std::vector<std::string_view> ids = splitFields(value, ':');
    if (ids.size() != 2)
        return std::nullopt;
    const auto ssvid = subsystemId(ids[0]);
    const auto ssdid = subsystemId(ids[1]);
    if (!ssvid || !ssdid)
        return std::nullopt;
    return Selection{.kind = Selection::Kind::Subsystem, .ssvid = *ssvid, .ssdid = *ssdid};
}

Match rztool_set_instant_for_MAC(std::string_view value)
{
    if (nicadapter_checkMACStr(value) != CLI_ERR_NONE)
        return std::nullopt;
    const std::optional<CNA_MACADDR> address = nicadapter_StrToMACADDR(value);
    if (!address) {
        trace("Invalid input: %s\n", value);
        return std::nullopt;
    }
    return firstPortThat([&](const Port& port) {
        return sameMac(port.record.port.MacAddr, *address) || sameMac(port.record.port.PhysicalMacAddr, *address);
    });
}

Match rztool_set_instant_for_SN(std::string_view value)
{
    if (nutils_check_name_chars(value) != CLI_ERR_NONE)
        return std::nullopt;
    const std::string_view serial = value.substr(0, kLongestSerial);
    return firstPortThat([&](const Port& port) { return textOf(port.adapter.adapter.SerialNumber) == serial; });
}

Match rztool_set_instant_for_port_instance(std::string_view value)
{
    if (!nutils_is_decimal_string(value))
        return std::nullopt;
    const int instance = toNumber(value) - 1;
    if (instance >= activePortCount() && isUnreadInstance(instance))
        return Selection{.kind = Selection::Kind::OnePort, .instance = instance};
    return firstPortThat([instance](const Port& port) { return port.instance == instance; });
}

Match rztool_set_instant_for_interface_iniifName(std::string_view value)
{
    return firstPortThat([&](const Port& port) {
        if (isUnreadInstance(port.instance))
            return false;
        const InterfaceRecord* const entry = nicadapter_findInterfaceByName(port.interfaceName(), pglob.pinterfaces);
        return entry != nullptr && textOf(entry->Description) == value;
    });
}

constexpr Match (*kForms[])(std::string_view) = {
    rztool_set_instant_for_interface_with_ALL,
    rztool_set_instance_for_interface_with_bus_device_fn,
    rztool_set_instances_for_TNQ_with_SSVID_colon_SSDID,
    rztool_set_instant_for_MAC,
    rztool_set_instant_for_SN,
    rztool_set_instant_for_port_instance,
    rztool_set_instant_for_interface_iniifName,
};

bool rztool_isPortActive(int instance)
{
    const RztoolGlobals& globals = rztool_get_globals();
    if (globals.selection.kind == Selection::Kind::Subsystem)
        return rztool_is_SSVID_SSDID_match(instance);
    return globals.selection.kind == Selection::Kind::AllPorts || !globals.interface_switch ||
           instance == globals.selection.instance;
}

// Whether a port that could not be read may belong to the selection.
bool mayBeSelected(std::uint32_t adapterIndex, int instance)
{
    if (rztool_get_globals().selection.kind == Selection::Kind::Subsystem)
        return rztool_adapterMayMatchSubsystem(adapterIndex);
    return rztool_isPortActive(instance);
}

// The ports after an adapter whose ports could not be listed have no number; any of them may be selected.
bool unnumberedMayBeSelected()
{
    if (!pglob.unlistedAdapter)
        return false;
    for (std::uint32_t adapter = *pglob.unlistedAdapter; adapter < pglob.padapters.size(); ++adapter)
        if (mayBeSelected(adapter, activePortCount()))
            return true;
    return false;
}

} // namespace

Status rztool_set_interface(std::string_view value)
{
    Selection& selection = rztool_get_globals().selection;
    for (const auto form : kForms) {
        if (const Match match = form(value)) {
            selection = *match;
            if (match->kind != Selection::Kind::OnePort || !isUnreadInstance(match->instance))
                return CLI_ERR_NONE;
            selection = {};
            return reportUnreadInstance(match->instance);
        }
    }
    selection = {};
    return CLI_ERR_CLI_INV;
}

bool rztool_is_SSVID_SSDID_match(int instance)
{
    const std::optional<Port> port = findPort(instance);
    if (!port) {
        reportMissingPort();
        return false;
    }
    const Selection& wanted = rztool_get_globals().selection;
    const AdapterProperties& card = port->adapter.adapter;
    const bool match = wanted.ssvid == card.SubVendorID && wanted.ssdid == card.SubSystemID;
    trace("Comparing SSVID:SSDID user=%04x:%04x vs. adapter=%04x:%04x result: %d\n", wanted.ssvid, wanted.ssdid,
          card.SubVendorID, card.SubSystemID, match);
    return match;
}

bool rztool_adapterMayMatchSubsystem(std::uint32_t adapterIndex)
{
    const AdapterProperties& card = pglob.padapters[adapterIndex].adapter;
    // The ids of an adapter whose properties could not be read are not known.
    if (card.VendorID == 0 && card.DeviceID == 0)
        return true;
    const Selection& wanted = rztool_get_globals().selection;
    return wanted.ssvid == card.SubVendorID && wanted.ssdid == card.SubSystemID;
}

Status forEachSelectedPort(const std::function<void(const Port&)>& visit)
{
    Status unreached = CLI_ERR_NONE;
    for (const Port& port : numberedPorts()) {
        if (!isUnreadInstance(port.instance)) {
            if (rztool_isPortActive(port.instance))
                visit(port);
        } else if (mayBeSelected(port.row.adapter_index, port.instance)) {
            unreached = reportUnreadInstance(port.instance);
        }
    }
    if (unnumberedMayBeSelected())
        unreached = reportUnnumberedPorts();
    return unreached;
}

Status rztool_no_ports()
{
    // A count that could not be read is no host without adapters.
    if (pglob.adapterCountUnknown)
        return reportUncountedAdapters();
    printWarning("%s\n\n", kNoCnasDetected);
    return CLI_ERR_CLI_NO_PORT;
}
