// The rows in which the loopback, ping and beacon commands leave their words.
#include "vantrel/adapter/portModel.h"
#include "vantrel/settings/paramRows.h"
#include "vantrel/support/pingTarget.h"
#include "vantrel/support/words.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMaxLoopbackOption = 5;
constexpr std::int32_t kMaxLoopbackTests = 65535;
constexpr std::size_t kMaxStoredLength = 31;

// The whole text has to be a number: "3" passes, while "0", "6" and "3x" are refused.
bool isLoopbackOption(const std::string& text)
{
    return wholeNumberWithin(text, 1, kMaxLoopbackOption).has_value();
}

bool isTestCount(const std::string& text)
{
    return wholeNumberWithin(text, 1, kMaxLoopbackTests).has_value();
}

// The digits are tested first, because toNumber reads a word as 0, which would pass the range
// test.
bool isZeroOrOne(const std::string& text)
{
    return nutils_is_decimal_string(text) && toNumber(text) <= 1;
}

bool isPositive(const std::string& text)
{
    return nutils_is_decimal_string(text) && toNumber(text) >= 1;
}

// Accepts a name by resolving it, so a check can take as long as that does. The address is
// dropped, and the row keeps the text.
bool isKnownHost(const std::string& text)
{
    IpAddress address{};
    return ping_resolve_IPv4(text, address) == CLI_ERR_NONE;
}

bool isOnOrOff(const std::string& text)
{
    return nutils_is_on(text) || nutils_is_off(text);
}

// One entry describes a whole row. The field decides how far a word travels: with one, it can be
// put into a port's record and read back; without one, it stays in the row.
struct DiagnosticWord {
    PortParamId id;
    std::string_view name;
    std::string_view label;
    std::string_view handlerName; // for the trace
    bool (*accepts)(const std::string& text);
    std::string PortRecord::*field = nullptr; // where a port keeps the word, if anywhere
    std::int32_t shownWhenUnset = 0;
};

// The first two entries share a name, so lookups go by id. The entries that leave out
// shownWhenUnset have no field either, so its default of 0 is never shown.
constexpr DiagnosticWord kWords[] = {
    {PORTPARAM_LOOPBACK_OPTIONS, "Loopback_test_options", "Loopback Test Options", "Loopback_options", isLoopbackOption,
     &PortRecord::loopback_options, 1},
    {PORTPARAM_LOOPBACK_ITERATIONS, "Loopback_test_options", "Loopback Test Options - Number", "Loopback_iterations",
     isTestCount, &PortRecord::loopback_iterations, 10},
    {PORTPARAM_LOOPBACK_NUMBER_OF_TESTS, "Loopback_test_options_number_of_tests",
     "Loopback Test Options - Number of Tests", "Loopback_number_of_tests", isTestCount},
    {PORTPARAM_LOOPBACK_ON_ERROR, "Loopback_test_options_onError", "Loopback Test Options - OnError",
     "Loopback_onerror", isZeroOrOne},
    {PORTPARAM_PING_HOSTNAME, "ping_hostname", "Ping Hostname", "ping_hostname", isKnownHost},
    {PORTPARAM_PING_COUNT, "ping_count", "Ping Count", "ping_count", isPositive},
    {PORTPARAM_PING_PACKET_SIZE, "ping_packet_size", "Ping Packet Size", "ping_packet_size", isPositive},
    {PORTPARAM_PING_TIMEOUT, "ping_timeout", "Ping Timeout", "ping_timeout", isPositive},
    {PORTPARAM_PING_TTL, "ping_ttl", "Ping TTL", "ping_ttl", isPositive},
    {PORTPARAM_BEACON, "beacon", "Beacon", "beacon", isOnOrOff},
};

// Traces the entry of the row's handler.
const DiagnosticWord& enter(std::string_view verb, const ParamRow& row)
{
    // There is no test for the end, so these handlers may serve just the rows that were built from
    // kWords.
    const DiagnosticWord& word = *std::ranges::find(kWords, row.id, &DiagnosticWord::id);
    traceHandler(verb, word.handlerName);
    return word;
}

Status setWord(ParamRow& row, std::string_view text)
{
    enter("set", row);
    return paramEntry_set(row, text);
}

LibraryStatus checkWord(const ParamRow& row)
{
    const DiagnosticWord& word = enter("check", row);
    return validIf(row.given() && word.accepts(*row.text()));
}

Status putWord(const ParamRow& row, ParamTarget target)
{
    const DiagnosticWord& word = enter("put", row);
    if (!row.given())
        return kFailed;
    // The member pointer must not be null here, which holds because diagnosticParamRows gives this
    // handler only to entries with a field. Text beyond 31 characters is cut, and the status is
    // still 0.
    std::get<PortRecord*>(target)->*word.field = cutText(*row.text(), kMaxStoredLength);
    return CLI_ERR_NONE;
}

Status getWord(const ParamRow& row, ParamTarget target, std::string& text)
{
    const DiagnosticWord& word = enter("get", row);
    // A stored text that reads as less than 1 shows the default instead: iterations of "0" are
    // shown as "10", and "25" is shown as "25".
    const std::int32_t number = toNumber(std::get<PortRecord*>(target)->*word.field);
    text = std::to_string(number >= 1 ? number : word.shownWhenUnset);
    return CLI_ERR_NONE;
}

} // namespace

std::vector<ParamRow> diagnosticParamRows()
{
    std::vector<ParamRow> rows;
    // Rows without a field get null for put and get, which keeps those two handlers away from a
    // null member pointer.
    for (const DiagnosticWord& word : kWords)
        rows.push_back({.id = word.id,
                        .name = word.name,
                        .label = word.label,
                        .set = setWord,
                        .check = checkWord,
                        .put = word.field != nullptr ? putWord : nullptr,
                        .get = word.field != nullptr ? getWord : nullptr});
    return rows;
}
