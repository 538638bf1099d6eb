#include "vantrel/adapter/cnaParameters.h"

#include "vantrel/adapter/cnaCall.h"
#include "vantrel/adapter/discovery.h"

namespace {

constexpr std::uint8_t kNoReset = 0;
constexpr std::uint8_t kRefresh = 1;

// Every answer names the kind of its values.
template <CNA_STATUS (*Get)(CNA_PORT_HANDLE, ParamValueCaps*)>
LibraryStatus readValueCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities, Caller caller = {})
{
    return readRecord(
        capabilities, [&](ParamValueCaps* record) { return Get(port, record); }, caller);
}

} // namespace

LibraryStatus cnainterface_getCNAParamSupportInfo(CNA_PORT_HANDLE port, CNAParamSupportInfo& support)
{
    // Clear masks are an answer: nothing is supported.
    return readRecord(support, [&](CNAParamSupportInfo* record) { return cnaGetCNAParamSupportInfo(port, record); });
}

LibraryStatus cnainterface_getChecksumOffloadCapabilities(CNA_PORT_HANDLE port,
                                                          ChecksumOffloadCapabilities& capabilities)
{
    return readRecord(capabilities, [&](auto* record) { return cnaGetChecksumOffloadCapabilities(port, record); });
}

LibraryStatus cnainterface_getFlowControlCapabilities(CNA_PORT_HANDLE port, FlowControlCapabilities& capabilities)
{
    return readRecord(capabilities, [&](auto* record) { return cnaGetFlowControlCapabilities(port, record); });
}

LibraryStatus cnainterface_getMTUCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities)
{
    return traceResult(readValueCaps<cnaGetMTUCaps>(port, capabilities));
}

LibraryStatus cnainterface_getMaxJumboBufferCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities)
{
    return readValueCaps<cnaGetMaxJumboBufferCaps>(port, capabilities);
}

LibraryStatus cnainterface_getReceiveBufferCountCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities)
{
    return readValueCaps<cnaGetReceiveBufferCountCaps>(port, capabilities);
}

LibraryStatus cnainterface_cnaGetTransmitBufferCountCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities)
{
    return readValueCaps<cnaGetTransmitBufferCountCaps>(port, capabilities);
}

LibraryStatus cnainterface_getRSSRingCountCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities)
{
    return readValueCaps<cnaGetRSSRingCountCaps>(port, capabilities);
}

Status cnainterface_getPortVLANID(CNA_PORT_HANDLE port, PortVlanId& vlanId)
{
    return callLibrary([&] { return cnaGetPortVLANID(port, zeroed(vlanId)); });
}

Status cnainterface_setChecksumOffloadConfig_V2(CNA_PORT_HANDLE port, ToeConfig config)
{
    return changeHost([&] { return cnaSetChecksumOffloadConfig_V2(port, &config, kNoReset); });
}

Status cnainterface_setJumboFramesConfig_V2(CNA_PORT_HANDLE port, JumboFrames config)
{
    return changeHost([&] { return cnaSetJumboFramesConfig_V2(port, &config, kNoReset); });
}

Status cnainterface_setMTUConfig(CNA_PORT_HANDLE port, std::uint32_t mtu)
{
    return traceResult(changeHost([&] { return cnaSetMTU(port, mtu, kNoReset); }));
}

Status cnainterface_setLargeSendOffloadEnabled_V2(CNA_PORT_HANDLE port, std::uint32_t bits)
{
    return changeHost([&] { return cnaSetLargeSendOffloadEnabled_V2(port, bits, kNoReset); });
}

Status cnainterface_setRSSModeEnabled_V2(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetRSSModeEnabled_V2(port, enabled, kNoReset); });
}

Status cnainterface_setLargeReceiveOffloadEnabled_V2(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetLargeReceiveOffloadEnabled_V2(port, enabled, kNoReset); });
}

Status cnainterface_setVLANTaggingEnabled_V2(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetVLANTaggingEnabled_V2(port, enabled, kNoReset); });
}

Status cnainterface_setHealthMonitoringEnabled_V2(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetHealthMonitoringEnabled_V2(port, enabled, kNoReset); });
}

Status cnainterface_setInterruptModerationEnabled_V2(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetInterruptModerationEnabled_V2(port, enabled, kNoReset); });
}

Status cnainterface_setRSSRingCount_V2(CNA_PORT_HANDLE port, std::uint32_t count)
{
    return changeHost([&] { return cnaSetRSSRingCount_V2(port, count, kNoReset); });
}

Status cnainterface_setChimneyMode_V2(CNA_PORT_HANDLE port, std::uint32_t mode)
{
    return changeHost([&] { return cnaSetChimneyMode_V2(port, mode, kNoReset); });
}

Status cnainterface_setMaxJumboBuffers_V2(CNA_PORT_HANDLE port, std::uint32_t count)
{
    return changeHost([&] { return cnaSetMaxJumboBuffers_V2(port, count, kNoReset); });
}

Status cnainterface_setReceiveBufferCount_V2(CNA_PORT_HANDLE port, std::uint32_t count)
{
    return changeHost([&] { return cnaSetReceiveBufferCount_V2(port, count, kNoReset); });
}

Status cnainterface_setTransmitBufferCount_V2(CNA_PORT_HANDLE port, std::uint32_t count)
{
    return changeHost([&] { return cnaSetTransmitBufferCount_V2(port, count, kNoReset); });
}

Status cnainterface_setPortOptimizationMode_V2(CNA_PORT_HANDLE port, std::uint32_t mode)
{
    return changeHost([&] { return cnaSetPortOptimizationMode_V2(port, mode, kNoReset); });
}

Status cnainterface_setRxCompletionQueueSize_V2(CNA_PORT_HANDLE port, std::uint32_t size)
{
    return changeHost([&] { return cnaSetRxCompletionQueueSize_V2(port, size, kNoReset); });
}

Status cnainterface_setPortVLANID_V2(CNA_PORT_HANDLE port, std::uint32_t vlanId)
{
    if (const Status status = beginChange(); status != CLI_ERR_NONE)
        return status;
    return mapFailureExcept(CLI_ERR_CLI_VT_DRIVER_INSTALLED, cnaSetPortVLANID_V2(port, vlanId, kNoReset));
}

Status cnainterface_setPriorityFlowControl_V2(CNA_PORT_HANDLE port, std::uint32_t mode)
{
    return changeHost([&] { return cnaSetPriorityFlowControl_V2(port, mode, kNoReset); });
}

Status cnainterface_setFlowControl_V2(CNA_PORT_HANDLE port, std::uint32_t mode)
{
    return changeHost([&] {
        trace("User passed portHandle=%lld setting=%lld needReset=%lld\n", port, mode, kNoReset);
        return cnaSetFlowControl_V2(port, mode, kNoReset);
    });
}

Status cnainterface_setLocalAdminAddress_V2(CNA_PORT_HANDLE port, CNA_MACADDR address)
{
    if (const Status status = beginChange(); status != CLI_ERR_NONE)
        return status;
    return mapFailureExcept(CNA_STATUS_INVALID_MACADDR, cnaSetConfigLocalAdminAddress_V2(port, address, kNoReset));
}

LibraryStatus cnainterface_activateConfigParameters(CNA_PORT_HANDLE port)
{
    return changeHost([&] { return cnaActivateConfigParameters(port); });
}

Status cnainterface_setHeaderDataSplitEnabled(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetHeaderDataSplitEnabled(port, enabled); });
}

Status cnainterface_setTCPConnectionOffloadIPv4Enabled(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetTCPConnectionOffloadIPv4Enabled(port, enabled); });
}

Status cnainterface_setMaxOffloadConnections(CNA_PORT_HANDLE port, std::uint32_t count)
{
    return changeHost([&] { return cnaSetMaxOffloadConnections(port, count); });
}

LibraryStatus cnainterface_setWOLConfig(CNA_PORT_HANDLE port, WolConfig config)
{
    return changeHost([&] { return cnaSetWOLConfig(port, &config); });
}

LibraryStatus cnainterface_setPXEEnabled(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetPXEEnabled(port, enabled); });
}

LibraryStatus cnainterface_getPXEEnabled(CNA_PORT_HANDLE port, bool& enabled)
{
    const auto read = [&](std::uint8_t* flag) { return cnaGetPXEEnabled(port, flag, kRefresh); };
    return callLibrary([&] { return fillFlag(enabled, read); });
}

Status cnainterface_getWOLConfig(CNA_PORT_HANDLE port)
{
    return callLibrary([&] { return cnaGetWOLConfig(port, nullptr); });
}

Status cnainterface_RestoreDefaultsForPort(CNA_PORT_HANDLE port)
{
    LibraryStatus status = changeHost([&] { return cnaSetPortDefaultConfigParameters(port); });
    if (status == CLI_ERR_PMX_REBOOT_REQUIRED) {
        print("\n");
        print("Reboot required to complete restore defaults operation.\n");
        print("\n");
    } else if (status != CLI_ERR_NONE) {
        // The menu goes on after this, so the failure has to be told here.
        printError("Unable to restore port default values (%s).\n", status.reason());
    } else {
        print("Restoring port default values...\n");
        // The defaults are written, whatever the reload after them reads back; the run still fails where it cannot.
        const Refreshed refreshed = nicadapter_refresh();
        status = firstFailure(refreshed.status, refreshed.readBack);
        print("Successfully restored port default values.\n");
        if (refreshed.status != CLI_ERR_NONE)
            printWarning("Unable to read the ports again after restoring the defaults.\n");
    }
    trace("%s: rc=%d\n", __func__, static_cast<Status>(status));
    return status;
}

Status cnainterface_getDefaultIfPropertyList(std::uint32_t kind, IfPropertyList& list)
{
    return readRecord(list, [&](IfPropertyList* record) { return cnaGetDefaultIfPropertyList(kind, record); });
}

std::string cnainterface_getIfPropertyDescription(std::uint32_t kind, std::uint32_t propertyId)
{
    traceEntry();
    return std::string{textOrEmpty(cnaGetIfPropertyDescription(kind, propertyId))};
}

LibraryStatus cnainterface_getIfPropertyList(const std::string& interfaceName, IfPropertyList& list)
{
    // An interface without properties answers a count of 0.
    return readRecord(list,
                      [&](IfPropertyList* record) { return cnaGetIfPropertyList(interfaceName.c_str(), record); });
}

Status cnainterface_setIfPropertyList(const std::string& interfaceName, const IfPropertyList& list)
{
    return changeHost([&] { return cnaSetIfPropertyList(interfaceName.c_str(), &list); });
}
