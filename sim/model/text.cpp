#include "sim/model/text.h"

#include <charconv>

namespace sim {
namespace {

using Bytes = std::vector<uint8_t>;

// Numbers between separators, each stored in `width` bytes with the high byte first.
std::optional<Bytes> parseGroups(std::string_view text, char separator, int base, int width)
{
    Bytes bytes;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        if (!bytes.empty() && *next++ != separator)
            return std::nullopt;
        uint32_t value = 0;
        const auto [stop, error] = std::from_chars(next, end, value, base);
        if (error != std::errc{} || value >> (8 * width) != 0)
            return std::nullopt;
        for (int byte = width - 1; byte >= 0; --byte)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
        next = stop;
    }
    return bytes;
}

std::optional<IpAddress> parseIpv4(std::string_view text)
{
    const auto bytes = parseGroups(text, '.', 10, 1);
    if (!bytes || bytes->size() != 4)
        return std::nullopt;
    IpAddress address{.kind = CNA_IP_V4};
    std::copy(bytes->begin(), bytes->end(), address.bytes);
    return address;
}

std::optional<IpAddress> parseIpv6(std::string_view text)
{
    const size_t gap = text.find("::");
    const bool hasGap = gap != std::string_view::npos;
    const auto head = parseGroups(text.substr(0, gap), ':', 16, 2);
    const auto tail = parseGroups(hasGap ? text.substr(gap + 2) : "", ':', 16, 2);
    if (!head || !tail)
        return std::nullopt;

    IpAddress address{.kind = CNA_IP_V6};
    const size_t given = head->size() + tail->size();
    if (hasGap ? given >= sizeof address.bytes : given != sizeof address.bytes)
        return std::nullopt;
    std::copy(head->begin(), head->end(), address.bytes);
    std::copy_backward(tail->begin(), tail->end(), std::end(address.bytes));
    return address;
}

} // namespace

CNA_STATUS copyText(char* buffer, uint32_t size, std::string_view text)
{
    if (text.size() >= size)
        return CNA_STATUS_BUFFER_TOO_SMALL;
    buffer[text.copy(buffer, text.size())] = '\0';
    return CNA_STATUS_SUCCESS;
}

std::string macText(const CNA_MACADDR& address)
{
    const uint8_t* b = address.bytes;
    return formatNumbers("%02x:%02x:%02x:%02x:%02x:%02x", b[0], b[1], b[2], b[3], b[4], b[5]);
}

std::optional<CNA_MACADDR> parseMac(const std::string& text)
{
    const auto bytes = parseGroups(text, ':', 16, 1);
    if (!bytes || bytes->size() != CNA_MAC_LENGTH)
        return std::nullopt;
    CNA_MACADDR address{};
    std::copy(bytes->begin(), bytes->end(), address.bytes);
    return address;
}

CNA_MACADDR getMac(const Node& node, std::string_view key, const CNA_MACADDR& fallback)
{
    const std::string text = node.get(key, "");
    if (text.empty())
        return fallback;
    const auto address = parseMac(text);
    if (!address)
        node[key].reject("is no MAC address");
    return *address;
}

bool sameMac(const CNA_MACADDR& a, const CNA_MACADDR& b)
{
    return std::equal(a.bytes, a.bytes + CNA_MAC_LENGTH, b.bytes);
}

std::optional<IpAddress> parseIpAddress(const std::string& text)
{
    if (text.empty())
        return IpAddress{};
    return text.find(':') == std::string::npos ? parseIpv4(text) : parseIpv6(text);
}

} // namespace sim
