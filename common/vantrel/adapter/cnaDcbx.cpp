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

LibraryStatus cnainterface_getOperBandwidthConfig(CNA_PORT_HANDLE port, OperBandwidthConfig& config)
{
    traceEntry();
    const CNA_STATUS status = cnaGetOperBandwidthConfig(port, zeroed(config));
    if (status != CNA_STATUS_SUCCESS)
        zeroed(config);
    // A port on which DCBX has negotiated nothing says so; the record is then empty.
    if (status == CNA_STATUS_DCBX_ERROR) {
        print("%s\n", cnainterface_getNETPMXAPIErrorDescription(status));
        return CLI_ERR_NONE;
    }
    return mapFailure(status);
}

LibraryStatus cnainterface_getDCBxCapabilities(CNA_PORT_HANDLE port, DCBXCapabilities& capabilities)
{
    // A port without any of the functions grants none of them.
    return readRecord(capabilities, [&](DCBXCapabilities* record) { return cnaGetDCBXCapabilities(port, record); });
}

LibraryStatus cnainterface_getDCBxConfig(CNA_PORT_HANDLE port, DCBXConfig& config)
{
    // Shares of 0 are a port's answer too (strict priority, or none set).
    return readRecord(config, [&](DCBXConfig* record) { return cnaGetDCBXConfig(port, record); });
}

LibraryStatus cnainterface_setDCBxConfig(CNA_PORT_HANDLE port, const DCBXConfig& config)
{
    return changeHost([&] { return cnaSetDCBXConfig(port, &config); });
}

Status cnainterface_getDCBxTLVDetailParams(CNA_PORT_HANDLE port, DCBXTLVParams& params)
{
    return readRecord(params, [&](DCBXTLVParams* record) { return cnaGetDCBXTLVParams(port, record); });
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
