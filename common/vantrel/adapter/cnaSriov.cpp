#include "vantrel/adapter/cnaSriov.h"

#include "vantrel/adapter/cnaCall.h"

LibraryStatus cnainterface_GetSRIOVStatus(const char* interfaceName, std::uint8_t* enabled, std::uint64_t* reserved)
{
    // Any byte is an answer: not 0 is enabled.
    *enabled = 0;
    return callLibrary([&] { return cnaGetSRIOVStatus(interfaceName, enabled, reserved); });
}

LibraryStatus cnainterface_getSRIOVStatus_v2(CNA_PORT_HANDLE port, std::uint32_t* enabled, std::uint32_t* vfCountPort1,
                                             std::uint32_t* vfCountPort2, std::uint32_t* reserved)
{
    // No adapter has that many functions.
    return callMarked({vfCountPort1, vfCountPort2},
                      [&] { return cnaGetSRIOVStatus_v2(port, enabled, vfCountPort1, vfCountPort2, reserved); });
}

LibraryStatus cnainterface_setSRIOVStatus(CNA_PORT_HANDLE port, const std::uint32_t* enabled,
                                          const std::uint32_t* vfCountPort1, const std::uint32_t* vfCountPort2,
                                          std::uint32_t* reserved)
{
    return changeHost([&] { return cnaSetSRIOVStatus(port, enabled, vfCountPort1, vfCountPort2, reserved); });
}

LibraryStatus cnainterface_getSRIOVCapabilities(CNA_PORT_HANDLE port, SriovCapabilities* port1,
                                                SriovCapabilities* port2)
{
    traceEntry();
    const LibraryStatus status =
        mapFailure(cnaGetSRIOVCapabilities(port, markedForAnswer(*port1), markedForAnswer(*port2)));
    const bool unwritten = leftUnwritten(*port1) || leftUnwritten(*port2);
    return status == CLI_ERR_NONE && unwritten ? unfilledRecord() : status;
}

LibraryStatus cnainterface_GetSriovPhase2Caps(CNA_PORT_HANDLE port, SriovPhase2Caps* capabilities)
{
    return callLibrary([&] { return cnaGetSriovPhase2Caps(port, capabilities); });
}

LibraryStatus cnainterface_SRIOVGetPfInfo(CNA_PORT_HANDLE port, SriovPfInfo* info, std::uint32_t* reserved)
{
    return readRecord(*info, [&](SriovPfInfo* record) { return cnaSRIOVGetPfInfo(port, record, reserved); });
}

LibraryStatus cnainterface_SRIOVGetVfInfo(CNA_PORT_HANDLE port, std::uint32_t vfIndex, SriovVfInfo* info,
                                          std::uint32_t* reserved)
{
    return readRecord(*info, [&](SriovVfInfo* record) { return cnaSRIOVGetVfInfo(port, vfIndex, record, reserved); });
}

LibraryStatus cnainterface_readVfSlot(CNA_PORT_HANDLE port, std::uint32_t slot, SriovVfInfo& info, bool& empty)
{
    std::uint32_t reserved = 0;
    CNA_STATUS answer = CNA_STATUS_SUCCESS;
    const LibraryStatus status = readRecord(info, [&](SriovVfInfo* record) {
        answer = cnaSRIOVGetVfInfo(port, slot, record, &reserved);
        return answer;
    });
    empty = answer == CNA_STATUS_NOT_FOUND;
    return status;
}

LibraryStatus cnainterface_SRIOVGetVPortInfo(CNA_PORT_HANDLE port, SriovVPortInfo* info, std::uint32_t* reserved)
{
    // The record has room for one entry.
    return callMarked({&info->vport.num_vports}, [&] { return cnaSRIOVGetVPortInfo(port, info, reserved); });
}

LibraryStatus cnainterface_GetVMQStatus(CNA_PORT_HANDLE port, VmqStatus* status, std::uint32_t* reserved)
{
    return readRecord(*status, [&](VmqStatus* record) { return cnaGetVMQStatus(port, record, reserved); });
}

LibraryStatus cnainterface_GetVMQInfo(CNA_PORT_HANDLE port, VmqInfo* info, std::uint32_t* reserved)
{
    // The caller sets the queue's index.
    const std::uint32_t queue = info->QueueIndex;
    return readRecord(*info, [&](VmqInfo* record) {
        record->QueueIndex = queue;
        return cnaGetVMQInfo(port, record, reserved);
    });
}

LibraryStatus cnainterface_SRIOVSetVfMacAddress(CNA_PORT_HANDLE port, std::uint32_t vfIndex, CNA_MACADDR address)
{
    std::uint32_t reserved = 0;
    return changeHost([&] { return cnaSRIOVSetVfMacAddress(port, vfIndex, address, &reserved); });
}

LibraryStatus cnainterface_SRIOVSetVfPortVlanId(CNA_PORT_HANDLE port, std::uint32_t vfIndex, std::uint32_t vlanId)
{
    std::uint32_t reserved = 0;
    return changeHost([&] { return cnaSRIOVSetVfPortVlanId(port, vfIndex, vlanId, &reserved); });
}

LibraryStatus cnainterface_SRIOVSetVfAntiMacSpoofChk(CNA_PORT_HANDLE port, std::uint32_t vfIndex, bool enabled)
{
    std::uint32_t reserved = 0;
    return changeHost([&] { return cnaSRIOVSetVfAntiMacSpoofChk(port, vfIndex, enabled, &reserved); });
}

LibraryStatus cnainterface_SRIOVSetVfBandwidth(CNA_PORT_HANDLE port, std::uint32_t vfIndex, std::uint32_t minimum,
                                               std::uint32_t maximum)
{
    std::uint32_t reserved = 0;
    return changeHost([&] { return cnaSRIOVSetVfBandwidth(port, vfIndex, minimum, maximum, &reserved); });
}
