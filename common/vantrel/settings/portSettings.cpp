#include "vantrel/settings/portSettings.h"

#include "vantrel/support/hostFacts.h"

#include <bit>
#include <stdexcept>

namespace {

// The number that a path of members leads to.
template <auto... Path>
constexpr SettingField kRecordField{
    .read = [](const PortRecord& record) -> SettingValue { return (record.*....*Path); },
    .write =
        [](PortRecord& record, SettingValue value) {
            auto& field = (record.*....*Path);
            field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        },
};

template <auto... Path>
constexpr SettingField kProperty = kRecordField<&PortRecord::port, Path...>;

template <auto Member>
constexpr SettingField kChecksum = kProperty<&PortProperties::ToeConfig, Member>;

template <auto Member>
constexpr SettingField kDcbx = kRecordField<&PortRecord::dcbx_settings, Member>;

template <std::uint32_t Bit>
constexpr SettingField kLsoBit{
    .read = [](const PortRecord& record) -> SettingValue { return (record.port.LSOEnabled & Bit) != 0; },
    .write = [](PortRecord& record,
                SettingValue on) { record.port.LSOEnabled = (record.port.LSOEnabled & ~Bit) | (on != 0 ? Bit : 0); },
};

template <std::size_t Group>
constexpr SettingField kGroupPercentage{
    .read = [](const PortRecord& record) -> SettingValue { return record.dcbx_settings.pg_percentage[Group]; },
    .write = [](PortRecord& record,
                SettingValue value) { record.dcbx_settings.pg_percentage[Group] = static_cast<std::uint8_t>(value); },
};

constexpr SettingField kJumboRx = kProperty<&PortProperties::JumboFrames, &JumboFrames::rxEnabled>;
constexpr SettingField kJumboTx = kProperty<&PortProperties::JumboFrames, &JumboFrames::txEnabled>;
constexpr SettingField kJumboBoth{
    .read = kJumboRx.read,
    .write =
        [](PortRecord& record, SettingValue on) {
            kJumboRx.write(record, on);
            kJumboTx.write(record, on);
        },
};

constexpr SettingField kActiveAddress{
    .read = [](const PortRecord& record) { return std::bit_cast<SettingValue>(record.port.MacAddr); },
    .write = [](PortRecord& record, SettingValue value) { record.port.MacAddr = std::bit_cast<CNA_MACADDR>(value); },
};

constexpr PortSetting dcbxSetting(PortParamId id, std::string_view name, std::string_view label, const ValueKind& kind,
                                  SettingField field, std::string_view handlerName = {})
{
    return {.id = id, .name = name, .label = label, .kind = kind, .field = field, .handlerName = handlerName};
}

// The label of these is their second name too.
constexpr PortSetting ieeeSwitch(PortParamId id, std::string_view name, std::string_view label, SettingField field,
                                 std::string_view handlerName)
{
    return {id, name, label, kDcbxSwitch, field, {}, Offered::Everywhere, label, handlerName};
}

// clang-format off
constexpr PortSetting kPortProperties[] = {
    {PORTPARAM_CHECKSUM_OFFLOAD, "Checksum_Offload_Enable", "Checksum Offload - Enable",
     kChecksumSwitch, kChecksum<&ToeConfig::CheckSumOffload>, {CNA_PARAM_CHECKSUM_OFFLOAD}},
    {PORTPARAM_IPV4_CHECKSUM, "IPv4_Checksum_Offload_Enable", "IPv4 Checksum Offload - Enable",
     kChecksumMode, kChecksum<&ToeConfig::IPv4Offload>, {CNA_PARAM_IPV4_CHECKSUM}},
    {PORTPARAM_IPV4_TCP_CHECKSUM, "IPv4_TCP_Checksum_Offload_Enable", "IPv4 TCP Checksum Offload - Enable",
     kChecksumMode, kChecksum<&ToeConfig::IPv4TCPOffload>, {CNA_PARAM_IPV4_TCP_CHECKSUM}},
    {PORTPARAM_IPV6_TCP_CHECKSUM, "IPv6_TCP_Checksum_Offload_Enable", "IPv6 TCP Checksum Offload - Enable",
     kChecksumMode, kChecksum<&ToeConfig::IPv6TCPOffload>, {CNA_PARAM_IPV6_TCP_CHECKSUM}},
    {PORTPARAM_IPV4_UDP_CHECKSUM, "IPv4_UDP_Checksum_Offload_Enable", "IPv4 UDP Checksum Offload - Enable",
     kChecksumMode, kChecksum<&ToeConfig::IPv4UDPOffload>, {CNA_PARAM_IPV4_UDP_CHECKSUM}},
    {PORTPARAM_IPV6_UDP_CHECKSUM, "IPv6_UDP_Checksum_Offload_Enable", "IPv6 UDP Checksum Offload - Enable",
     kChecksumMode, kChecksum<&ToeConfig::IPv6UDPOffload>, {CNA_PARAM_IPV6_UDP_CHECKSUM}},
    {PORTPARAM_LSO, "Large_Send_Offload_Enable", "Large Send Offload - Enable",
     kOnOff, kLsoBit<CNA_LSO_ENABLED>, {CNA_PARAM_LSO}},
    {PORTPARAM_LSO_IPV4_V1, "IPv4_Large_Send_Offload_v1_Enable", "IPv4 Large Send Offload v1 - Enable",
     kOnOff, kLsoBit<CNA_LSO_IPV4_V1>, {CNA_PARAM_LSO_IPV4_V1}},
    {PORTPARAM_LSO_IPV4_V2, "IPv4_Large_Send_Offload_v2_Enable", "IPv4 Large Send Offload v2 - Enable",
     kOnOff, kLsoBit<CNA_LSO_IPV4_V2>, {CNA_PARAM_LSO_IPV4_V2}},
    {PORTPARAM_LSO_IPV6_V2, "IPv6_Large_Send_Offload_v2_Enable", "IPv6 Large Send Offload v2 - Enable",
     kOnOff, kLsoBit<CNA_LSO_IPV6_V2>, {CNA_PARAM_LSO_IPV6_V2}},
    {PORTPARAM_RSS, "Receive_Side_Scaling_Enable", "Receive Side Scaling - Enable",
     kOnOff, kProperty<&PortProperties::RSSModeEnabled>, {CNA_PARAM_RSS}},
    {PORTPARAM_HEADER_DATA_SPLIT, "Header_Data_Split_Enable", "Header Data Split - Enable",
     kOnOff, kProperty<&PortProperties::HeaderDataSplitEnabled>, {CNA_PARAM_HEADER_DATA_SPLIT}},
    {PORTPARAM_LOCAL_ADMIN_ADDRESS, "LOCAL_Administered_Address_MAC", "LOCAL Administered Address MAC",
     kMacAddress, kActiveAddress, {CNA_PARAM_LOCAL_ADMIN_ADDRESS}},
    {PORTPARAM_WAKE_ON_LAN, "Port_Wake_On_LAN_Option", "Port Wake On LAN Option",
     kWakeOnLan, kProperty<&PortProperties::WolConfig, &WolConfig::Enabled>, {CNA_PARAM_WAKE_ON_LAN}},
    {PORTPARAM_VLAN_ID, "VLAN_ID", "Vlan Id",
     kVlanId, kRecordField<&PortRecord::vlan_id>, {CNA_PARAM_VLAN_ID}},
    {PORTPARAM_CHIMNEY_MODE, "Chimney_Mode", "Chimney Mode",
     kChimneyMode, kProperty<&PortProperties::ChimneyMode>, {CNA_PARAM_CHIMNEY_MODE}},
    {PORTPARAM_LRO, "Large_Receive_Offload", "Large Receive Offload",
     kOnOff, kProperty<&PortProperties::LROEnabled>, {CNA_PARAM_LRO}, Offered::ExceptOnWindows2012},
    {PORTPARAM_PRIORITY_TAGGING, "Priority_Tagging", "Priority Tagging",
     kPriorityTagging, kProperty<&PortProperties::PriorityFlowControl>, {CNA_PARAM_PRIORITY_FLOW_CONTROL}},
    {PORTPARAM_VLAN_TAGGING, "Vlan_Tagging", "Vlan Tagging",
     kOnOff, kProperty<&PortProperties::VLANTaggingEnabled>, {CNA_PARAM_VLAN_TAGGING}},
    {PORTPARAM_RSS_RING_COUNT, "Receive_Side_Scaling_Ring", "Receive Side Scaling Ring",
     kAdapterCount, kProperty<&PortProperties::RSSRingCount>, {CNA_PARAM_RSS_RING_COUNT}},
    {PORTPARAM_HEALTH_MONITORING, "Health_Monitoring", "Health Monitoring",
     kOnOff, kProperty<&PortProperties::HealthMonitoringEnabled>, {CNA_PARAM_HEALTH_MONITORING}},
    {PORTPARAM_MAX_JUMBO_BUFFERS, "Max_Jumbo_Buffers", "Max Jumbo Buffers",
     kAdapterCount, kProperty<&PortProperties::MaxJumboBuffers>, {CNA_PARAM_MAX_JUMBO_BUFFERS}},
    {PORTPARAM_MAX_OFFLOAD_CONNECTIONS, "Max_Offload_Connections", "Max Offload Connections",
     kConnectionCount, kProperty<&PortProperties::MaxOffloadConnections>, {CNA_PARAM_MAX_OFFLOAD_CONNECTIONS}},
    {PORTPARAM_RECEIVE_BUFFERS, "Receive_Buffer_Size", "Receive Buffer Size",
     kAdapterCount, kProperty<&PortProperties::ReceiveBufferCount>, {CNA_PARAM_RECEIVE_BUFFER_COUNT}},
    {PORTPARAM_TRANSMIT_BUFFERS, "Transmit_Buffer_Size", "Transmit Buffer Size",
     kAdapterCount, kProperty<&PortProperties::TransmitBufferCount>, {CNA_PARAM_TRANSMIT_BUFFER_COUNT}},
    {PORTPARAM_PORT_OPTIMIZE, "Port_Optimize", "Port Optimize",
     kOptimization, kProperty<&PortProperties::PortOptimizationMode>, {CNA_PARAM_PORT_OPTIMIZATION}},
    {PORTPARAM_TCP_CONNECTION_OFFLOAD_IPV4, "TCP_Connection_Offload_IPv4", "TCP Connection Offload - IPv4",
     kOnOff, kProperty<&PortProperties::TCPConnectionOffloadIPv4Enabled>, {CNA_PARAM_TCP_CONNECTION_OFFLOAD_IPV4}},
    {PORTPARAM_COMPLETION_QUEUE_SIZE, "Completion_Queue_Size", "Completion Queue Size",
     kQueueSize, kProperty<&PortProperties::RxCompletionQueueSize>, {CNA_PARAM_RX_COMPLETION_QUEUE_SIZE}},
    {PORTPARAM_INTERRUPT_MODERATION, "Interrupt_Moderation", "Interrupt Moderation",
     kOnOff, kProperty<&PortProperties::InterruptModerationEnabled>, {CNA_PARAM_INTERRUPT_MODERATION}},
    {PORTPARAM_PXE, "Port_PXE_Enable", "Port PXE - Enable",
     kPxeSwitch, kProperty<&PortProperties::PXEEnabled>, {.second = CNA_PARAM2_PXE}},
    {PORTPARAM_FLOW_CONTROL, "Flow_Control", "Flow Control",
     kFlowControl, kProperty<&PortProperties::FlowControl>, {.second = CNA_PARAM2_FLOW_CONTROL}, Offered::Everywhere,
     "Flow_Control2"},
    {PORTPARAM_FRAME_SIZE, "Frame_Size", "Frame Size",
     kAdapterCount, kRecordField<&PortRecord::mtu_value>, {CNA_PARAM_JUMBO_FRAMES}, Offered::WithFrameSize, {},
     "Jumbo_Frames_MTU"},
    {PORTPARAM_JUMBO_FRAMES, "Jumbo_Frames_MTU_Enable", "Jumbo Frames MTU - Enable",
     kOnOff, kJumboBoth, {CNA_PARAM_JUMBO_FRAMES}, Offered::WithJumboSwitches},
    {PORTPARAM_JUMBO_FRAMES_RX, "Jumbo_Frames_MTU_Enable_Rx", "Jumbo Frames MTU - Enable Rx",
     kOnOff, kJumboRx, {CNA_PARAM_JUMBO_FRAMES_RX}, Offered::WithJumboSwitches},
    {PORTPARAM_JUMBO_FRAMES_TX, "Jumbo_Frames_MTU_Enable_Tx", "Jumbo Frames MTU - Enable Tx",
     kOnOff, kJumboTx, {CNA_PARAM_JUMBO_FRAMES_TX}, Offered::WithJumboSwitches},
};

constexpr PortSetting kFixedJumboSwitches[] = {
    {PORTPARAM_JUMBO_9000, "Jumbo_Frames_MTU_9000_Enable", "Jumbo Frames MTU 9000 - Enable",
     kOnOff, kJumboBoth, {}, Offered::Nowhere},
    {PORTPARAM_JUMBO_9000_RX, "Jumbo_Frames_MTU_9000_Enable_Rx", "Jumbo Frames MTU 9000 - Enable Rx",
     kOnOff, kJumboRx, {}, Offered::Nowhere},
    {PORTPARAM_JUMBO_9000_TX, "Jumbo_Frames_MTU_9000_Enable_Tx", "Jumbo Frames MTU 9000 - Enable Tx",
     kOnOff, kJumboTx, {}, Offered::Nowhere},
};

constexpr PortSetting kDcbxFlags[] = {
    {PORTPARAM_DCBX_ENABLE_FLAG, "DCBX_Enable", "DCBX Enable",
     kOnOff, kRecordField<&PortRecord::dcbx_enabled>},
    {PORTPARAM_DCBX_OPERATIONAL_FLAG, "DCBX_Operational", "DCBX Operational",
     kOnOff, kRecordField<&PortRecord::dcbx_enabled>},
};

constexpr PortSetting kDcbxSettings[] = {
    dcbxSetting(PORTPARAM_DCBX_ENABLED, "DCBx_Enabled", "DCBC Enabled",
                kDcbxSwitch, kDcbx<&DcbxSettings::enabled>, "DCBxEnabled"),
    dcbxSetting(PORTPARAM_DCBX_WILLING, "DCBx_Willing", "DCBX Willing",
                kDcbxSwitch, kDcbx<&DcbxSettings::willing>, "DCBxWilling"),
    dcbxSetting(PORTPARAM_DCBX_PORT_PAUSE_TYPE, "Port_Pause_Type", "Port Pause Type",
                kDcbxPauseType, kDcbx<&DcbxSettings::pause_type>, "PortPauseType"),
    dcbxSetting(PORTPARAM_DCBX_SAN_PRIORITY_COS, "SAN_Priority_CoS", "SAN Priority CoS",
                kDcbxPriority, kDcbx<&DcbxSettings::san_priority_cos>, "SANPriorityCoS"),
    dcbxSetting(PORTPARAM_DCBX_FCOE_PRIORITY_COS, "FCOE_Priority_CoS", "FCOE Priority CoS",
                kDcbxPriority, kDcbx<&DcbxSettings::fcoe_priority_cos>, "FCOEPriorityCoS"),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_TXMODE, "PriorityTxMode", "Priority Tx Mode",
                kDcbxTxMode, kDcbx<&DcbxSettings::priority_tx_mode>),
    dcbxSetting(PORTPARAM_DCBX_LAN_UNUSED_BW_TO_SAN, "LAN_Unused_Bandwidth_To_SAN", "LAN Unused Bandwidth To SAN",
                kDcbxByte, kDcbx<&DcbxSettings::lan_unused_bw_to_san>),
    dcbxSetting(PORTPARAM_DCBX_SAN_UNUSED_BW_TO_LAN, "SAN_Unused_Bandwidth_To_LAN", "SAN Unused Bandwidth To LAN",
                kDcbxByte, kDcbx<&DcbxSettings::san_unused_bw_to_lan>),
    dcbxSetting(PORTPARAM_DCBX_SAN_BW_PERCENTAGE, "SAN_Bandwidth_Percentage", "SAN Bandwidth Percentage",
                kDcbxPercentage, kDcbx<&DcbxSettings::san_bw_percentage>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP0, "Priority_Group_0_Percentage", "Priority Group 0 Percentage",
                kDcbxPercentage, kGroupPercentage<0>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP1, "Priority_Group_1_Percentage", "Priority Group 1 Percentage",
                kDcbxPercentage, kGroupPercentage<1>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP2, "Priority_Group_2_Percentage", "Priority Group 2 Percentage",
                kDcbxPercentage, kGroupPercentage<2>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP3, "Priority_Group_3_Percentage", "Priority Group 3 Percentage",
                kDcbxPercentage, kGroupPercentage<3>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP4, "Priority_Group_4_Percentage", "Priority Group 4 Percentage",
                kDcbxPercentage, kGroupPercentage<4>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP5, "Priority_Group_5_Percentage", "Priority Group 5 Percentage",
                kDcbxPercentage, kGroupPercentage<5>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP6, "Priority_Group_6_Percentage", "Priority Group 6 Percentage",
                kDcbxPercentage, kGroupPercentage<6>),
    dcbxSetting(PORTPARAM_DCBX_PRIORITY_GROUP7, "Priority_Group_7_Percentage", "Priority Group 7 Percentage",
                kDcbxPercentage, kGroupPercentage<7>),
    dcbxSetting(PORTPARAM_DCBX_LAN_BW_PERCENTAGE, "LAN_Bandwidth_Percentage", "LAN Bandwidth Percentage",
                kDcbxPercentage, kDcbx<&DcbxSettings::lan_bw_percentage>),
    ieeeSwitch(PORTPARAM_IEEE_DCBX_ENABLED, "IEEE DCBx_Enabled", "IEEE_DCBx_Enabled",
               kDcbx<&DcbxSettings::ieee_enabled>, "IEEEDCBxEnabled"),
    ieeeSwitch(PORTPARAM_IEEE_DCBX_MAKE_RECOMMENDATION, "IEEE DCBX MakeRecommendation", "Make_Recommendation",
               kDcbx<&DcbxSettings::ieee_make_recommendation>, "IEEEDCBX_Recommendation"),
    ieeeSwitch(PORTPARAM_IEEE_DCBX_ETS_CFG_WILLING, "IEEE DCBX ETSCFGWilling", "ETS_Cfg_Willing",
               kDcbx<&DcbxSettings::ieee_ets_cfg_willing>, "IEEEDCBX_ETSCfgWilling"),
    ieeeSwitch(PORTPARAM_IEEE_DCBX_PFC_CFG_WILLING, "IEEE DCBX PFCCFGWilling", "PFC_Cfg_Willing",
               kDcbx<&DcbxSettings::ieee_pfc_cfg_willing>, "IEEEDCBX_PFCCfgWilling"),
};
// clang-format on

constexpr SettingGroup kGroups[] = {
    {kPortPropertyGroup, kPortProperties},
    {kFixedJumboGroup, kFixedJumboSwitches},
    {kDcbxFlagGroup, kDcbxFlags},
    {kInternalGroup, kDcbxSettings},
};

} // namespace

bool PortSetting::isOfferedOn(int instance) const
{
    switch (offered) {
    case Offered::WithJumboSwitches:
        return display_Jumbo_Frames_Config(instance);
    case Offered::WithFrameSize:
        return !display_Jumbo_Frames_Config(instance);
    case Offered::ExceptOnWindows2012:
        return !nutils_isWindows2012();
    case Offered::Nowhere:
        return false;
    case Offered::Everywhere:
        break;
    }
    return true;
}

std::span<const SettingGroup> settingGroups()
{
    return kGroups;
}

const PortSetting& portSetting(std::uint32_t id)
{
    for (const SettingGroup& group : kGroups)
        for (const PortSetting& setting : group.settings)
            if (setting.id == id)
                return setting;
    throw std::out_of_range{"the parameter row is no port setting"};
}
