/* Traffic counters and the state of the link. A statistics record is an array of slots that its enumeration names. */
#ifndef NETPMXAPI_STATISTICS_H
#define NETPMXAPI_STATISTICS_H

#include "netpmxapi/base.h"

/* The value of a counter that the adapter does not provide. */
#define CNA_COUNTER_NOT_PROVIDED UINT64_MAX

typedef enum XGMACCounter {
    XGMAC_txPkts = 0,
    XGMAC_txOctets,
    XGMAC_txMulticastPkts,
    XGMAC_txBroadcastPkts,
    XGMAC_txUnicastPkts,
    XGMAC_txControlPkts,
    XGMAC_txPausePkts,
    XGMAC_txPkts64Octets,
    XGMAC_txPkts65to127Octets,
    XGMAC_txPkts128to255Octets,
    XGMAC_txPkts256to511Octets,
    XGMAC_txPkts512to1023Octets,
    XGMAC_txPkts1024to1518Octets,
    XGMAC_txPkts1519toMaxOctets,
    XGMAC_txUndersizePkts,
    XGMAC_txOversizePkts,
    XGMAC_rxOctets,
    XGMAC_rxPkts = 18,
    XGMAC_rxPktsOK,
    XGMAC_rxBroadcastPkts,
    XGMAC_rxMulticastPkts,
    XGMAC_rxUnicastPkts,
    XGMAC_rxUndersizePkts,
    XGMAC_rxOversizePkts,
    XGMAC_rxUndersizeFCSerrorPkts = 26,
    XGMAC_rxPkts64Octets = 33,
    XGMAC_rxPkts65to127Octets,
    XGMAC_rxPkts128to255Octets,
    XGMAC_rxPkts256to511Octets,
    XGMAC_rxPkts512to1023Octets,
    XGMAC_rxPkts1024to1518Octets,
    XGMAC_rxPkts1519toMaxOctets,
    XGMAC_rxControlPkts,
    XGMAC_rxPausePkts,
    XGMAC_txCBFCPauseFrames0 = 42,
    XGMAC_txCBFCPauseFrames1,
    XGMAC_txCBFCPauseFrames2,
    XGMAC_txCBFCPauseFrames3,
    XGMAC_txCBFCPauseFrames4,
    XGMAC_txCBFCPauseFrames5,
    XGMAC_txCBFCPauseFrames6,
    XGMAC_txCBFCPauseFrames7,
    XGMAC_txFCoEPkts,
    XGMAC_txMgmtPkts,
    XGMAC_rxCBFCPauseFrames0 = 52,
    XGMAC_rxCBFCPauseFrames1,
    XGMAC_rxCBFCPauseFrames2,
    XGMAC_rxCBFCPauseFrames3,
    XGMAC_rxCBFCPauseFrames4,
    XGMAC_rxCBFCPauseFrames5,
    XGMAC_rxCBFCPauseFrames6,
    XGMAC_rxCBFCPauseFrames7,
    XGMAC_rxFCoEPkts,
    XGMAC_rxMgmtPkts,
    XGMAC_rxPktsPriority0 = 65,
    XGMAC_rxPktsPriority1,
    XGMAC_rxPktsPriority2,
    XGMAC_rxPktsPriority3,
    XGMAC_rxPktsPriority4,
    XGMAC_rxPktsPriority5,
    XGMAC_rxPktsPriority6,
    XGMAC_rxPktsPriority7,
    XGMAC_txPktsPriority0,
    XGMAC_txPktsPriority1,
    XGMAC_txPktsPriority2,
    XGMAC_txPktsPriority3,
    XGMAC_txPktsPriority4,
    XGMAC_txPktsPriority5,
    XGMAC_txPktsPriority6,
    XGMAC_txPktsPriority7,
    XGMAC_rxPktsDiscardPriority0,
    XGMAC_rxPktsDiscardPriority1,
    XGMAC_rxPktsDiscardPriority2,
    XGMAC_rxPktsDiscardPriority3,
    XGMAC_rxPktsDiscardPriority4,
    XGMAC_rxPktsDiscardPriority5,
    XGMAC_rxPktsDiscardPriority6,
    XGMAC_rxPktsDiscardPriority7,
    XGMAC_txCalled = 89,
    XGMAC_rxError,
    XGMAC_csummed = 92,
    XGMAC_rxLroFrames,
    XGMAC_rxBytes,
    XGMAC_txBytes,
    XGMAC_rxLroBytes,
    XGMAC_lsoTxOk,
    XGMAC_xmitOn,
    XGMAC_xmitOff,
    XGMAC_skbAllocFailure,
    XGMAC_nullRxBuf,
    XGMAC_rxDmaMapError,
    XGMAC_txDmaMapError,
} XGMACCounter;

/* Slots 0-103 are counters, named or not. */
typedef struct XGMACStatistics {
    uint64_t Slots[120];
} XGMACStatistics;
CNA_ASSERT_SIZE(XGMACStatistics, 960);

typedef enum NICCounter {
    NIC_txFramesMcast = 21,
    NIC_txFramesBcast,
    NIC_txBytesUcast,
    NIC_txBytesMcast,
    NIC_txBytesBcast,
    NIC_txOk,
    NIC_txErrorCnt,
    NIC_AvgTxBF,
    NIC_txBytes = 30,
    NIC_rxFramesUcast = 50,
    NIC_rxFramesMcast,
    NIC_rxFramesBcast,
    NIC_rxBytesUcast,
    NIC_rxBytesMcast,
    NIC_rxBytesBcast,
    NIC_rxOk,
    NIC_rxErrorCnt,
    NIC_AvgRxBF,
    NIC_rxErrorResource,
    NIC_rxLroFrames,
    NIC_rxLroBytes,
    NIC_AvgLroBF,
    NIC_rxBytes,
} NICCounter;

/* Slots 1-9, 20-39, 50-82 and 93-125 are counters, named or not. */
typedef struct NICStatistics {
    uint64_t Slots[136];
} NICStatistics;
CNA_ASSERT_SIZE(NICStatistics, 1088);

typedef enum VirtualPortCounter {
    VPORT_txOctets = 0,
    VPORT_rxOctets,
    VPORT_txFrames,
    VPORT_rxFrames,
} VirtualPortCounter;

/* No call fills this record. */
typedef struct VirtualPortStatistics {
    uint64_t Slots[4];
} VirtualPortStatistics;
CNA_ASSERT_SIZE(VirtualPortStatistics, 32);

typedef enum TCPIPCounter {
    TCPIP_ipDefaultTTL = 0,
    TCPIP_ipForwarding,
    TCPIP_ipForwDatagrams,
    TCPIP_ipFragCreates,
    TCPIP_ipFragFails,
    TCPIP_ipFragOks,
    TCPIP_ipInAddrErrors,
    TCPIP_ipInDelivers,
    TCPIP_ipInDiscards,
    TCPIP_ipInHdrErrors,
    TCPIP_ipInReceives,
    TCPIP_ipInUnknownProtos,
    TCPIP_ipNumAddr,
    TCPIP_ipNumIf,
    TCPIP_ipNumRoutes,
    TCPIP_ipOutDiscards,
    TCPIP_ipOutNoRoutes,
    TCPIP_ipOutRequests,
    TCPIP_ipReasmFails,
    TCPIP_ipReasmOks,
    TCPIP_ipReasmReqds,
    TCPIP_ipReasmTimeout,
    TCPIP_ipRoutingDiscards,
    TCPIP_tcpActiveOpens = 23,
    TCPIP_tcpAttemptFails,
    TCPIP_tcpCurrEstab,
    TCPIP_tcpEstabResets,
    TCPIP_tcpInErrs,
    TCPIP_tcpInSegs,
    TCPIP_tcpMaxConn,
    TCPIP_tcpNumConns,
    TCPIP_tcpOutRsts,
    TCPIP_tcpOutSegs,
    TCPIP_tcpPassiveOpens,
    TCPIP_tcpRetransSegs,
    TCPIP_tcpRtoAlgorithm,
    TCPIP_tcpRtoMax,
    TCPIP_tcpRtoMin,
    TCPIP_tcpInDatagrams,
    TCPIP_tcpInErrors,
    TCPIP_tcpNoPorts,
    TCPIP_tcpNumAddrs,
    TCPIP_tcpOutDatagrams,
    TCPIP_icmpAddrMaskReps = 43,
    TCPIP_icmpAddrMasks,
    TCPIP_icmpDestUnreachs,
    TCPIP_icmpEchoReps,
    TCPIP_icmpEchos,
    TCPIP_icmpErrors,
    TCPIP_icmpMsgs,
    TCPIP_icmpParmProbs,
    TCPIP_icmpRedirects,
    TCPIP_icmpSrcQuenchs,
    TCPIP_icmpTimeExcds,
    TCPIP_icmpTimestampReps,
    TCPIP_icmpTimestamps,
} TCPIPCounter;

/* Slots 0-55 are counters. No call fills this record. */
typedef struct TCPIPStatistics {
    uint64_t Slots[64];
} TCPIPStatistics;
CNA_ASSERT_SIZE(TCPIPStatistics, 512);

#define CNA_DUPLEX_UNKNOWN 1u
#define CNA_DUPLEX_HALF 2u
#define CNA_DUPLEX_FULL 3u

#define CNA_CONNECTOR_TWISTED_PAIR 0x00u
#define CNA_CONNECTOR_AUI 0x01u
#define CNA_CONNECTOR_MII 0x02u
#define CNA_CONNECTOR_FIBER 0x03u
#define CNA_CONNECTOR_BNC 0x04u
#define CNA_CONNECTOR_DIRECT_ATTACH 0x05u
#define CNA_CONNECTOR_NONE 0xEFu
#define CNA_CONNECTOR_UNKNOWN 0xFFu

typedef struct LinkProperties {
    int32_t Speed; /* Mbit/s */
    uint8_t reserved4[4];
    uint32_t Status; /* CNA_LINK_* */
    uint32_t Duplex; /* CNA_DUPLEX_* */
    uint8_t reserved16[24];
    uint8_t Connector; /* CNA_CONNECTOR_* */
    uint8_t reserved41[135];
} LinkProperties;
CNA_ASSERT_SIZE(LinkProperties, 176);
CNA_ASSERT_OFFSET(LinkProperties, Status, 8);
CNA_ASSERT_OFFSET(LinkProperties, Duplex, 12);
CNA_ASSERT_OFFSET(LinkProperties, Connector, 40);

CNA_API CNA_STATUS cnaGetNICStatistics(CNA_PORT_HANDLE port, NICStatistics* statistics);
CNA_API CNA_STATUS cnaGetXGMACStatistics(CNA_PORT_HANDLE port, XGMACStatistics* statistics);
CNA_API CNA_STATUS cnaGetLinkProperties(CNA_PORT_HANDLE port, LinkProperties* properties);

#endif
