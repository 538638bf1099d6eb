#include "core/core.h"

#include "core/appTrace.h"
#include "core/console.h"
#include "core/text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t kMostHexDigits = 8;
constexpr std::uint64_t kMinute = 60;

struct TimeUnit {
    std::uint64_t seconds;
    Format one;
    Format many;
};

constexpr TimeUnit kTimeUnits[] = {
    {kMinute * 60 * 24, "%lld day ", "%lld days "},
    {kMinute * 60, "%lld hour ", "%lld hours "},
    {kMinute, "%lld minute ", "%lld minutes "},
    {1, "%lld second ", "%lld seconds "},
};

std::uint32_t hexDigitOrZero(char character)
{
    std::uint32_t digit = 0;
    std::from_chars(&character, &character + 1, digit, 16);
    return digit;
}

} // namespace

Status Core_CheckNumeric(std::string_view text)
{
    return consistsOf(text, kDigits) ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

void Core_Pause()
{
    print("%s\n", "Press the Enter key to continue.");
    readConsoleLine(0);
}

std::optional<std::uint32_t> Core_ParseRestrictedHex(std::string_view text)
{
    constexpr std::string_view kPrefix = "0x";

    if (text.size() <= kPrefix.size() || text.size() > kPrefix.size() + kMostHexDigits)
        return std::nullopt;
    if (!equalsIgnoreCase(text.substr(0, kPrefix.size()), kPrefix)) {
        print("Restricted hex string must start with 0x\n");
        return std::nullopt;
    }
    text.remove_prefix(kPrefix.size());
    return Core_IsHexString(text) ? Core_HexToUint(text) : std::nullopt;
}

std::optional<std::uint32_t> Core_HexToUint(std::string_view text)
{
    if (text.size() > kMostHexDigits)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char character : text)
        value = value * 16 + hexDigitOrZero(character);
    return value;
}

bool Core_IsHexString(std::string_view text)
{
    return consistsOf(text, kHexDigits);
}

std::size_t Core_CountChar(std::string_view text, char character)
{
    return static_cast<std::size_t>(std::ranges::count(text, character));
}

std::string_view Core_GetFileName(std::string_view path)
{
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string Core_SecondsToText(std::uint64_t seconds)
{
    if (seconds < kMinute)
        return {};
    std::string text;
    for (const TimeUnit& unit : kTimeUnits) {
        if (const std::uint64_t count = seconds / unit.seconds; count != 0)
            text += formatText(count == 1 ? unit.one : unit.many, count);
        seconds %= unit.seconds;
    }
    text.pop_back();
    return text;
}
