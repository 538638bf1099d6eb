// The adapter library's Data Center Bridging settings and state.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

Status cnainterface_getDCBXEnabled(CNA_PORT_HANDLE port, bool& enabled);
Status cnainterface_getOperDCBXEnabled(CNA_PORT_HANDLE port, bool& operational);
Status cnainterface_setDCBXEnabled(CNA_PORT_HANDLE port, bool enabled);

// The library has no such call, so this always answers CLI_ERR_PMX_NOT_SUPPORTED.
Status cnainterface_resetDCBX(CNA_PORT_HANDLE port);

// A DCBx error is printed in the library's words and counts as success.
LibraryStatus cnainterface_getOperBandwidthConfig(CNA_PORT_HANDLE port, OperBandwidthConfig& config);

// A record that grants no function at all is an unfilled one, and fails.
LibraryStatus cnainterface_getDCBxCapabilities(CNA_PORT_HANDLE port, DCBXCapabilities& capabilities);
// A configuration that shares out no bandwidth at all is an unfilled one, and fails.
LibraryStatus cnainterface_getDCBxConfig(CNA_PORT_HANDLE port, DCBXConfig& config);
LibraryStatus cnainterface_setDCBxConfig(CNA_PORT_HANDLE port, const DCBXConfig& config);
Status cnainterface_getDCBxTLVDetailParams(CNA_PORT_HANDLE port, DCBXTLVParams& params);
Status cnainterface_getDCBxTLVRawParams(CNA_PORT_HANDLE port, std::vector<std::uint8_t>& bytes);
