/*
 * Finds out which values a port allows for a setting, then tests a text against them or puts them
 * into words. kSources names the library query for a setting, and readAllowed turns its answer
 * into one form, a range or a list, for modes and numbers alike. The check, the hint and the
 * printed ranges all start from that read. They keep two cases apart: a port that allows nothing,
 * which is an answer, and a read that failed, whose status is passed on.
 */
#include "vantrel/settings/allowedValues.h"

#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/settings/paramRows.h"
#include "vantrel/settings/portSettings.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxTextLength = 127;

// A list of modes is held as a list of their codes.
using Allowed = std::optional<ParamValueCaps>;

template <LibraryStatus (*Query)(CNA_PORT_HANDLE, ParamValueCaps&)>
LibraryStatus readNumbers(CNA_PORT_HANDLE port, ParamValueCaps& numbers)
{
    return Query(port, numbers);
}

// Asks the library for the whole group of lists and keeps the one that List points to. The full
// Modes array is copied, so Values must be at least as long, and Count says how many entries are
// valid.
template <typename Lists, LibraryStatus (*Query)(CNA_PORT_HANDLE, Lists&), ModeList Lists::*List>
LibraryStatus readModes(CNA_PORT_HANDLE port, ParamValueCaps& codes)
{
    Lists lists{};
    if (const LibraryStatus status = Query(port, lists); status != CLI_ERR_NONE)
        return status;
    codes = {.Kind = CNA_VALUES_LIST, .Count = (lists.*List).Count};
    std::ranges::copy((lists.*List).Modes, codes.Values);
    return CLI_ERR_NONE;
}

template <ModeList ChecksumOffloadCapabilities::*List>
constexpr auto kChecksumModes =
    readModes<ChecksumOffloadCapabilities, cnainterface_getChecksumOffloadCapabilities, List>;

template <ModeList FlowControlCapabilities::*List>
constexpr auto kFlowModes = readModes<FlowControlCapabilities, cnainterface_getFlowControlCapabilities, List>;

enum class Listing { Modes, Numbers };

// Says where the allowed values of one setting come from. The listing matters for the wording
// alone, since modes and numbers are compared in the same way.
struct AllowedSource {
    PortParamId id;
    Listing listing;
    LibraryStatus (*read)(CNA_PORT_HANDLE port, ParamValueCaps& allowed);
    bool needsSetBit = true; // without the setting's bit the port is taken to allow nothing
};

constexpr AllowedSource kSources[] = {
    {PORTPARAM_IPV4_CHECKSUM, Listing::Modes, kChecksumModes<&ChecksumOffloadCapabilities::IPv4Offload>},
    {PORTPARAM_IPV4_TCP_CHECKSUM, Listing::Modes, kChecksumModes<&ChecksumOffloadCapabilities::IPv4TCPOffload>},
    {PORTPARAM_IPV6_TCP_CHECKSUM, Listing::Modes, kChecksumModes<&ChecksumOffloadCapabilities::IPv6TCPOffload>},
    {PORTPARAM_IPV4_UDP_CHECKSUM, Listing::Modes, kChecksumModes<&ChecksumOffloadCapabilities::IPv4UDPOffload>},
    {PORTPARAM_IPV6_UDP_CHECKSUM, Listing::Modes, kChecksumModes<&ChecksumOffloadCapabilities::IPv6UDPOffload>, false},
    {PORTPARAM_PRIORITY_TAGGING, Listing::Modes, kFlowModes<&FlowControlCapabilities::PriorityFlowControl>},
    {PORTPARAM_FLOW_CONTROL, Listing::Modes, kFlowModes<&FlowControlCapabilities::FlowControl>},
    {PORTPARAM_RSS_RING_COUNT, Listing::Numbers, readNumbers<cnainterface_getRSSRingCountCaps>, false},
    {PORTPARAM_MAX_JUMBO_BUFFERS, Listing::Numbers, readNumbers<cnainterface_getMaxJumboBufferCaps>},
    {PORTPARAM_RECEIVE_BUFFERS, Listing::Numbers, readNumbers<cnainterface_getReceiveBufferCountCaps>},
    {PORTPARAM_TRANSMIT_BUFFERS, Listing::Numbers, readNumbers<cnainterface_cnaGetTransmitBufferCountCaps>},
    {PORTPARAM_FRAME_SIZE, Listing::Numbers, readNumbers<cnainterface_getMTUCaps>, false},
};

// Null for a setting without a query. Callers must test for this, as it is a normal case and not
// an error.
const AllowedSource* sourceOf(PortParamId id)
{
    const auto source = std::ranges::find(kSources, id, &AllowedSource::id);
    return source != std::end(kSources) ? source : nullptr;
}

// 0 or 199, or the status of a support read that failed.
LibraryStatus conf_is_param_supported(const Port& port, const AllowedSource& source)
{
    if (!source.needsSetBit)
        return CLI_ERR_NONE;
    // If the masks could not be read, their own status is returned, so that readAllowed can tell
    // it from a setting the port does not support.
    const SupportRead support = supportOf(port);
    if (!support.known())
        return support.status;
    return portSetting(source.id).capability.writable(support.masks) ? CLI_ERR_NONE
                                                                     : CLI_ERR_CLI_PARAM_CONFIG_UNSUPPORTED_ERROR;
}

// What a port allows for a setting. A port without the setting, or whose adapter keeps no list for it, allows
// nothing, and that is an answer; a read that failed is not.
struct AllowedRead {
    // Empty while failure is clear means that the port allows nothing.
    Allowed allowed;
    LibraryStatus failure; // of the support masks or of the list
    bool supportUnread = false;
};

// Tries three steps in order: find port and source, test support, read the list. A later step is
// skipped once an earlier one has settled the answer.
AllowedRead readAllowed(int instance, PortParamId id)
{
    const std::optional<Port> port = findPort(instance);
    const AllowedSource* const source = sourceOf(id);
    if (!port || source == nullptr)
        return {};
    if (const LibraryStatus supported = conf_is_param_supported(*port, *source); supported != CLI_ERR_NONE) {
        // Unread masks are reported as a failure. A plain 199 leaves failure clear, so the caller
        // sees a port that allows nothing.
        const bool unread = isUnreadSupport(supported);
        return {.failure = unread ? supported : LibraryStatus{}, .supportUnread = unread};
    }
    ParamValueCaps allowed{};
    // An adapter without a list for this setting is no failure either, so that status is filtered
    // out.
    if (const LibraryStatus status = source->read(port->handle(), allowed); status != CLI_ERR_NONE)
        return {.failure = unlessUnsupported(status)};
    return {.allowed = allowed};
}

// A range gives an empty list, and a Count beyond the array is cut to its length. The span points
// into the argument, which must outlive it.
std::span<const std::uint32_t> listOf(const ParamValueCaps& allowed)
{
    const std::size_t count = allowed.Kind == CNA_VALUES_LIST ? allowed.Count : 0;
    return {allowed.Values, std::min(count, std::size(allowed.Values))};
}

// Both ends of a range count as allowed: with 10 and 20 as limits, 10 and 20 pass and 21 does not.
bool allows(const ParamValueCaps& allowed, SettingValue value)
{
    if (allowed.Kind == CNA_VALUES_RANGE)
        return value >= allowed.Minimum && value <= allowed.Maximum;
    return std::ranges::count(listOf(allowed), value) != 0;
}

std::string describe(const ParamValueCaps& allowed, Listing listing)
{
    if (allowed.Kind == CNA_VALUES_RANGE)
        return formatText("%d .. %d", allowed.Minimum, allowed.Maximum);

    std::string text;
    const auto append = [&text](std::string_view item) { text.append(text.empty() ? "" : ", ").append(item); };
    if (listing == Listing::Modes) {
        // Goes through the known words, not the port's list, so the words come in the order of
        // kModeWords and a code without a word is left out. Numbers keep the port's order.
        for (const CodeText& mode : kModeWords)
            if (allows(allowed, mode.code))
                append(mode.text);
    } else {
        for (const std::uint32_t number : listOf(allowed))
            append(std::to_string(number));
    }
    return cutText(text, kMaxTextLength);
}

// An allowed value exists only if readAllowed found a source, so sourceOf cannot return null where
// it is dereferenced.
std::optional<std::string> textOf(const AllowedRead& read, PortParamId id)
{
    return read.allowed ? std::optional{describe(*read.allowed, sourceOf(id)->listing)} : std::nullopt;
}

} // namespace

// A failed read comes back as its own status, so that it is not taken for a wrong value. Otherwise
// the text must parse and be allowed; where the port allows nothing, it is not parsed and counts
// as invalid.
LibraryStatus conf_check_allowed_value(int instance, PortParamId id, std::string_view text)
{
    const AllowedRead read = readAllowed(instance, id);
    if (read.failure != CLI_ERR_NONE)
        return read.failure;
    const std::optional<SettingValue> value = read.allowed ? portSetting(id).kind.parse(text) : std::nullopt;
    return validIf(value && allows(*read.allowed, *value));
}

LibraryStatus conf_read_allowed_values_hint(int instance, PortParamId id, std::string& hint)
{
    // Settings without a query have a fixed hint, which needs no port.
    if (sourceOf(id) == nullptr) {
        hint = portSetting(id).kind.hint;
        return CLI_ERR_NONE;
    }
    const AllowedRead read = readAllowed(instance, id);
    const std::optional<std::string> text = textOf(read, id);
    // A range of 1 to 8 gives "(1 .. 8)". The hint is empty both when nothing is allowed and when
    // the read failed; the returned status tells these apart.
    hint = text ? cutText(formatText("(%s)", *text), kMaxTextLength) : "";
    if (id == PORTPARAM_FRAME_SIZE)
        trace("%s\n", hint);
    return read.failure;
}

// Drops the status, so a caller that must notice a failed read needs conf_read_allowed_values_hint
// instead.
std::string conf_get_allowed_values_hint(int instance, PortParamId id)
{
    std::string hint;
    conf_read_allowed_values_hint(instance, id, hint);
    return hint;
}

void printUnreadAllowedValues(std::string_view name, const LibraryStatus& status)
{
    printWarning("Unable to read the allowed values of %s: %s\n", name, status.reason());
}

Status conf_display_param_ranges(int instance)
{
    constexpr Format kRule = "======================================\n";
    print("\n");
    print(kRule);
    // Ports are counted from 1 for the user, so instance 0 is shown as port index 1.
    print("Parameter ranges for port index: %lld\n", instance + 1);
    print(kRule);

    Status status = CLI_ERR_NONE;
    for (const PortParamId id : {PORTPARAM_IPV4_CHECKSUM, PORTPARAM_IPV4_TCP_CHECKSUM, PORTPARAM_IPV6_TCP_CHECKSUM,
                                 PORTPARAM_IPV4_UDP_CHECKSUM, PORTPARAM_MAX_JUMBO_BUFFERS, PORTPARAM_RECEIVE_BUFFERS,
                                 PORTPARAM_TRANSMIT_BUFFERS, PORTPARAM_FRAME_SIZE}) {
        // Lowers just the line with the frame size range; a failed read of it is still reported
        // like the others.
        const TraceLevel level = id == PORTPARAM_FRAME_SIZE ? TraceLevel::Debug : TraceLevel::User;
        const AllowedRead read = readAllowed(instance, id);
        // A setting that the port does not allow matches none of the branches and is passed over
        // without a line.
        if (const std::optional<std::string> text = textOf(read, id))
            printAt(level, "%-40s : %s\n", PortParam[id].name, *text);
        else if (read.failure != CLI_ERR_NONE && read.supportUnread)
            printUnreadSupport(TraceLevel::User, PortParam[id].name, "the selected port", read.failure);
        else if (read.failure != CLI_ERR_NONE)
            printUnreadAllowedValues(PortParam[id].name, read.failure);
        // The loop goes on after a failure, so the remaining ranges are still shown, and the first
        // failure becomes the result.
        status = firstFailure(status, static_cast<Status>(read.failure));
    }
    return status;
}
