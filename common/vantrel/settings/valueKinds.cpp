#include "vantrel/settings/valueKinds.h"

#include "vantrel/settings/paramRows.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/support/words.h"

#include <algorithm>
#include <bit>

namespace {

using Parsed = std::optional<SettingValue>;

constexpr std::string_view kOnOffHint = "(on, off)";
constexpr Format kModesFormat = "Modes :\n %lld = %s,\n %lld = %s,\n";

constexpr CodeText kPxeStates[] = {{0, "off"}, {1, "on"}};
constexpr CodeText kChecksumModes[] = {
    {CNA_MODE_OFF, "off"}, {CNA_MODE_AUTO, "RxTx"}, {CNA_MODE_RX, "Rx"}, {CNA_MODE_TX, "Tx"}, {CNA_MODE_RXTX, "RxTx"},
};
constexpr CodeText kFlowModes[] = {
    {CNA_MODE_OFF, "Disabled"},  {CNA_MODE_AUTO, "Auto"},          {CNA_MODE_RX, "Rx Enabled"},
    {CNA_MODE_TX, "Tx Enabled"}, {CNA_MODE_RXTX, "Rx Tx Enabled"},
};
constexpr CodeText kPauseTypes[] = {
    {CNA_PAUSE_DISABLED, "Disabled"}, {CNA_PAUSE_STANDARD, "Standard"}, {CNA_PAUSE_PER_PRIORITY, "Per Priority"}};

// The user is offered the first two of each.
constexpr CodeText kWakeOptions[] = {{CNA_WOL_DISABLED, "Disabled"}, {CNA_WOL_MAGIC_FRAME, "Wake on Magic Frame"}};
constexpr CodeText kChimneyModes[] = {{CNA_CHIMNEY_CPU, "CPU"}, {CNA_CHIMNEY_THROUGHPUT, "Throughput"}, {0, "Unknown"}};
constexpr CodeText kOptimizations[] = {
    {CNA_OPTIMIZE_DEFAULT, "Default"}, {CNA_OPTIMIZE_IP_FORWARD, "IP Forward"}, {0, "Unknown"}};
constexpr CodeText kTxModes[] = {{CNA_TX_MODE_BANDWIDTH, "Bandwidth"}, {CNA_TX_MODE_STRICT, "Strict"}};

template <SettingValue On = 1, SettingValue Off = 0>
Parsed parseSwitch(std::string_view text)
{
    if (nutils_is_on(text))
        return On;
    return nutils_is_off(text) ? Parsed{Off} : std::nullopt;
}

Parsed parseMode(std::string_view text)
{
    for (const CodeText& mode : kModeWords)
        if (equalsIgnoreCase(text, mode.text))
            return mode.code;
    return std::nullopt;
}

// The eight priorities of the class of service, from 0.
constexpr SettingValue kHighestDcbxPriority = 7;
constexpr SettingValue kWholeBandwidth = 100;

// A negative number is taken as its unsigned counterpart, which the ranges below refuse.
Parsed parseNumber(std::string_view text)
{
    const std::optional<std::int32_t> number = wholeNumber(text);
    return number ? Parsed{static_cast<std::uint32_t>(*number)} : std::nullopt;
}

template <SettingValue Highest>
Parsed parseUpTo(std::string_view text)
{
    const Parsed number = parseNumber(text);
    return number <= Highest ? number : std::nullopt;
}

Parsed parseQueueSize(std::string_view text)
{
    constexpr SettingValue kSizes[] = {0, 1024, 2048, 4096, 8192, 16384, 32768};
    const Parsed size = parseNumber(text);
    return size && std::ranges::count(kSizes, *size) != 0 ? size : std::nullopt;
}

Parsed parseMac(std::string_view text)
{
    const std::optional<CNA_MACADDR> address = nicadapter_StrToMACADDR(text);
    return address ? Parsed{std::bit_cast<SettingValue>(*address)} : std::nullopt;
}

template <SettingValue Off = 0>
std::string showSwitch(SettingValue value)
{
    return value == Off ? "off" : "on";
}

template <const auto& Texts>
std::string showOrUnknown(SettingValue code)
{
    return std::string{textOfCode(Texts, static_cast<std::uint32_t>(code), "Unknown")};
}

template <const auto& Texts>
std::string showOrNA(SettingValue code)
{
    return std::string{textOfCode(Texts, static_cast<std::uint32_t>(code), "NA")};
}

std::string showNumber(SettingValue value)
{
    return std::to_string(value);
}

std::string showDcbxNumber(SettingValue value)
{
    constexpr std::size_t kMaxLength = 4;
    return cutText(std::to_string(static_cast<std::int32_t>(value)), kMaxLength);
}

std::string showMac(SettingValue value)
{
    return nicadapter_MACADDRToStr(std::bit_cast<CNA_MACADDR>(value));
}

std::string offer(Format format, std::span<const CodeText> options)
{
    return formatText(format, options[0].code, options[0].text, options[1].code, options[1].text);
}

std::string pauseTypeOptions()
{
    return formatText("Port Pause Type options:\n %lld = %s,\n %lld = %s,\n %lld = %s,\n", CNA_PAUSE_DISABLED,
                      "Disabled", CNA_PAUSE_STANDARD, "Standard", CNA_PAUSE_PER_PRIORITY, "Per Priority Pause");
}

} // namespace

constexpr ValueKind kOnOff{parseSwitch, showSwitch, kOnOffHint};
constexpr ValueKind kPxeSwitch{parseSwitch, showOrUnknown<kPxeStates>, kOnOffHint};
constexpr ValueKind kChecksumSwitch{parseSwitch<CNA_MODE_RXTX, CNA_MODE_OFF>, showSwitch<CNA_MODE_OFF>, kOnOffHint};
constexpr ValueKind kChecksumMode{.parse = parseMode, .show = showOrUnknown<kChecksumModes>, .adapterDecides = true};
constexpr ValueKind kPriorityTagging{parseMode, showOrUnknown<kFlowModes>};
constexpr ValueKind kFlowControl{.parse = parseMode, .show = showOrUnknown<kFlowModes>, .adapterDecides = true};
constexpr ValueKind kAdapterCount{.parse = parseNumber, .show = showNumber, .adapterDecides = true};
constexpr ValueKind kMacAddress{parseMac, showMac};
constexpr ValueKind kVlanId{parseUpTo<kHighestVlanId>, showNumber, "(1..4094) "};
constexpr ValueKind kConnectionCount{parseUpTo<1024>, showNumber, "{0 .. 1024}"};
constexpr ValueKind kQueueSize{parseQueueSize, showNumber, "(1024, 2048, 4096, 8192, 16384, 32768)"};

constexpr ValueKind kWakeOnLan{
    .parse = parseUpTo<CNA_WOL_MAGIC_FRAME>,
    .show = showOrNA<kWakeOptions>,
    .options = [] { return offer("WOL available options:\n %lld = %s,\n %lld = %s,\n", kWakeOptions); },
};
constexpr ValueKind kChimneyMode{
    .parse = parseUpTo<CNA_CHIMNEY_THROUGHPUT>,
    .show = showOrNA<kChimneyModes>,
    .options = [] { return offer(kModesFormat, kChimneyModes); },
};
constexpr ValueKind kOptimization{
    .parse = parseUpTo<CNA_OPTIMIZE_IP_FORWARD>,
    .show = showOrNA<kOptimizations>,
    .options = [] { return offer(kModesFormat, kOptimizations); },
};

constexpr ValueKind kDcbxSwitch{parseSwitch, showSwitch, "(on,off)"};
constexpr ValueKind kDcbxByte{parseUpTo<UINT8_MAX>, showDcbxNumber};
constexpr ValueKind kDcbxPriority{parseUpTo<kHighestDcbxPriority>, showDcbxNumber};
constexpr ValueKind kDcbxPercentage{parseUpTo<kWholeBandwidth>, showDcbxNumber};
constexpr ValueKind kDcbxPauseType{
    .parse = parseUpTo<CNA_PAUSE_PER_PRIORITY>, .show = showDcbxNumber, .options = pauseTypeOptions};
constexpr ValueKind kDcbxTxMode{
    .parse = parseUpTo<CNA_TX_MODE_STRICT>,
    .show = showDcbxNumber,
    .options = [] { return offer("Priority Tx Mode options:\n %lld = %s,\n %lld = %s,\n", kTxModes); },
};

std::string wakeOnLanHint()
{
    return offer("(%lld = %s, %lld = %s)", kWakeOptions);
}

std::string_view dcbxPauseTypeText(std::uint32_t type)
{
    return textOfCode(kPauseTypes, type, "Unknown");
}

std::string_view dcbxTxModeText(std::uint32_t mode)
{
    return textOfCode(kTxModes, mode, "Unknown");
}
