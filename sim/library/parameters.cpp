// Port settings.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

constexpr uint32_t kStandardMtu = 1500;
constexpr uint32_t kEverySetting = 0xFFFFFFFF;
constexpr uint32_t kEverySetting2 = CNA_PARAM2_PXE | CNA_PARAM2_FLOW_CONTROL;

} // namespace

CNA_MACADDR sim::activeMac(const Port& port)
{
    return getMac(port["settings"], "localMac", port.physicalMac());
}

uint32_t sim::portMtu(const Port& port)
{
    return port["settings"].get("mtu", kStandardMtu);
}

void sim::fillSettings(const Port& port, PortProperties& properties)
{
    const Node settings = port["settings"];
    const uint32_t mtu = portMtu(port);
    const bool jumbo = mtu > kStandardMtu;
    properties.ConfigLocalAdminAddr = getMac(settings, "localMac", {});
    properties.JumboFrames = {
        .rxMaxSize = mtu,
        .txMaxSize = settings.get("txMtu", mtu),
        .rxEnabled = settings.get("jumboRx", jumbo),
        .txEnabled = settings.get("jumboTx", jumbo),
    };
    properties.ToeConfig = {
        .CheckSumOffload = settings.get("checksumOffload", CNA_MODE_RXTX),
        .IPv4Offload = settings.get("ipv4Checksum", CNA_MODE_RXTX),
        .IPv4TCPOffload = settings.get("ipv4TcpChecksum", CNA_MODE_RXTX),
        .IPv6TCPOffload = settings.get("ipv6TcpChecksum", CNA_MODE_RXTX),
        .IPv4UDPOffload = settings.get("ipv4UdpChecksum", CNA_MODE_RXTX),
        .IPv6UDPOffload = settings.get("ipv6UdpChecksum", CNA_MODE_RXTX),
    };
    properties.LSOEnabled =
        settings.get("largeSendOffload", CNA_LSO_ENABLED | CNA_LSO_IPV4_V1 | CNA_LSO_IPV4_V2 | CNA_LSO_IPV6_V2);
    properties.TCPConnectionOffloadIPv4Enabled = settings.get("tcpConnectionOffload", false);
    properties.RSSModeEnabled = settings.get("rss", true);
    properties.HeaderDataSplitEnabled = settings.get("headerDataSplit", false);
    properties.InterruptModerationEnabled = settings.get("interruptModeration", true);
    properties.VLANTaggingEnabled = settings.get("vlanTagging", true);
    properties.LROEnabled = settings.get("largeReceiveOffload", true);
    properties.HealthMonitoringEnabled = settings.get("healthMonitoring", true);
    properties.FlowControl = settings.get("flowControl", CNA_MODE_RXTX);
    properties.PriorityFlowControl = settings.get("priorityFlowControl", CNA_MODE_RXTX);
    properties.RxCompletionQueueSize = settings.get("completionQueueSize", 16384u);
    properties.RSSRingCount = settings.get("rssRings", 4u);
    properties.ChimneyMode = settings.get("chimneyMode", CNA_CHIMNEY_CPU);
    properties.MaxJumboBuffers = settings.get("maxJumboBuffers", 1024u);
    properties.MaxOffloadConnections = settings.get("maxOffloadConnections", 256u);
    properties.ReceiveBufferCount = settings.get("receiveBuffers", 4096u);
    properties.TransmitBufferCount = settings.get("transmitBuffers", 1024u);
    properties.PortOptimizationMode = settings.get("optimization", CNA_OPTIMIZE_DEFAULT);
}

CNA_STATUS cnaGetCNAParamSupportInfo(CNA_PORT_HANDLE handle, CNAParamSupportInfo* support)
{
    return Call(__func__).needs(support).onPort(handle, [&](const Port& port) {
        const Node masks = port["support"];
        *support = {
            .Get = masks.get("get", kEverySetting),
            .Set = masks.get("set", kEverySetting),
            .Get2 = masks.get("get2", kEverySetting2),
            .Set2 = masks.get("set2", kEverySetting2),
        };
    });
}

CNA_STATUS cnaGetPortVLANID(CNA_PORT_HANDLE handle, PortVlanId* vlanId)
{
    return Call(__func__).needs(vlanId).onPort(handle, [&](const Port& port) {
        const uint32_t id = port["settings"].get("vlanId", 0u);
        *vlanId = {.VlanId = id, .ActiveVlanId = id};
    });
}

CNA_STATUS cnaGetChecksumOffloadCapabilities(CNA_PORT_HANDLE handle, ChecksumOffloadCapabilities*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetFlowControlCapabilities(CNA_PORT_HANDLE handle, FlowControlCapabilities*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetMTUCaps(CNA_PORT_HANDLE handle, ParamValueCaps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetMaxJumboBufferCaps(CNA_PORT_HANDLE handle, ParamValueCaps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetReceiveBufferCountCaps(CNA_PORT_HANDLE handle, ParamValueCaps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetTransmitBufferCountCaps(CNA_PORT_HANDLE handle, ParamValueCaps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetRSSRingCountCaps(CNA_PORT_HANDLE handle, ParamValueCaps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetChecksumOffloadConfig_V2(CNA_PORT_HANDLE handle, const ToeConfig*, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetLargeSendOffloadEnabled_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetMTU(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetJumboFramesConfig_V2(CNA_PORT_HANDLE handle, const JumboFrames*, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetConfigLocalAdminAddress_V2(CNA_PORT_HANDLE handle, CNA_MACADDR, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetRSSModeEnabled_V2(CNA_PORT_HANDLE handle, uint8_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetLargeReceiveOffloadEnabled_V2(CNA_PORT_HANDLE handle, uint8_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetVLANTaggingEnabled_V2(CNA_PORT_HANDLE handle, uint8_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetRSSRingCount_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetChimneyMode_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetMaxJumboBuffers_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetReceiveBufferCount_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetTransmitBufferCount_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetPortOptimizationMode_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetHealthMonitoringEnabled_V2(CNA_PORT_HANDLE handle, uint8_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetRxCompletionQueueSize_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetInterruptModerationEnabled_V2(CNA_PORT_HANDLE handle, uint8_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetPriorityFlowControl_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetFlowControl_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetPortVLANID_V2(CNA_PORT_HANDLE handle, uint32_t, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaActivateConfigParameters(CNA_PORT_HANDLE handle)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetHeaderDataSplitEnabled(CNA_PORT_HANDLE handle, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetTCPConnectionOffloadIPv4Enabled(CNA_PORT_HANDLE handle, uint8_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetMaxOffloadConnections(CNA_PORT_HANDLE handle, uint32_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetPortDefaultConfigParameters(CNA_PORT_HANDLE handle)
{
    return Call(__func__).onPort(handle, notSimulated);
}
