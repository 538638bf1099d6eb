#include "vantrel/adapter/cnaDcbx.h"

#include "vantrel/adapter/cnaCall.h"

#include <algorithm>

Status cnainterface_getDCBXEnabled(CNA_PORT_HANDLE port, bool& enabled)
{
    const auto read = [&](std::uint8_t* flag) { return cnaGetDCBXEnabled(port, flag); };
    return callLibrary([&] { return fillFlag(enabled, read); });
}

Status cnainterface_getOperDCBXEnabled(CNA_PORT_HANDLE port, bool& operational)
{
    const auto read = [&](std::uint8_t* flag) { return cnaGetOperDCBXEnabled(port, flag); };
    return callLibrary([&] { return fillFlag(operational, read); });
}

Status cnainterface_setDCBXEnabled(CNA_PORT_HANDLE port, bool enabled)
{
    return changeHost([&] { return cnaSetDCBXEnabled(port, enabled); });
}

Status cnainterface_resetDCBX([[maybe_unused]] CNA_PORT_HANDLE port)
{
    return callLibrary([] { return CNA_STATUS_NOT_SUPPORTED; });
}

Status cnainterface_getOperBandwidthConfig(CNA_PORT_HANDLE port, OperBandwidthConfig& config)
{
    traceEntry();
    const CNA_STATUS status = cnaGetOperBandwidthConfig(port, markedThroughout(config));
    const bool untouched = isStillMarked(config);
    if (untouched || status != CNA_STATUS_SUCCESS)
        zeroed(config);
    // A port on which DCBX has negotiated nothing says so; the record is then empty.
    if (status == CNA_STATUS_DCBX_ERROR) {
        print("%s\n", cnainterface_getNETPMXAPIErrorDescription(status));
        return CLI_ERR_NONE;
    }
    return status == CNA_STATUS_SUCCESS && untouched ? unfilledRecord() : mapFailure(status);
}

Status cnainterface_getDCBxCapabilities(CNA_PORT_HANDLE port, DCBXCapabilities& capabilities)
{
    // The library writes its flags as 0 or 1; a port without any of the functions grants none of them.
    return readMarked<&DCBXCapabilities::GetRawDCBXTLVParams, &DCBXCapabilities::GetDCBXTLVParams,
                      &DCBXCapabilities::GetDCBXConfig, &DCBXCapabilities::SetDCBXConfig,
                      &DCBXCapabilities::DCBXConfigIeeeExt>(
        capabilities, [&](DCBXCapabilities* record) { return cnaGetDCBXCapabilities(port, record); });
}

Status cnainterface_getDCBxConfig(CNA_PORT_HANDLE port, DCBXConfig& config)
{
    // Flags are 0 or 1 and the modes small numbers; shares of 0 are a port's answer too (strict priority, or none set).
    return readMarked<&DCBXConfig::Enabled, &DCBXConfig::PauseType, &DCBXConfig::PriorityTxMode,
                      &DCBXConfig::IeeeEnabled>(config,
                                                [&](DCBXConfig* record) { return cnaGetDCBXConfig(port, record); });
}

Status cnainterface_setDCBxConfig(CNA_PORT_HANDLE port, const DCBXConfig& config)
{
    return changeHost([&] { return cnaSetDCBXConfig(port, &config); });
}

Status cnainterface_getDCBxTLVDetailParams(CNA_PORT_HANDLE port, DCBXTLVParams& params)
{
    return readMarkedThroughout(params, [&](DCBXTLVParams* record) { return cnaGetDCBXTLVParams(port, record); });
}

Status cnainterface_getDCBxTLVRawParams(CNA_PORT_HANDLE port, std::vector<std::uint8_t>& bytes)
{
    constexpr std::uint32_t kMaxLength = 500;
    bytes.assign(CNA_RAW_TLV_BUFFER_SIZE, kMarkByte);
    std::uint32_t length = kMaxLength;
    Status status = callLibrary([&] { return cnaGetRawDCBXTLVParams(port, bytes.data(), &length, 0); });
    // An answer writes its bytes, or at least their length.
    const bool untouched =
        length == kMaxLength && std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == kMarkByte; });
    if (status == CLI_ERR_NONE && untouched)
        status = unfilledRecord();
    bytes.resize(status == CLI_ERR_NONE ? std::min(length, kMaxLength) : 0);
    return status;
}
