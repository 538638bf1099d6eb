// The values that a port allows for its settings.
#include "sim/library/call.h"

using namespace sim;

namespace {

// A list where it has values, else a range.
struct Numbers {
    uint32_t minimum = 0;
    uint32_t maximum = 0;
    std::vector<uint32_t> values;
};

using FamilyNumbers = PerFamily<Numbers>;

FamilyNumbers onEveryFamily(const Numbers& numbers)
{
    return {numbers, numbers, numbers, numbers};
}

ModeList modeList(const Port& port, const char* key, bool withAuto = false)
{
    std::vector<uint32_t> usual{CNA_MODE_RXTX, CNA_MODE_RX, CNA_MODE_TX, CNA_MODE_OFF};
    if (withAuto)
        usual.push_back(CNA_MODE_AUTO);
    const std::vector<uint32_t> modes = port["allowed"].get(key, usual);

    ModeList list{};
    list.Count = static_cast<uint32_t>(std::min(modes.size(), std::size(list.Modes)));
    std::copy_n(modes.begin(), list.Count, list.Modes);
    return list;
}

CNA_STATUS allowedNumbers(const char* function, CNA_PORT_HANDLE handle, ParamValueCaps* capabilities, const char* key,
                          const FamilyNumbers& usual)
{
    return Call(function).needs(capabilities).onPort(handle, [&](const Port& port) {
        const Node given = port["allowed"][key];
        const Numbers numbers =
            given.exists() ? Numbers{given.get("min", 0u), given.get("max", 0u), given.get("values", Numbers{}.values)}
                           : usual.of(port.adapter);
        *capabilities = {
            .Kind = numbers.values.empty() ? CNA_VALUES_RANGE : CNA_VALUES_LIST,
            .Minimum = numbers.minimum,
            .Maximum = numbers.maximum,
            .Count = static_cast<uint32_t>(std::min(numbers.values.size(), std::size(capabilities->Values))),
        };
        std::copy_n(numbers.values.begin(), capabilities->Count, capabilities->Values);
    });
}

} // namespace

CNA_STATUS cnaGetChecksumOffloadCapabilities(CNA_PORT_HANDLE handle, ChecksumOffloadCapabilities* capabilities)
{
    return Call(__func__).needs(capabilities).onPort(handle, [&](const Port& port) {
        *capabilities = {
            .CheckSumOffload = modeList(port, "checksumOffload"),
            .IPv4Offload = modeList(port, "ipv4Checksum"),
            .IPv4TCPOffload = modeList(port, "ipv4TcpChecksum"),
            .IPv6TCPOffload = modeList(port, "ipv6TcpChecksum"),
            .IPv4UDPOffload = modeList(port, "ipv4UdpChecksum"),
            .IPv6UDPOffload = modeList(port, "ipv6UdpChecksum"),
        };
    });
}

CNA_STATUS cnaGetFlowControlCapabilities(CNA_PORT_HANDLE handle, FlowControlCapabilities* capabilities)
{
    return Call(__func__).needs(capabilities).onPort(handle, [&](const Port& port) {
        *capabilities = {.FlowControl = modeList(port, "flowControl", true),
                         .PriorityFlowControl = modeList(port, "priorityFlowControl", true)};
    });
}

CNA_STATUS cnaGetMTUCaps(CNA_PORT_HANDLE handle, ParamValueCaps* capabilities)
{
    return allowedNumbers(__func__, handle, capabilities, "mtu",
                          {.brannot = {1500, 9000}, .k5k = {516, 9614}, .rovin = {516, 9614}, .tamsa = {1500, 9600}});
}

CNA_STATUS cnaGetMaxJumboBufferCaps(CNA_PORT_HANDLE handle, ParamValueCaps* capabilities)
{
    return allowedNumbers(__func__, handle, capabilities, "maxJumboBuffers",
                          onEveryFamily({.values = {512, 1024, 2048, 4096}}));
}

CNA_STATUS cnaGetReceiveBufferCountCaps(CNA_PORT_HANDLE handle, ParamValueCaps* capabilities)
{
    return allowedNumbers(__func__, handle, capabilities, "receiveBuffers",
                          onEveryFamily({.values = {1024, 2048, 4096, 8192, 16384}}));
}

CNA_STATUS cnaGetTransmitBufferCountCaps(CNA_PORT_HANDLE handle, ParamValueCaps* capabilities)
{
    return allowedNumbers(__func__, handle, capabilities, "transmitBuffers", onEveryFamily({256, 8192}));
}

CNA_STATUS cnaGetRSSRingCountCaps(CNA_PORT_HANDLE handle, ParamValueCaps* capabilities)
{
    return allowedNumbers(__func__, handle, capabilities, "rssRings",
                          {.brannot = {.values = {2, 4}},
                           .k5k = {.values = {2, 4, 8}},
                           .rovin = {.values = {2, 4, 8}},
                           .tamsa = {.values = {2, 4, 8, 16}}});
}
