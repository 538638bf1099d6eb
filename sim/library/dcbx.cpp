// Data Center Bridging.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

DCBXConfig dcbxConfig(const Port& port)
{
    const Node dcbx = port["dcbx"];
    DCBXConfig config{
        .Enabled = dcbx.flag("enabled", true),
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

void storeConfig(const Port& port, const DCBXConfig& config)
{
    const Node dcbx = port["dcbx"];
    dcbx.set("enabled", config.Enabled != 0);
    dcbx.set("willing", config.Willing != 0);
    dcbx.set("pauseType", config.PauseType);
    dcbx.set("sanPriority", config.SanPriorityCoS);
    dcbx.set("lanBandwidth", config.LanBandwidthPercent);
    dcbx.set("sanBandwidth", config.SanBandwidthPercent);
    dcbx.set("lanUnusedToSan", config.LanUnusedBandwidthToSan != 0);
    dcbx.set("sanUnusedToLan", config.SanUnusedBandwidthToLan != 0);
    dcbx.set("fcoePriority", config.FCoEPriorityCoS);
    dcbx.set("txMode", config.PriorityTxMode);
    dcbx.set("ieeeEnabled", config.IeeeEnabled != 0);
    dcbx.set("etsWilling", config.IeeeEtsCfgWilling != 0);
    dcbx.set("pfcWilling", config.IeeePfcCfgWilling != 0);
    dcbx.set("makeRecommendation", config.IeeeMakeRecommendation != 0);
    dcbx.set("groupBandwidth",
             std::vector<uint32_t>(std::begin(config.PriorityGroupPercent), std::end(config.PriorityGroupPercent)));
}

bool isNegotiated(const Port& port)
{
    return dcbxConfig(port).Enabled != 0 && linkProperties(port).Status == CNA_LINK_UP;
}

// The SAN priority forms group 1, and all others group 0.
DCBXParams proposedParams(const Port& port)
{
    constexpr uint16_t kFcoeEtherType = 0x8906;
    const DCBXConfig config = dcbxConfig(port);
    DCBXParams params{.Valid = config.Enabled};
    for (uint32_t priority = 0; priority < CNA_PRIORITY_COUNT; ++priority) {
        const bool san = priority == config.SanPriorityCoS;
        params.Priorities[priority] = {.PriorityGroup = san,
                                       .PfcEnabled = san && config.PauseType == CNA_PAUSE_PER_PRIORITY};
        params.Groups[priority].BandwidthPercent = config.PriorityGroupPercent[priority];
    }
    if (port.adapter.family() == Family::K5K) {
        params.Groups[0].BandwidthPercent = static_cast<uint8_t>(config.LanBandwidthPercent);
        params.Groups[1].BandwidthPercent = static_cast<uint8_t>(config.SanBandwidthPercent);
    }
    params.Applications[0] = {.UserPriority8021Q =
                                  static_cast<uint8_t>(1u << config.FCoEPriorityCoS % CNA_PRIORITY_COUNT),
                              .ProtocolId = kFcoeEtherType};
    return params;
}

// Three TLVs, each a type, a length and a value: the priority groups, the flow control and the one application.
std::vector<uint32_t> encode(const DCBXParams& params)
{
    std::vector<uint32_t> bytes{2, 12};
    uint32_t flowControl = 0;
    for (uint32_t priority = 0; priority < CNA_PRIORITY_COUNT; ++priority) {
        flowControl |= uint32_t{params.Priorities[priority].PfcEnabled} << priority;
        if (priority % 2 == 0)
            bytes.push_back(params.Priorities[priority].PriorityGroup * 16u +
                            params.Priorities[priority + 1].PriorityGroup);
    }
    for (const DCBXPriorityGroup& group : params.Groups)
        bytes.push_back(group.BandwidthPercent);
    const DCBXApplication& application = params.Applications[0];
    bytes.insert(bytes.end(), {3, 1, flowControl, 4, 3, application.ProtocolId / 256u, application.ProtocolId % 256u,
                               application.UserPriority8021Q});
    return bytes;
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
        *operational = port["dcbx"].flag("negotiated", isNegotiated(port));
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

CNA_STATUS cnaSetDCBXConfig(CNA_PORT_HANDLE handle, const DCBXConfig* config)
{
    return Call(__func__).needs(config).onPort(handle, [&](const Port& port) { storeConfig(port, *config); });
}

CNA_STATUS cnaGetDCBXTLVParams(CNA_PORT_HANDLE handle, DCBXTLVParams* params)
{
    return Call(__func__).needs(params).onPort(handle, [&](const Port& port) {
        const DCBXParams local = proposedParams(port);
        *params = {.Current = local, .Remote = isNegotiated(port) ? local : DCBXParams{}, .Local = local};
    });
}

CNA_STATUS cnaGetRawDCBXTLVParams(CNA_PORT_HANDLE handle, uint8_t* buffer, uint32_t* length, uint32_t)
{
    return Call(__func__).needs(buffer, length).onPort(handle, [&](const Port& port) {
        const std::vector<uint32_t> bytes = port["dcbx"].get("rawTlvs", encode(proposedParams(port)));
        if (bytes.size() > *length)
            return CNA_STATUS_BUFFER_TOO_SMALL;
        std::copy(bytes.begin(), bytes.end(), buffer);
        *length = static_cast<uint32_t>(bytes.size());
        return CNA_STATUS_SUCCESS;
    });
}
