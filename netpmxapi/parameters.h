/* Port settings: which of them a port offers, the values it accepts, and their setters. PortProperties reads them. */
#ifndef NETPMXAPI_PARAMETERS_H
#define NETPMXAPI_PARAMETERS_H

#include "netpmxapi/base.h"

/* Bits of CNAParamSupportInfo's Get and Set. */
#define CNA_PARAM_CHECKSUM_OFFLOAD 0x00000001u
#define CNA_PARAM_LSO 0x00000002u
#define CNA_PARAM_IPV4_CHECKSUM 0x00000004u
#define CNA_PARAM_IPV4_TCP_CHECKSUM 0x00000008u
#define CNA_PARAM_IPV6_TCP_CHECKSUM 0x00000010u
#define CNA_PARAM_IPV4_UDP_CHECKSUM 0x00000020u
#define CNA_PARAM_IPV6_UDP_CHECKSUM 0x00000040u
#define CNA_PARAM_LSO_IPV4_V1 0x00000080u
#define CNA_PARAM_LSO_IPV4_V2 0x00000100u
#define CNA_PARAM_LSO_IPV6_V2 0x00000200u
#define CNA_PARAM_RSS 0x00000400u
#define CNA_PARAM_HEADER_DATA_SPLIT 0x00000800u
#define CNA_PARAM_JUMBO_FRAMES 0x00001000u
#define CNA_PARAM_JUMBO_FRAMES_RX 0x00002000u
#define CNA_PARAM_JUMBO_FRAMES_TX 0x00004000u
#define CNA_PARAM_WAKE_ON_LAN 0x00008000u
#define CNA_PARAM_LOCAL_ADMIN_ADDRESS 0x00010000u
#define CNA_PARAM_VLAN_ID 0x00020000u
#define CNA_PARAM_CHIMNEY_MODE 0x00040000u
#define CNA_PARAM_LRO 0x00080000u
#define CNA_PARAM_PRIORITY_FLOW_CONTROL 0x00100000u
#define CNA_PARAM_VLAN_TAGGING 0x00200000u
#define CNA_PARAM_RSS_RING_COUNT 0x00400000u
#define CNA_PARAM_HEALTH_MONITORING 0x00800000u
#define CNA_PARAM_MAX_JUMBO_BUFFERS 0x01000000u
#define CNA_PARAM_MAX_OFFLOAD_CONNECTIONS 0x02000000u
#define CNA_PARAM_RECEIVE_BUFFER_COUNT 0x04000000u
#define CNA_PARAM_TRANSMIT_BUFFER_COUNT 0x08000000u
#define CNA_PARAM_PORT_OPTIMIZATION 0x10000000u
#define CNA_PARAM_TCP_CONNECTION_OFFLOAD_IPV4 0x20000000u
#define CNA_PARAM_RX_COMPLETION_QUEUE_SIZE 0x40000000u
#define CNA_PARAM_INTERRUPT_MODERATION 0x80000000u

/* Bits of Get2 and Set2. */
#define CNA_PARAM2_PXE 0x00000001u
#define CNA_PARAM2_FLOW_CONTROL 0x00000002u

typedef struct CNAParamSupportInfo {
    uint32_t Get;
    uint32_t Set;
    uint32_t Get2;
    uint32_t Set2;
} CNAParamSupportInfo;
CNA_ASSERT_SIZE(CNAParamSupportInfo, 16);
CNA_ASSERT_OFFSET(CNAParamSupportInfo, Set, 4);
CNA_ASSERT_OFFSET(CNAParamSupportInfo, Get2, 8);
CNA_ASSERT_OFFSET(CNAParamSupportInfo, Set2, 12);

/* Modes of checksum offload and flow control. */
#define CNA_MODE_OFF 1u
#define CNA_MODE_AUTO 2u
#define CNA_MODE_RX 3u
#define CNA_MODE_TX 4u
#define CNA_MODE_RXTX 5u

/* Bits of PortProperties.LSOEnabled. */
#define CNA_LSO_ENABLED 0x1u
#define CNA_LSO_IPV4_V1 0x2u
#define CNA_LSO_IPV4_V2 0x4u
#define CNA_LSO_IPV6_V2 0x8u

#define CNA_CHIMNEY_CPU 1u
#define CNA_CHIMNEY_THROUGHPUT 2u

#define CNA_OPTIMIZE_DEFAULT 1u
#define CNA_OPTIMIZE_IP_FORWARD 2u

/* Checksum offload; every field is a CNA_MODE_*. */
typedef struct ToeConfig {
    uint32_t CheckSumOffload;
    uint32_t IPv4Offload;
    uint32_t IPv4TCPOffload;
    uint32_t IPv6TCPOffload;
    uint32_t IPv4UDPOffload;
    uint32_t IPv6UDPOffload;
    uint8_t reserved24[32];
} ToeConfig;
CNA_ASSERT_SIZE(ToeConfig, 56);
CNA_ASSERT_OFFSET(ToeConfig, IPv4Offload, 4);
CNA_ASSERT_OFFSET(ToeConfig, IPv4TCPOffload, 8);
CNA_ASSERT_OFFSET(ToeConfig, IPv6TCPOffload, 12);
CNA_ASSERT_OFFSET(ToeConfig, IPv4UDPOffload, 16);
CNA_ASSERT_OFFSET(ToeConfig, IPv6UDPOffload, 20);

typedef struct JumboFrames {
    uint32_t rxMaxSize;
    uint32_t txMaxSize;
    uint8_t rxEnabled;
    uint8_t txEnabled;
    uint8_t reserved10[30];
} JumboFrames;
CNA_ASSERT_SIZE(JumboFrames, 40);
CNA_ASSERT_OFFSET(JumboFrames, txMaxSize, 4);
CNA_ASSERT_OFFSET(JumboFrames, rxEnabled, 8);
CNA_ASSERT_OFFSET(JumboFrames, txEnabled, 9);

#define CNA_WOL_DISABLED 0u
#define CNA_WOL_MAGIC_FRAME 1u

typedef struct WolConfig {
    uint8_t Enabled; /* CNA_WOL_* */
    uint8_t reserved1[7];
    uint64_t WakeUpEvents;
    uint8_t reserved16[256];
} WolConfig;
CNA_ASSERT_SIZE(WolConfig, 272);
CNA_ASSERT_OFFSET(WolConfig, WakeUpEvents, 8);

/* The VLAN id of a port that runs without the teaming driver. */
typedef struct PortVlanId {
    uint32_t VlanId;
    uint32_t ActiveVlanId; /* differs from VlanId until a change is activated */
} PortVlanId;
CNA_ASSERT_SIZE(PortVlanId, 8);
CNA_ASSERT_OFFSET(PortVlanId, ActiveVlanId, 4);

typedef struct ModeList {
    uint32_t Modes[31]; /* CNA_MODE_* */
    uint32_t Count;
} ModeList;
CNA_ASSERT_SIZE(ModeList, 128);
CNA_ASSERT_OFFSET(ModeList, Count, 124);

typedef struct ChecksumOffloadCapabilities {
    ModeList CheckSumOffload;
    ModeList IPv4Offload;
    ModeList IPv4TCPOffload;
    ModeList IPv6TCPOffload;
    ModeList IPv4UDPOffload;
    ModeList IPv6UDPOffload;
} ChecksumOffloadCapabilities;
CNA_ASSERT_SIZE(ChecksumOffloadCapabilities, 768);
CNA_ASSERT_OFFSET(ChecksumOffloadCapabilities, IPv4Offload, 128);
CNA_ASSERT_OFFSET(ChecksumOffloadCapabilities, IPv4TCPOffload, 256);
CNA_ASSERT_OFFSET(ChecksumOffloadCapabilities, IPv6TCPOffload, 384);
CNA_ASSERT_OFFSET(ChecksumOffloadCapabilities, IPv4UDPOffload, 512);
CNA_ASSERT_OFFSET(ChecksumOffloadCapabilities, IPv6UDPOffload, 640);

typedef struct FlowControlCapabilities {
    ModeList FlowControl;
    ModeList PriorityFlowControl;
    uint8_t reserved256[4];
} FlowControlCapabilities;
CNA_ASSERT_SIZE(FlowControlCapabilities, 260);
CNA_ASSERT_OFFSET(FlowControlCapabilities, PriorityFlowControl, 128);

#define CNA_VALUES_LIST 1u
#define CNA_VALUES_RANGE 2u

typedef struct ParamValueCaps {
    uint32_t Kind; /* CNA_VALUES_* */
    uint32_t Minimum;
    uint32_t Maximum;
    uint32_t Count;
    uint32_t Values[32];
} ParamValueCaps;
CNA_ASSERT_SIZE(ParamValueCaps, 144);
CNA_ASSERT_OFFSET(ParamValueCaps, Minimum, 4);
CNA_ASSERT_OFFSET(ParamValueCaps, Maximum, 8);
CNA_ASSERT_OFFSET(ParamValueCaps, Count, 12);
CNA_ASSERT_OFFSET(ParamValueCaps, Values, 16);

CNA_API CNA_STATUS cnaGetCNAParamSupportInfo(CNA_PORT_HANDLE port, CNAParamSupportInfo* support);
CNA_API CNA_STATUS cnaGetChecksumOffloadCapabilities(CNA_PORT_HANDLE port, ChecksumOffloadCapabilities* capabilities);
CNA_API CNA_STATUS cnaGetFlowControlCapabilities(CNA_PORT_HANDLE port, FlowControlCapabilities* capabilities);
CNA_API CNA_STATUS cnaGetMTUCaps(CNA_PORT_HANDLE port, ParamValueCaps* capabilities);
CNA_API CNA_STATUS cnaGetMaxJumboBufferCaps(CNA_PORT_HANDLE port, ParamValueCaps* capabilities);
CNA_API CNA_STATUS cnaGetReceiveBufferCountCaps(CNA_PORT_HANDLE port, ParamValueCaps* capabilities);
CNA_API CNA_STATUS cnaGetTransmitBufferCountCaps(CNA_PORT_HANDLE port, ParamValueCaps* capabilities);
CNA_API CNA_STATUS cnaGetRSSRingCountCaps(CNA_PORT_HANDLE port, ParamValueCaps* capabilities);
CNA_API CNA_STATUS cnaGetPortVLANID(CNA_PORT_HANDLE port, PortVlanId* vlanId);

/* With needReset 0 a value is only stored; cnaActivateConfigParameters restarts the port with it. */
CNA_API CNA_STATUS cnaSetChecksumOffloadConfig_V2(CNA_PORT_HANDLE port, const ToeConfig* config, uint8_t needReset);
CNA_API CNA_STATUS cnaSetLargeSendOffloadEnabled_V2(CNA_PORT_HANDLE port, uint32_t bits, uint8_t needReset);
CNA_API CNA_STATUS cnaSetMTU(CNA_PORT_HANDLE port, uint32_t mtu, uint8_t needReset);
CNA_API CNA_STATUS cnaSetJumboFramesConfig_V2(CNA_PORT_HANDLE port, const JumboFrames* config, uint8_t needReset);
CNA_API CNA_STATUS cnaSetConfigLocalAdminAddress_V2(CNA_PORT_HANDLE port, CNA_MACADDR address, uint8_t needReset);
CNA_API CNA_STATUS cnaSetRSSModeEnabled_V2(CNA_PORT_HANDLE port, uint8_t enabled, uint8_t needReset);
CNA_API CNA_STATUS cnaSetLargeReceiveOffloadEnabled_V2(CNA_PORT_HANDLE port, uint8_t enabled, uint8_t needReset);
CNA_API CNA_STATUS cnaSetVLANTaggingEnabled_V2(CNA_PORT_HANDLE port, uint8_t enabled, uint8_t needReset);
CNA_API CNA_STATUS cnaSetRSSRingCount_V2(CNA_PORT_HANDLE port, uint32_t count, uint8_t needReset);
CNA_API CNA_STATUS cnaSetChimneyMode_V2(CNA_PORT_HANDLE port, uint32_t mode, uint8_t needReset);
CNA_API CNA_STATUS cnaSetMaxJumboBuffers_V2(CNA_PORT_HANDLE port, uint32_t count, uint8_t needReset);
CNA_API CNA_STATUS cnaSetReceiveBufferCount_V2(CNA_PORT_HANDLE port, uint32_t count, uint8_t needReset);
CNA_API CNA_STATUS cnaSetTransmitBufferCount_V2(CNA_PORT_HANDLE port, uint32_t count, uint8_t needReset);
CNA_API CNA_STATUS cnaSetPortOptimizationMode_V2(CNA_PORT_HANDLE port, uint32_t mode, uint8_t needReset);
CNA_API CNA_STATUS cnaSetHealthMonitoringEnabled_V2(CNA_PORT_HANDLE port, uint8_t enabled, uint8_t needReset);
CNA_API CNA_STATUS cnaSetRxCompletionQueueSize_V2(CNA_PORT_HANDLE port, uint32_t size, uint8_t needReset);
CNA_API CNA_STATUS cnaSetInterruptModerationEnabled_V2(CNA_PORT_HANDLE port, uint8_t enabled, uint8_t needReset);
CNA_API CNA_STATUS cnaSetPriorityFlowControl_V2(CNA_PORT_HANDLE port, uint32_t mode, uint8_t needReset);
CNA_API CNA_STATUS cnaSetFlowControl_V2(CNA_PORT_HANDLE port, uint32_t mode, uint8_t needReset);
CNA_API CNA_STATUS cnaSetPortVLANID_V2(CNA_PORT_HANDLE port, uint32_t vlanId, uint8_t needReset);
CNA_API CNA_STATUS cnaActivateConfigParameters(CNA_PORT_HANDLE port);

CNA_API CNA_STATUS cnaSetHeaderDataSplitEnabled(CNA_PORT_HANDLE port, uint8_t enabled);
CNA_API CNA_STATUS cnaSetTCPConnectionOffloadIPv4Enabled(CNA_PORT_HANDLE port, uint8_t enabled);
CNA_API CNA_STATUS cnaSetMaxOffloadConnections(CNA_PORT_HANDLE port, uint32_t count);
CNA_API CNA_STATUS cnaSetPortDefaultConfigParameters(CNA_PORT_HANDLE port);

/* With a null record the status alone tells whether the port has a configuration. */
CNA_API CNA_STATUS cnaGetWOLConfig(CNA_PORT_HANDLE port, WolConfig* config);
CNA_API CNA_STATUS cnaSetWOLConfig(CNA_PORT_HANDLE port, const WolConfig* config);
CNA_API CNA_STATUS cnaGetPXEEnabled(CNA_PORT_HANDLE port, uint8_t* enabled, uint8_t refresh);
CNA_API CNA_STATUS cnaSetPXEEnabled(CNA_PORT_HANDLE port, uint8_t enabled);

#endif
