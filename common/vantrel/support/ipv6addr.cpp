#include "vantrel/support/ipv6addr.h"

#include "core/core.h"
#include "core/format.h"
#include "core/text.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kGroups = 8;
constexpr std::size_t kLongestText = 127;
constexpr std::size_t kLongestGroup = 4;
constexpr std::size_t kTailParts = 4;
constexpr std::size_t kTailGroups = 2;
constexpr std::string_view kGap = "::";
constexpr auto kNowhere = std::string_view::npos;

enum Code : std::uint32_t {
    BadLength = 1,
    BadCharacter = 2,
    TooManyPieces = 4,
    NoPieces = 5,
    BadSeparators = 6,
    BadDotCount = 7,
    BadDotPosition = 8,
    BadGroupCount = 15,
    BadDigits = 101,
    BadTailValue = 102,
};

template <typename... Args>
Ipv6ParseResult refusal(Code code, FormatOf<sizeof...(Args)> format, const Args&... args)
{
    return {.code = code, .message = formatText(format, args...)};
}

bool contains(std::string_view text, std::string_view pattern)
{
    return text.find(pattern) != kNowhere;
}

std::size_t cfi_count_substr(std::string_view text, std::string_view pattern)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(pattern); at != kNowhere; at = text.find(pattern, at + pattern.size()))
        ++count;
    return count;
}

std::string_view withoutPrefixLength(std::string_view text)
{
    return text.substr(0, text.find('/'));
}

bool hasIpv4Tail(std::string_view text)
{
    const std::string_view address = withoutPrefixLength(text);
    return splitTokens(address.substr(address.rfind(':') + 1), ".").size() == kTailParts;
}

// The four parts of an IPv4 tail count as the two groups that they fill.
std::size_t countPieces(std::string_view text)
{
    return splitTokens(text, ":./").size() - (hasIpv4Tail(text) ? kTailParts - kTailGroups : 0);
}

Ipv6ParseResult checkCharacters(std::string_view text)
{
    if (text.empty())
        return refusal(BadLength, "String NULL of IPv6 address string");
    if (text.size() > kLongestText)
        return refusal(BadLength, "String of IPv6 address string is too long (%ld>%ld", text.size(), kLongestText);
    if (const std::size_t at = text.find_first_not_of("0123456789abcdefABCDEF:./"); at != kNowhere)
        return refusal(BadCharacter, "Unexpected char %c (0x%02x) as part of IPv6 address string", text[at],
                       static_cast<unsigned char>(text[at]));
    return {};
}

bool hasBadSeparators(std::string_view text)
{
    return cfi_count_substr(text, kGap) > 1 || Core_CountChar(text, '/') > 1 || contains(text, "..") ||
           contains(text, ":::") || contains(text, ":.") || contains(text, ".:");
}

Ipv6ParseResult checkStructure(std::string_view text)
{
    const std::size_t pieces = countPieces(text);
    if (pieces > kGroups + 1)
        return refusal(TooManyPieces, "Suspected number %ld of tokens of IPv6 address string; expecting 0-9", pieces);
    if (pieces == 0)
        return refusal(NoPieces, "Suspected number %ld of tokens of IPv6 address string; expecting 1-9", pieces);
    if (!contains(text, ":"))
        return refusal(BadGroupCount, "Unable to find : in IPv6 address string");
    if (hasBadSeparators(text))
        return refusal(BadSeparators, "Suspected IPv6 address string; Unexpected pattern of tokenizing characters");

    if (!contains(text, kGap) && !contains(text, "/") && pieces != kGroups)
        return refusal(BadGroupCount, "Suspected number of tokens %ld for IPv6 address string; Expecting 8", pieces);
    if (!contains(text, kGap) && contains(text, "/") && pieces != kGroups + 1)
        return refusal(BadGroupCount, "Suspected number of tokens %ld for IPv6 address string; Expecting 9", pieces);

    const std::size_t dots = Core_CountChar(text, '.');
    if (dots != 0 && dots != kTailParts - 1)
        return refusal(BadDotCount, "Suspected number of dots %ld IPv6 address string; Expecting 0 or 3", dots);
    if (dots != 0 && !hasIpv4Tail(text))
        return refusal(BadDotPosition, "Suspected location of dots for IPv6 address string");
    return {};
}

// The count of the whole text includes whatever follows the "/", so only this one keeps the groups inside the address.
Ipv6ParseResult checkGroupCount(std::string_view text)
{
    const std::string_view address = withoutPrefixLength(text);
    const std::size_t groups = countPieces(address);
    if (contains(address, kGap) && groups >= kGroups)
        return refusal(BadGroupCount,
                       "Suspected number of tokens %ld for IPv6 address string; Expecting 0-7 with ::", groups);
    if (!contains(address, kGap) && groups != kGroups)
        return refusal(BadGroupCount, "Suspected number of tokens %ld for IPv6 address string; Expecting 8", groups);
    return {};
}

Ipv6ParseResult appendIpv4Tail(std::string_view tail, std::vector<std::uint8_t>& bytes)
{
    for (const std::string_view part : splitTokens(tail, ".")) {
        if (const std::size_t at = part.find_first_not_of(kDigits); at != kNowhere)
            return refusal(BadDigits, "Unexpected char %c 0x%02x in decima string of IPv6 address", part[at],
                           static_cast<unsigned char>(part[at]));
        const std::int32_t value = toNumber(part);
        if (value > UINT8_MAX)
            return refusal(BadTailValue, "Unexpected valule %d of IPv4 address. Expecting 0-255", value);
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return {};
}

Ipv6ParseResult appendGroups(std::string_view groups, Format complaint, std::vector<std::uint8_t>& bytes)
{
    for (const std::string_view group : splitTokens(groups, ":")) {
        if (contains(group, "."))
            return appendIpv4Tail(group, bytes);
        if (group.size() > kLongestGroup)
            return refusal(BadDigits, complaint, group);
        const std::uint32_t value = Core_HexToUint(group).value_or(0);
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return {};
}

// The text has passed every check.
Ipv6ParseResult cfi_ipv6_str_to_bytes(std::string_view text)
{
    const std::string_view address = withoutPrefixLength(text);
    const std::size_t gap = std::min(address.find(kGap), address.size());

    std::vector<std::uint8_t> front;
    std::vector<std::uint8_t> back;
    Ipv6ParseResult result =
        appendGroups(address.substr(0, gap),
                     "Suspected token \"%s\" for IPv6 address string; Maybe problem with mixed notation", front);
    if (result.valid())
        result = appendGroups(address.substr(gap), "Suspected token \"%s\" for IPv6 address string", back);
    if (result.valid()) {
        std::ranges::copy(front, result.address.begin());
        std::ranges::copy_backward(back, result.address.end());
    }
    return result;
}

std::string joinGroups(std::span<const std::uint16_t> groups)
{
    std::string text;
    for (const std::uint16_t group : groups)
        text += formatText("%s%x", text.empty() ? "" : ":", group);
    return text;
}

} // namespace

std::string cfi_ipv6_to_str(std::span<const std::uint8_t, 16> address)
{
    std::array<std::uint16_t, kGroups> groups{};
    std::size_t run = 0;
    std::size_t gapLength = 0;
    std::size_t gapEnd = 0;
    for (std::size_t index = 0; index < kGroups; ++index) {
        groups[index] = static_cast<std::uint16_t>(address[2 * index] << 8 | address[2 * index + 1]);
        run = groups[index] == 0 ? run + 1 : 0;
        if (run > gapLength) {
            gapLength = run;
            gapEnd = index + 1;
        }
    }

    const std::span all{groups};
    if (gapLength == 0)
        return joinGroups(all);
    return joinGroups(all.first(gapEnd - gapLength)).append(kGap) + joinGroups(all.subspan(gapEnd));
}

Ipv6ParseResult cfi_parse_ipv6_str(std::string_view text)
{
    if (Ipv6ParseResult result = checkCharacters(text); !result.valid())
        return result;
    if (countPieces(text) == 0 && contains(text, kGap))
        return {};
    for (const auto check : {checkStructure, checkGroupCount}) {
        if (Ipv6ParseResult result = check(text); !result.valid())
            return result;
    }
    return cfi_ipv6_str_to_bytes(text);
}
