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
    const CNA_STATUS status = cnaGetOperBandwidthConfig(port, zeroed(config));
    if (status != CNA_STATUS_DCBX_ERROR)
        return mapFailure(status);
    print("%s\n", cnainterface_getNETPMXAPIErrorDescription(status));
    return CLI_ERR_NONE;
}

Status cnainterface_getDCBxCapabilities(CNA_PORT_HANDLE port, DCBXCapabilities& capabilities)
{
    return callLibrary([&] { return cnaGetDCBXCapabilities(port, zeroed(capabilities)); });
}

Status cnainterface_getDCBxConfig(CNA_PORT_HANDLE port, DCBXConfig& config)
{
    return callLibrary([&] { return cnaGetDCBXConfig(port, zeroed(config)); });
}

Status cnainterface_setDCBxConfig(CNA_PORT_HANDLE port, const DCBXConfig& config)
{
    return changeHost([&] { return cnaSetDCBXConfig(port, &config); });
}

Status cnainterface_getDCBxTLVDetailParams(CNA_PORT_HANDLE port, DCBXTLVParams& params)
{
    return callLibrary([&] { return cnaGetDCBXTLVParams(port, zeroed(params)); });
}

Status cnainterface_getDCBxTLVRawParams(CNA_PORT_HANDLE port, std::vector<std::uint8_t>& bytes)
{
    constexpr std::uint32_t kMaxLength = 500;
    bytes.assign(CNA_RAW_TLV_BUFFER_SIZE, 0);
    std::uint32_t length = kMaxLength;
    const Status status = callLibrary([&] { return cnaGetRawDCBXTLVParams(port, bytes.data(), &length, 0); });
    bytes.resize(status == CLI_ERR_NONE ? std::min(length, kMaxLength) : 0);
    return status;
}
