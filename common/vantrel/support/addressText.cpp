#include "vantrel/support/addressText.h"

#include "core/appTrace.h"
#include "core/core.h"
#include "core/text.h"
#include "vantrel/support/ipv6addr.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kPlainMacLength = 12;
constexpr std::size_t kSeparatedMacLength = 17;
constexpr std::size_t kIpv4Bytes = 4;

bool isSeparatedMac(std::string_view text)
{
    if (text.size() != kSeparatedMacLength)
        return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!consistsOf(text.substr(at, 1), at % 3 == 2 ? " :-" : kHexDigits))
            return false;
    }
    return true;
}

Status checkDottedPart(std::string_view part)
{
    if (!consistsOf(part, kDigits))
        return CLI_ERR_CLI_INV;
    return toNumber(part) <= UINT8_MAX ? CLI_ERR_NONE : CLI_ERR_CLI_IP_ADD_INV;
}

Status parseIpv6(std::string_view text, IpAddress& address)
{
    const Ipv6ParseResult result = cfi_parse_ipv6_str(text);
    if (!result.valid()) {
        printError("%s\n", result.message);
        return CLI_ERR_CLI_IP_ADD_INV;
    }
    std::ranges::copy(result.address, address.bytes);
    return CLI_ERR_NONE;
}

} // namespace

bool isZeroMac(const CNA_MACADDR& address)
{
    return sameMac(address, {});
}

bool sameMac(const CNA_MACADDR& left, const CNA_MACADDR& right)
{
    return std::equal(left.bytes, left.bytes + CNA_MAC_LENGTH, right.bytes);
}

std::string nicadapter_MACADDRToStr(const CNA_MACADDR& address)
{
    if (isZeroMac(address))
        return "None";
    const auto& bytes = address.bytes;
    return formatText("%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
}

Status nicadapter_checkMACStr(std::string_view text)
{
    const bool plain = text.size() >= 2 && text.size() <= kPlainMacLength && Core_IsHexString(text);
    return plain || isSeparatedMac(text) ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

std::optional<CNA_MACADDR> nicadapter_StrToMACADDR(std::string_view text)
{
    std::string digits{trim(text)};
    if (nicadapter_checkMACStr(digits) != CLI_ERR_NONE)
        return std::nullopt;
    if (isSeparatedMac(digits)) {
        const char separator = digits[2];
        std::erase(digits, separator);
        if (digits.size() != kPlainMacLength)
            return std::nullopt;
    }

    CNA_MACADDR address{};
    std::size_t byte = CNA_MAC_LENGTH;
    for (std::size_t end = digits.size(); end >= 2; end -= 2)
        address.bytes[--byte] = static_cast<std::uint8_t>(Core_HexToUint(digits.substr(end - 2, 2)).value_or(0));
    return address;
}

std::string cfi_IPv4addToStr(std::span<const std::uint8_t> bytes)
{
    return formatText("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string nicadapter_IPaddToStr(const IpAddress& address)
{
    switch (address.kind) {
    case CNA_IP_V4:
        return cfi_IPv4addToStr(address.bytes);
    case CNA_IP_V6:
        return cfi_ipv6_to_str(address.bytes);
    default:
        return "Not Available";
    }
}

Status cfi_IPv4addStrToUint(std::string_view text, std::span<std::uint8_t, 16> bytes)
{
    const std::vector<std::string_view> parts = splitFields(text, '.');
    const auto faulty =
        std::ranges::find_if(parts, [](std::string_view part) { return checkDottedPart(part) != CLI_ERR_NONE; });

    // Reading ends with the first faulty part. Its own status only counts where an address could have ended.
    const std::size_t partsRead = std::min(static_cast<std::size_t>(faulty - parts.begin()) + 1, parts.size());
    if (partsRead != kIpv4Bytes && partsRead != bytes.size())
        return CLI_ERR_CLI_IP_ADD_INV;
    if (faulty != parts.end())
        return checkDottedPart(*faulty);

    std::ranges::transform(parts, bytes.begin(),
                           [](std::string_view part) { return static_cast<std::uint8_t>(toNumber(part)); });
    return CLI_ERR_NONE;
}

Status cfi_IPaddStrToUintWithProtType(std::string_view text, IpAddress& address, IpProtocol wanted, IpProtocol& found)
{
    std::ranges::fill(address.bytes, 0);
    IpProtocol tried = wanted == IpProtocol::V6 ? IpProtocol::V6 : IpProtocol::V4;
    Status status = tried == IpProtocol::V4 ? cfi_IPv4addStrToUint(text, address.bytes) : parseIpv6(text, address);
    if (status != CLI_ERR_NONE && wanted == IpProtocol::Any) {
        tried = IpProtocol::V6;
        status = parseIpv6(text, address);
    }
    found = status == CLI_ERR_NONE ? tried : IpProtocol::Any;
    return status;
}

Status cfi_IPaddStrToUint(std::string_view text, IpAddress& address, IpProtocol wanted)
{
    IpProtocol found{};
    return cfi_IPaddStrToUintWithProtType(text, address, wanted, found);
}

std::string pciNumberText(const std::optional<IfResources>& location, std::uint32_t IfResources::*field, bool twoDigits)
{
    if (!location)
        return std::string{kUnknownValue};
    const std::uint32_t number = (*location).*field;
    return twoDigits ? formatText("%02x", number) : formatText("%x", number);
}
