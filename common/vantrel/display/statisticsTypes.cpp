#include "vantrel/display/statisticsTypes.h"

#include "vantrel/adapter/cnaStatistics.h"

#include <algorithm>

namespace {

// A counter is shown under the name that the adapter library gives its slot.
// clang-format off
#define LINE(record, counter) {.name = #counter, .slot = record##_##counter}
#define OPTIONAL_LINE(record, counter) {.name = #counter, .slot = record##_##counter, .optional = true}

// rxUnicastPkts, txBytes and lsoTxOk are there twice; scripts may count on the position of every line.
constexpr CounterLine kXgmacLines[] = {
    LINE(XGMAC, txBroadcastPkts), LINE(XGMAC, txMulticastPkts), LINE(XGMAC, txUnicastPkts), LINE(XGMAC, rxPktsOK),
    LINE(XGMAC, rxPkts), LINE(XGMAC, txControlPkts), LINE(XGMAC, txPausePkts), LINE(XGMAC, txPkts64Octets),
    LINE(XGMAC, txPkts65to127Octets), LINE(XGMAC, txPkts128to255Octets), LINE(XGMAC, txPkts256to511Octets),
    LINE(XGMAC, txPkts512to1023Octets), LINE(XGMAC, txPkts1024to1518Octets), LINE(XGMAC, txPkts1519toMaxOctets),
    LINE(XGMAC, txUndersizePkts), LINE(XGMAC, txOversizePkts), LINE(XGMAC, rxOctets), LINE(XGMAC, rxBroadcastPkts),
    LINE(XGMAC, rxMulticastPkts), LINE(XGMAC, rxUnicastPkts), LINE(XGMAC, txPkts), LINE(XGMAC, txOctets),
    LINE(XGMAC, txBytes), LINE(XGMAC, rxUnicastPkts), LINE(XGMAC, rxUndersizePkts), LINE(XGMAC, rxOversizePkts),
    LINE(XGMAC, rxUndersizeFCSerrorPkts), LINE(XGMAC, rxPkts64Octets), LINE(XGMAC, rxPkts65to127Octets),
    LINE(XGMAC, rxPkts128to255Octets), LINE(XGMAC, rxPkts256to511Octets), LINE(XGMAC, rxPkts512to1023Octets),
    LINE(XGMAC, rxPkts1024to1518Octets), LINE(XGMAC, rxPkts1519toMaxOctets), LINE(XGMAC, rxControlPkts),
    LINE(XGMAC, rxPausePkts), LINE(XGMAC, txCBFCPauseFrames0), LINE(XGMAC, txCBFCPauseFrames1),
    LINE(XGMAC, txCBFCPauseFrames2), LINE(XGMAC, txCBFCPauseFrames3), LINE(XGMAC, txCBFCPauseFrames4),
    LINE(XGMAC, txCBFCPauseFrames5), LINE(XGMAC, txCBFCPauseFrames6), LINE(XGMAC, txCBFCPauseFrames7),
    LINE(XGMAC, txFCoEPkts), LINE(XGMAC, txMgmtPkts), LINE(XGMAC, rxCBFCPauseFrames0), LINE(XGMAC, rxCBFCPauseFrames1),
    LINE(XGMAC, rxCBFCPauseFrames2), LINE(XGMAC, rxCBFCPauseFrames3), LINE(XGMAC, rxCBFCPauseFrames4),
    LINE(XGMAC, rxCBFCPauseFrames5), LINE(XGMAC, rxCBFCPauseFrames6), LINE(XGMAC, rxCBFCPauseFrames7),
    LINE(XGMAC, rxFCoEPkts), LINE(XGMAC, rxMgmtPkts), LINE(XGMAC, rxPktsPriority0), LINE(XGMAC, rxPktsPriority1),
    LINE(XGMAC, rxPktsPriority2), LINE(XGMAC, rxPktsPriority3), LINE(XGMAC, rxPktsPriority4),
    LINE(XGMAC, rxPktsPriority5), LINE(XGMAC, rxPktsPriority6), LINE(XGMAC, rxPktsPriority7),
    LINE(XGMAC, txPktsPriority0), LINE(XGMAC, txPktsPriority1), LINE(XGMAC, txPktsPriority2),
    LINE(XGMAC, txPktsPriority3), LINE(XGMAC, txPktsPriority4), LINE(XGMAC, txPktsPriority5),
    LINE(XGMAC, txPktsPriority6), LINE(XGMAC, txPktsPriority7), LINE(XGMAC, rxPktsDiscardPriority0),
    LINE(XGMAC, rxPktsDiscardPriority1), LINE(XGMAC, rxPktsDiscardPriority2), LINE(XGMAC, rxPktsDiscardPriority3),
    LINE(XGMAC, rxPktsDiscardPriority4), LINE(XGMAC, rxPktsDiscardPriority5), LINE(XGMAC, rxPktsDiscardPriority6),
    LINE(XGMAC, rxPktsDiscardPriority7), LINE(XGMAC, txCalled), LINE(XGMAC, rxError), LINE(XGMAC, csummed),
    LINE(XGMAC, rxLroFrames), LINE(XGMAC, rxBytes), LINE(XGMAC, txBytes), LINE(XGMAC, rxLroBytes), LINE(XGMAC, lsoTxOk),
    LINE(XGMAC, xmitOn), LINE(XGMAC, xmitOff), LINE(XGMAC, lsoTxOk), LINE(XGMAC, skbAllocFailure),
    LINE(XGMAC, nullRxBuf), LINE(XGMAC, rxDmaMapError), LINE(XGMAC, txDmaMapError),
};

constexpr CounterLine kNicLines[] = {
    LINE(NIC, rxBytes), LINE(NIC, rxBytesBcast), LINE(NIC, rxBytesMcast), LINE(NIC, rxBytesUcast),
    LINE(NIC, rxFramesBcast), LINE(NIC, rxFramesMcast), LINE(NIC, rxFramesUcast), LINE(NIC, rxOk),
    LINE(NIC, rxErrorCnt), LINE(NIC, rxErrorResource), LINE(NIC, AvgRxBF), OPTIONAL_LINE(NIC, rxLroBytes),
    OPTIONAL_LINE(NIC, AvgLroBF), OPTIONAL_LINE(NIC, rxLroFrames), LINE(NIC, AvgTxBF), LINE(NIC, txBytes),
    LINE(NIC, txBytesBcast), LINE(NIC, txBytesMcast), LINE(NIC, txBytesUcast), LINE(NIC, txFramesBcast),
    LINE(NIC, txFramesMcast), LINE(NIC, txOk), LINE(NIC, txErrorCnt),
};

constexpr CounterLine kVirtualPortLines[] = {
    LINE(VPORT, txOctets), LINE(VPORT, rxOctets), LINE(VPORT, txFrames), LINE(VPORT, rxFrames),
};

constexpr CounterLine kTcpIpLines[] = {
    LINE(TCPIP, ipDefaultTTL), LINE(TCPIP, ipForwarding), LINE(TCPIP, ipForwDatagrams), LINE(TCPIP, ipFragCreates),
    LINE(TCPIP, ipFragFails), LINE(TCPIP, ipFragOks), LINE(TCPIP, ipInAddrErrors), LINE(TCPIP, ipInDelivers),
    LINE(TCPIP, ipInDiscards), LINE(TCPIP, ipInHdrErrors), LINE(TCPIP, ipInReceives), LINE(TCPIP, ipInUnknownProtos),
    LINE(TCPIP, ipNumAddr), LINE(TCPIP, ipNumIf), LINE(TCPIP, ipNumRoutes), LINE(TCPIP, ipOutDiscards),
    LINE(TCPIP, ipOutNoRoutes), LINE(TCPIP, ipOutRequests), LINE(TCPIP, ipReasmFails), LINE(TCPIP, ipReasmOks),
    LINE(TCPIP, ipReasmReqds), LINE(TCPIP, ipReasmTimeout), LINE(TCPIP, ipRoutingDiscards), LINE(TCPIP, tcpActiveOpens),
    LINE(TCPIP, tcpAttemptFails), LINE(TCPIP, tcpCurrEstab), LINE(TCPIP, tcpEstabResets), LINE(TCPIP, tcpInErrs),
    LINE(TCPIP, tcpInSegs), LINE(TCPIP, tcpMaxConn), LINE(TCPIP, tcpNumConns), LINE(TCPIP, tcpOutRsts),
    LINE(TCPIP, tcpOutSegs), LINE(TCPIP, tcpPassiveOpens), LINE(TCPIP, tcpRetransSegs), LINE(TCPIP, tcpRtoAlgorithm),
    LINE(TCPIP, tcpRtoMax), LINE(TCPIP, tcpRtoMin), LINE(TCPIP, tcpInDatagrams), LINE(TCPIP, tcpInErrors),
    LINE(TCPIP, tcpNoPorts), LINE(TCPIP, tcpNumAddrs), LINE(TCPIP, tcpOutDatagrams), LINE(TCPIP, icmpAddrMaskReps),
    LINE(TCPIP, icmpAddrMasks), LINE(TCPIP, icmpDestUnreachs), LINE(TCPIP, icmpEchoReps), LINE(TCPIP, icmpEchos),
    LINE(TCPIP, icmpErrors), LINE(TCPIP, icmpMsgs), LINE(TCPIP, icmpParmProbs), LINE(TCPIP, icmpRedirects),
    LINE(TCPIP, icmpSrcQuenchs), LINE(TCPIP, icmpTimeExcds), LINE(TCPIP, icmpTimestampReps),
    LINE(TCPIP, icmpTimestamps),
};

#undef LINE
#undef OPTIONAL_LINE
// clang-format on

constexpr SlotRange kXgmacCounters[] = {{XGMAC_txPkts, XGMAC_txDmaMapError}};
constexpr SlotRange kVirtualPortCounters[] = {{VPORT_txOctets, VPORT_rxFrames}};
constexpr SlotRange kTcpIpCounters[] = {{TCPIP_ipDefaultTTL, TCPIP_icmpTimestamps}};

// Most of the NIC record's counters have no name.
constexpr SlotRange kNicCounters[] = {{1, 9}, {20, 39}, {50, 82}, {93, 125}};
constexpr SlotRange kNicTested[] = {
    {20, NIC_AvgTxBF},
    {NIC_txBytes, NIC_txBytes},
    {NIC_rxFramesUcast, NIC_rxOk},
    {NIC_AvgRxBF, NIC_rxBytes},
};

template <typename Record>
constexpr std::size_t kSlotsOf = std::extent_v<decltype(Record::Slots)>;

template <typename Record, LibraryStatus (*Get)(CNA_PORT_HANDLE, Record&)>
LibraryStatus readFromAdapter(CNA_PORT_HANDLE port, Counters& counters)
{
    Record record{};
    const LibraryStatus status = Get(port, record);
    if (status == CLI_ERR_NONE)
        std::ranges::copy(record.Slots, counters.begin());
    return status;
}

template <void (*Announce)()>
LibraryStatus readNothing(CNA_PORT_HANDLE, Counters&)
{
    Announce();
    return CLI_ERR_NONE;
}

constexpr StatsDescriptor kDescriptors[] = {
    {.type = StatsType::XGMAC,
     .title = "MAC",
     .fileLetter = 'x',
     .slotCount = kSlotsOf<XGMACStatistics>,
     .read = readFromAdapter<XGMACStatistics, cnainterface_getXGMACStatistics>,
     .tested = kXgmacCounters,
     .subtracted = kXgmacCounters,
     .lines = kXgmacLines},
    {.type = StatsType::VirtualPort,
     .title = "virtual port",
     .fileLetter = 'v',
     .slotCount = kSlotsOf<VirtualPortStatistics>,
     .read = readNothing<cnainterface_getVirtualPortStatistics>,
     .tested = kVirtualPortCounters,
     .subtracted = kVirtualPortCounters,
     .lines = kVirtualPortLines,
     .nameWidth = 26},
    {.type = StatsType::TCPIP,
     .title = "TCP/IP",
     .fileLetter = 't',
     .slotCount = kSlotsOf<TCPIPStatistics>,
     .read = readNothing<cnainterface_getTCPIPCStatistics>,
     .tested = kTcpIpCounters,
     .subtracted = kTcpIpCounters,
     .lines = kTcpIpLines},
    {.type = StatsType::NIC,
     .title = "NIC",
     .fileLetter = 'n',
     .slotCount = kSlotsOf<NICStatistics>,
     .read = readFromAdapter<NICStatistics, cnainterface_getNICStatistics>,
     .tested = kNicTested,
     .subtracted = kNicCounters,
     .lines = kNicLines},
};

} // namespace

const StatsDescriptor& descriptorOf(StatsType type)
{
    return *std::ranges::find(kDescriptors, type, &StatsDescriptor::type);
}
