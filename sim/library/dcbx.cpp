// Data Center Bridging.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

DCBXConfig dcbxConfig(const Port& port)
{
    const Node dcbx = port["dcbx"];
    DCBXConfig config{
        .Enabled = dcbx.get("enabled", true),
        .Willing = dcbx.get("willing", true),
        .PauseType = dcbx.get("pauseType", CNA_PAUSE_PER_PRIORITY),
        .SanPriorityCoS = dcbx.get("sanPriority", 3u),
        .LanBandwidthPercent = dcbx.get("lanBandwidth", 50u),
        .SanBandwidthPercent = dcbx.get("sanBandwidth", 50u),
        .LanUnusedBandwidthToSan = dcbx.get("lanUnusedToSan", true),
        .SanUnusedBandwidthToLan = dcbx.get("sanUnusedToLan", true),
        .FCoEPriorityCoS = dcbx.get("fcoePriority", 3u),
        .PriorityTxMode = dcbx.get("txMode", CNA_TX_MODE_BANDWIDTH),
        .IeeeEnabled = dcbx.get("ieeeEnabled", port.adapter.family() == Family::Tamsa),
        .IeeeEtsCfgWilling = dcbx.get("etsWilling", true),
        .IeeePfcCfgWilling = dcbx.get("pfcWilling", true),
        .IeeeMakeRecommendation = dcbx.get("makeRecommendation", false),
    };
    auto groups = dcbx.get("groupBandwidth", std::vector<uint32_t>{50, 50});
    groups.resize(CNA_PRIORITY_COUNT);
    std::copy(groups.begin(), groups.end(), config.PriorityGroupPercent);
    return config;
}

// The simulated switch accepts whatever the port proposes.
OperBandwidthConfig negotiatedBandwidth(const DCBXConfig& config)
{
    OperBandwidthConfig negotiated{
        .StrictPriority = config.PriorityTxMode == CNA_TX_MODE_STRICT,
        .Class1PriorityGroup = 0,
        .Class1BandwidthPercent = static_cast<uint8_t>(config.LanBandwidthPercent),
        .LanUnusedBandwidthToSan = config.LanUnusedBandwidthToSan,
        .PerPriorityPause = config.PauseType == CNA_PAUSE_PER_PRIORITY,
        .Class2PriorityGroup = 1,
        .Class2BandwidthPercent = static_cast<uint8_t>(config.SanBandwidthPercent),
        .SanUnusedBandwidthToLan = config.SanUnusedBandwidthToLan,
    };
    std::string lanPriorities;
    for (uint32_t priority = 0; priority < CNA_PRIORITY_COUNT; ++priority) {
        if (priority != config.SanPriorityCoS)
            lanPriorities += formatNumbers(lanPriorities.empty() ? "%u" : ",%u", priority);
    }
    setText(negotiated.Class1Priorities, lanPriorities);
    setText(negotiated.Class2Priorities, std::to_string(config.SanPriorityCoS));
    return negotiated;
}

} // namespace

CNA_STATUS cnaGetDCBXCapabilities(CNA_PORT_HANDLE handle, DCBXCapabilities* capabilities)
{
    return Call(__func__).needs(capabilities).onPort(handle, [&](const Port& port) {
        const Node can = port["dcbx"]["capabilities"];
        *capabilities = {
            .GetRawDCBXTLVParams = can.get("rawTlvs", true),
            .GetDCBXTLVParams = can.get("tlvs", true),
            .GetDCBXConfig = can.get("get", true),
            .SetDCBXConfig = can.get("set", true),
            .DCBXConfigIeeeExt = can.get("ieee", port.adapter.family() == Family::Tamsa),
        };
    });
}

CNA_STATUS cnaGetDCBXEnabled(CNA_PORT_HANDLE handle, uint8_t* enabled)
{
    return Call(__func__).needs(enabled).onPort(handle, [&](const Port& port) { *enabled = dcbxConfig(port).Enabled; });
}

CNA_STATUS cnaSetDCBXEnabled(CNA_PORT_HANDLE handle, uint8_t enabled)
{
    return Call(__func__).with("enabled", enabled).onPort(handle, [&](const Port& port) {
        port["dcbx"].set("enabled", enabled != 0);
    });
}

CNA_STATUS cnaGetOperDCBXEnabled(CNA_PORT_HANDLE handle, uint8_t* operational)
{
    return Call(__func__).needs(operational).onPort(handle, [&](const Port& port) {
        *operational = dcbxConfig(port).Enabled && linkProperties(port).Status == CNA_LINK_UP;
    });
}

CNA_STATUS cnaGetOperBandwidthConfig(CNA_PORT_HANDLE handle, OperBandwidthConfig* config)
{
    return Call(__func__).needs(config).onPort(
        handle, [&](const Port& port) { *config = negotiatedBandwidth(dcbxConfig(port)); });
}

CNA_STATUS cnaGetDCBXConfig(CNA_PORT_HANDLE handle, DCBXConfig* config)
{
    return Call(__func__).needs(config).onPort(handle, [&](const Port& port) { *config = dcbxConfig(port); });
}

CNA_STATUS cnaSetDCBXConfig(CNA_PORT_HANDLE handle, const DCBXConfig*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetDCBXTLVParams(CNA_PORT_HANDLE handle, DCBXTLVParams*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetRawDCBXTLVParams(CNA_PORT_HANDLE handle, uint8_t*, uint32_t*, uint32_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}
