// Port settings. A write is kept in "storedSettings" until the activation moves it into "settings", which the port runs
// with; the port's properties show what is stored.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

#include <nlohmann/json.hpp>

using namespace sim;

namespace {

constexpr uint32_t kStandardMtu = 1500;
constexpr uint32_t kJumboMtu = 9000;
constexpr uint32_t kEverySetting = 0xFFFFFFFF;
constexpr uint32_t kEverySetting2 = CNA_PARAM2_PXE | CNA_PARAM2_FLOW_CONTROL;

// The settings as they will be after the next activation.
struct Configured {
    const Port& port;

    template <typename T>
    T get(std::string_view key, T fallback) const
    {
        return port["storedSettings"].get(key, port["settings"].get(key, fallback));
    }
};

void activate(const Port& port)
{
    prepareChange();
    if (const nlohmann::json* stored = port["storedSettings"].find()) {
        const nlohmann::json values = *stored;
        port["settings"].make().update(values);
        port["storedSettings"].remove();
    }
}

// `write` gets the node of the stored settings.
template <typename Write>
CNA_STATUS store(Call& call, CNA_PORT_HANDLE handle, uint8_t needReset, Write write)
{
    return call.warnsWith(CNA_STATUS_REBOOT_REQUIRED).onPort(handle, [&](const Port& port) {
        write(port["storedSettings"]);
        if (needReset != 0)
            activate(port);
    });
}

template <typename T>
CNA_STATUS storeValue(const char* function, CNA_PORT_HANDLE handle, const char* key, T value, uint8_t needReset)
{
    return store(Call(function).with("value", value), handle, needReset,
                 [&](const Node& stored) { stored.set(key, value); });
}

// For the few settings that need no activation.
template <typename T>
CNA_STATUS setAtOnce(const char* function, CNA_PORT_HANDLE handle, const char* key, T value)
{
    return Call(function).with("value", value).onPort(handle, [&](const Port& port) {
        port["settings"].set(key, value);
    });
}

bool isUnicast(const CNA_MACADDR& address)
{
    return (address.bytes[0] & 1) == 0 && !sameMac(address, {});
}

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
    const Configured settings{port};
    const uint32_t mtu = settings.get("mtu", kStandardMtu);
    const bool jumbo = mtu > kStandardMtu;
    properties.ConfigLocalAdminAddr =
        getMac(port["storedSettings"], "localMac", getMac(port["settings"], "localMac", {}));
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
        *vlanId = {.VlanId = Configured{port}.get("vlanId", 0u), .ActiveVlanId = port["settings"].get("vlanId", 0u)};
    });
}

CNA_STATUS cnaSetChecksumOffloadConfig_V2(CNA_PORT_HANDLE handle, const ToeConfig* config, uint8_t needReset)
{
    return store(Call(__func__).needs(config), handle, needReset, [&](const Node& stored) {
        stored.set("checksumOffload", config->CheckSumOffload);
        stored.set("ipv4Checksum", config->IPv4Offload);
        stored.set("ipv4TcpChecksum", config->IPv4TCPOffload);
        stored.set("ipv6TcpChecksum", config->IPv6TCPOffload);
        stored.set("ipv4UdpChecksum", config->IPv4UDPOffload);
        stored.set("ipv6UdpChecksum", config->IPv6UDPOffload);
    });
}

CNA_STATUS cnaSetMTU(CNA_PORT_HANDLE handle, uint32_t mtu, uint8_t needReset)
{
    return store(Call(__func__).with("value", mtu), handle, needReset, [&](const Node& stored) {
        stored.set("mtu", mtu);
        stored.set("txMtu", mtu);
    });
}

// The switches decide the sizes.
CNA_STATUS cnaSetJumboFramesConfig_V2(CNA_PORT_HANDLE handle, const JumboFrames* config, uint8_t needReset)
{
    return store(Call(__func__).needs(config), handle, needReset, [&](const Node& stored) {
        stored.set("jumboRx", config->rxEnabled != 0);
        stored.set("jumboTx", config->txEnabled != 0);
        stored.set("mtu", config->rxEnabled != 0 ? kJumboMtu : kStandardMtu);
        stored.set("txMtu", config->txEnabled != 0 ? kJumboMtu : kStandardMtu);
    });
}

CNA_STATUS cnaSetConfigLocalAdminAddress_V2(CNA_PORT_HANDLE handle, CNA_MACADDR address, uint8_t needReset)
{
    Call call = Call(__func__).with("mac", macText(address));
    if (!isUnicast(address))
        return call.onPort(handle, [](const Port&) { return CNA_STATUS_INVALID_MACADDR; });
    return store(call, handle, needReset, [&](const Node& stored) { stored.set("localMac", macText(address)); });
}

CNA_STATUS cnaSetLargeSendOffloadEnabled_V2(CNA_PORT_HANDLE handle, uint32_t bits, uint8_t needReset)
{
    return storeValue(__func__, handle, "largeSendOffload", bits, needReset);
}

CNA_STATUS cnaSetRSSModeEnabled_V2(CNA_PORT_HANDLE handle, uint8_t enabled, uint8_t needReset)
{
    return storeValue(__func__, handle, "rss", enabled != 0, needReset);
}

CNA_STATUS cnaSetLargeReceiveOffloadEnabled_V2(CNA_PORT_HANDLE handle, uint8_t enabled, uint8_t needReset)
{
    return storeValue(__func__, handle, "largeReceiveOffload", enabled != 0, needReset);
}

CNA_STATUS cnaSetVLANTaggingEnabled_V2(CNA_PORT_HANDLE handle, uint8_t enabled, uint8_t needReset)
{
    return storeValue(__func__, handle, "vlanTagging", enabled != 0, needReset);
}

CNA_STATUS cnaSetRSSRingCount_V2(CNA_PORT_HANDLE handle, uint32_t count, uint8_t needReset)
{
    return storeValue(__func__, handle, "rssRings", count, needReset);
}

CNA_STATUS cnaSetChimneyMode_V2(CNA_PORT_HANDLE handle, uint32_t mode, uint8_t needReset)
{
    return storeValue(__func__, handle, "chimneyMode", mode, needReset);
}

CNA_STATUS cnaSetMaxJumboBuffers_V2(CNA_PORT_HANDLE handle, uint32_t count, uint8_t needReset)
{
    return storeValue(__func__, handle, "maxJumboBuffers", count, needReset);
}

CNA_STATUS cnaSetReceiveBufferCount_V2(CNA_PORT_HANDLE handle, uint32_t count, uint8_t needReset)
{
    return storeValue(__func__, handle, "receiveBuffers", count, needReset);
}

CNA_STATUS cnaSetTransmitBufferCount_V2(CNA_PORT_HANDLE handle, uint32_t count, uint8_t needReset)
{
    return storeValue(__func__, handle, "transmitBuffers", count, needReset);
}

CNA_STATUS cnaSetPortOptimizationMode_V2(CNA_PORT_HANDLE handle, uint32_t mode, uint8_t needReset)
{
    return storeValue(__func__, handle, "optimization", mode, needReset);
}

CNA_STATUS cnaSetHealthMonitoringEnabled_V2(CNA_PORT_HANDLE handle, uint8_t enabled, uint8_t needReset)
{
    return storeValue(__func__, handle, "healthMonitoring", enabled != 0, needReset);
}

CNA_STATUS cnaSetRxCompletionQueueSize_V2(CNA_PORT_HANDLE handle, uint32_t size, uint8_t needReset)
{
    return storeValue(__func__, handle, "completionQueueSize", size, needReset);
}

CNA_STATUS cnaSetInterruptModerationEnabled_V2(CNA_PORT_HANDLE handle, uint8_t enabled, uint8_t needReset)
{
    return storeValue(__func__, handle, "interruptModeration", enabled != 0, needReset);
}

CNA_STATUS cnaSetPriorityFlowControl_V2(CNA_PORT_HANDLE handle, uint32_t mode, uint8_t needReset)
{
    return storeValue(__func__, handle, "priorityFlowControl", mode, needReset);
}

CNA_STATUS cnaSetFlowControl_V2(CNA_PORT_HANDLE handle, uint32_t mode, uint8_t needReset)
{
    return storeValue(__func__, handle, "flowControl", mode, needReset);
}

CNA_STATUS cnaSetPortVLANID_V2(CNA_PORT_HANDLE handle, uint32_t vlanId, uint8_t needReset)
{
    return storeValue(__func__, handle, "vlanId", vlanId, needReset);
}

CNA_STATUS cnaActivateConfigParameters(CNA_PORT_HANDLE handle)
{
    return Call(__func__).onPort(handle, activate);
}

CNA_STATUS cnaSetHeaderDataSplitEnabled(CNA_PORT_HANDLE handle, uint8_t enabled)
{
    return setAtOnce(__func__, handle, "headerDataSplit", enabled != 0);
}

CNA_STATUS cnaSetTCPConnectionOffloadIPv4Enabled(CNA_PORT_HANDLE handle, uint8_t enabled)
{
    return setAtOnce(__func__, handle, "tcpConnectionOffload", enabled != 0);
}

CNA_STATUS cnaSetMaxOffloadConnections(CNA_PORT_HANDLE handle, uint32_t count)
{
    return setAtOnce(__func__, handle, "maxOffloadConnections", count);
}

CNA_STATUS cnaSetPortDefaultConfigParameters(CNA_PORT_HANDLE handle)
{
    return Call(__func__).warnsWith(CNA_STATUS_REBOOT_REQUIRED).onPort(handle, [](const Port& port) {
        prepareChange();
        for (const char* key : {"settings", "storedSettings", "wakeOnLan", "pxe", "alias", "activeMacAlias"})
            port[key].remove();
    });
}
