// The rows of the properties of a team, VLAN or port interface, and of the parameters of a team.
#include "vantrel/settings/paramRows.h"

#include "vantrel/adapter/cnaCall.h"
#include "vantrel/display/displayText.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/interfaceProperties.h"
#include "vantrel/teaming/virtualInterface.h"

namespace {

using Record = VirtualInterfaceRecord;

// An interface property. The conf_ifp functions tell the properties apart by id, so an entry needs
// no functions of its own.
struct PropertyRow {
    PortParamId id;
    std::string_view name;
    std::string_view label;
    std::string_view subject; // in the trace
};

// enter finds an entry by its distance from the first id, so the entries have to follow the order
// of PortParamId without a gap. An entry moved or left out would make a row work on another
// property.
constexpr PropertyRow kProperties[] = {
    {PORTPARAM_IFP_JUMBO_PACKET_SIZE, "IFP_Jumbo_Packet_Size", "IFP Jumbo Packet Size", "IFP_Jumbo_Packet_Size"},
    {PORTPARAM_IFP_LSO_IPV4_V1, "IFP_LSO_IPv4_V1", "IFP LSO IPv4 V1", "IFP_LSO_IPv4_V1"},
    {PORTPARAM_IFP_LSO_IPV4_V2, "IFP_LSO_IPv4_V2", "IFP LSO IPv4 V2", "IFP_LSO_IPv4_V2"},
    {PORTPARAM_IFP_LSO_IPV6_V2, "IFP_LSO_IPv6_V2", "IFP LSO IPv6 V2", "IFP_LSO_IPv6_V2"},
    {PORTPARAM_IFP_CHECKSUM_OFFLOAD_IPV4, "IFP_Checksum_Offload_IPv4", "IFP Checksum Offload IPv4",
     "IFP_CHECKSUM_OFFLOAD_IPV4"},
    {PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV4, "IFP_UDP_Checksum_Offload_IPv4", "IFP UDP Checksum Offload IPv4",
     "IFP_UDP_CHECKSUM_OFFLOAD_IPV4"},
    {PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV4, "IFP_TCP_Checksum_Offload_IPv4", "IFP TCP Checksum Offload IPv4",
     "IFP_TCP_CHECKSUM_OFFLOAD_IPV4"},
    {PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV6, "IFP_TCP_Checksum_Offload_IPv6", "IFP TCP Checksum Offload IPv6",
     "IFP_TCP_CHECKSUM_OFFLOAD_IPV6"},
    {PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV6, "IFP_UDP_Checksum_Offload_IPv6", "IFP UDP Checksum Offload IPv6",
     "IFP_UDP_CHECKSUM_OFFLOAD_IPV6"},
    {PORTPARAM_IFP_LARGE_RECV_OFFLOAD, "IFP_Large_RECV_Offload", "IFP Large RECV Offload", "IFP_LARGE_RECV_OFFLOAD"},
    {PORTPARAM_IFP_RSS, "IFP_RSS", "IFP RSS", "IFP_RSS"},
};

// A team parameter with its three steps: accepts tests the text, store parses it into the record,
// and show turns the record back into text. A new entry needs all three, as the handlers call them
// without a test for null.
struct TeamRow {
    PortParamId id;
    std::string_view name;
    std::string_view label;
    std::string_view subject;
    bool (*accepts)(std::string_view text);
    void (*store)(Record& record, std::string_view text); // gets only what was accepted
    std::string (*show)(const Record& record);
};

// A negative number would wrap to a large one, so the text has to pass a range test before it
// comes here.
std::uint32_t toUnsigned(std::string_view text)
{
    return static_cast<std::uint32_t>(toNumber(text));
}

// Even a number in range is refused while nac_applies is false. The answer hangs on the shared
// virtualInterface, not on the record that will be written.
bool isNetworkAddressMode(std::string_view text)
{
    return virtualInterface.nac_applies &&
           wholeNumberWithin(text, CNA_NETWORK_ADDRESS_MAC_BASED, CNA_NETWORK_ADDRESS_AUTO);
}

bool isFailbackMode(std::string_view text)
{
    return wholeNumberWithin(text, CNA_FAILBACK_NONE, CNA_FAILBACK_BEST_AVAILABLE).has_value();
}

// The delay belongs to a team: for another kind of interface even "0" is refused.
bool isFailbackDelay(std::string_view text)
{
    return virtualInterface.if_kind == CNA_IF_KIND_TEAM && wholeNumberWithin(text, 0, kLongestFailbackSeconds);
}

// As in kProperties, the ids have to follow one another without a gap. The team type and the
// address are parsed twice, by accepts and again by store, which dereferences the result without a
// test. The delay is typed and shown in seconds but kept in milliseconds: "30" is stored as 30
// times kMillisPerSecond, and show divides it back to "30".
constexpr TeamRow kTeamParameters[] = {
    {.id = PORTPARAM_VT_NAME,
     .name = "User_Assigned_Name",
     .label = "User Assigned Name",
     .subject = "VT_NAME",
     .accepts =
         [](std::string_view text) { return text.size() <= kMaxTeamNameLength && nutils_is_valid_name_string(text); },
     .store = [](Record& record, std::string_view text) { record.user_name = text; },
     .show = [](const Record& record) { return record.user_name; }},
    {.id = PORTPARAM_VT_NAC_AUTO_MAC_NON,
     .name = "NAC_AUTO_MAC_NON",
     .label = "NAC AUTO MAC NON",
     .subject = "VT_NAC_AUTO_MAC_NON",
     .accepts = isNetworkAddressMode,
     .store = [](Record& record, std::string_view text) { record.nac_mode = toUnsigned(text); },
     .show = [](const Record& record) { return std::string{dsp_vt_nac_mode_text(record.nac_mode)}; }},
    {.id = PORTPARAM_VT_NACADDRESS,
     .name = "VT_NACADDRESS",
     .label = "VT NACA Address",
     .subject = "VT_NACADDRESS",
     .accepts = [](std::string_view text) { return nicadapter_StrToMACADDR(text).has_value(); },
     .store = [](Record& record, std::string_view text) { record.nac_address = *nicadapter_StrToMACADDR(text); },
     .show = [](const Record& record) { return nicadapter_MACADDRToStr(record.nac_address); }},
    {.id = PORTPARAM_VT_MODE,
     .name = "VT_MODE",
     .label = "VT Mode",
     .subject = "VT_MODE",
     .accepts = [](std::string_view text) { return toTeamType(toNumber(text)).has_value(); },
     .store = [](Record& record, std::string_view text) { record.team_type = *toTeamType(toNumber(text)); },
     .show = [](const Record& record) { return std::string{TEAMS_getTeamTypeDescription(record.team_type)}; }},
    {.id = PORTPARAM_VT_FAILBACK_MODE,
     .name = "Failback_Mode",
     .label = "Failback Mode",
     .subject = "VT_FAILBACKMODE",
     .accepts = isFailbackMode,
     .store = [](Record& record, std::string_view text) { record.failback_mode = toUnsigned(text); },
     .show = [](const Record& record) { return std::string{failbackModeText(record.failback_mode)}; }},
    {.id = PORTPARAM_VT_FAILBACK_DELAY,
     .name = "Failback_Delay",
     .label = "Failback Delay",
     .subject = "VT_FAILBACK_DELAY",
     .accepts = isFailbackDelay,
     .store = [](Record& record,
                 std::string_view text) { record.failback_delay_ms = toUnsigned(text) * kMillisPerSecond; },
     .show = [](const Record& record) { return std::to_string(record.failback_delay_ms / kMillisPerSecond); }},
};

// Traces the handler's entry, and gives the row's entry in its table.
template <typename Entry, std::size_t Size>
const Entry& enter(std::string_view verb, const Entry (&table)[Size], const ParamRow& row)
{
    // If the first id is n, the row with id n + 2 gets table[2]. Nothing tests the bounds, so a
    // handler has to pass the table from which its rows were built.
    const Entry& entry = table[row.id - table[0].id];
    traceHandler(verb, entry.subject);
    return entry;
}

LibraryStatus checkProperty(const ParamRow& row)
{
    const PortParamId id = enter("check", kProperties, row).id;
    return validIf(row.text() && conf_ifp_is_valid_value(*row.text(), id));
}

// The target goes unused: conf_ifp_put_value gets the text and the id, and no record.
Status putProperty(const ParamRow& row, ParamTarget)
{
    const PortParamId id = enter("put", kProperties, row).id;
    return row.text() ? conf_ifp_put_value(*row.text(), id) : kFailed;
}

Status getProperty(const ParamRow& row, ParamTarget, std::string& text)
{
    // Without a value the text is emptied and the status comes from unfilledRecord, so an old text
    // in the caller's string is not taken for the property's value.
    const std::optional<std::string> value = conf_ifp_get_value_text(enter("get", kProperties, row).id);
    text = value.value_or("");
    return value ? LibraryStatus{} : unfilledRecord();
}

LibraryStatus checkTeamParameter(const ParamRow& row)
{
    const TeamRow& entry = enter("check", kTeamParameters, row);
    // The warning gives the user a reason but decides nothing; the verdict is that of accepts in
    // the return below.
    if (row.text() && holdsControlCharacter(*row.text()))
        printWarning("Parameter %s may not hold control characters.\n", row.name);
    return validIf(row.text() && entry.accepts(*row.text()));
}

Status putTeamParameter(const ParamRow& row, ParamTarget target)
{
    const TeamRow& entry = enter("put", kTeamParameters, row);
    const std::optional<std::string> text = row.text();
    if (!text)
        return kFailed;
    // Tested again because store dereferences what it parses, and because the answer can change
    // with virtualInterface after a check: a delay accepted for a team is refused once the
    // interface is of another kind.
    if (!entry.accepts(*text))
        return CLI_ERR_CLI_INV;
    // std::get throws when the target holds another type, so these rows need a
    // VirtualInterfaceRecord as their target.
    entry.store(*std::get<Record*>(target), *text);
    return CLI_ERR_NONE;
}

Status getTeamParameter(const ParamRow& row, ParamTarget target, std::string& text)
{
    text = enter("get", kTeamParameters, row).show(*std::get<Record*>(target));
    return CLI_ERR_NONE;
}

} // namespace

std::vector<ParamRow> interfaceParamRows()
{
    std::vector<ParamRow> rows;
    // Both tables go into one list, where the group tells their rows apart. No set is named, so
    // the rows keep what ParamRow has by default.
    for (const PropertyRow& row : kProperties)
        rows.push_back({.id = row.id,
                        .name = row.name,
                        .label = row.label,
                        .check = checkProperty,
                        .put = putProperty,
                        .get = getProperty,
                        .group = kInterfacePropertyGroup});
    for (const TeamRow& row : kTeamParameters)
        rows.push_back({.id = row.id,
                        .name = row.name,
                        .label = row.label,
                        .check = checkTeamParameter,
                        .put = putTeamParameter,
                        .get = getTeamParameter,
                        .group = kTeamParameterGroup});
    return rows;
}
