// The adapter library's port settings and interface properties.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

LibraryStatus cnainterface_getCNAParamSupportInfo(CNA_PORT_HANDLE port, CNAParamSupportInfo& support);
LibraryStatus cnainterface_getChecksumOffloadCapabilities(CNA_PORT_HANDLE port,
                                                          ChecksumOffloadCapabilities& capabilities);
LibraryStatus cnainterface_getFlowControlCapabilities(CNA_PORT_HANDLE port, FlowControlCapabilities& capabilities);
LibraryStatus cnainterface_getMTUCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities);
LibraryStatus cnainterface_getMaxJumboBufferCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities);
LibraryStatus cnainterface_getReceiveBufferCountCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities);
LibraryStatus cnainterface_cnaGetTransmitBufferCountCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities);
LibraryStatus cnainterface_getRSSRingCountCaps(CNA_PORT_HANDLE port, ParamValueCaps& capabilities);
Status cnainterface_getPortVLANID(CNA_PORT_HANDLE port, PortVlanId& vlanId);

// These only store the value; cnainterface_activateConfigParameters restarts the port with it.
Status cnainterface_setChecksumOffloadConfig_V2(CNA_PORT_HANDLE port, ToeConfig config);
Status cnainterface_setJumboFramesConfig_V2(CNA_PORT_HANDLE port, JumboFrames config);
Status cnainterface_setMTUConfig(CNA_PORT_HANDLE port, std::uint32_t mtu);
Status cnainterface_setLargeSendOffloadEnabled_V2(CNA_PORT_HANDLE port, std::uint32_t bits);
Status cnainterface_setRSSModeEnabled_V2(CNA_PORT_HANDLE port, bool enabled);
Status cnainterface_setLargeReceiveOffloadEnabled_V2(CNA_PORT_HANDLE port, bool enabled);
Status cnainterface_setVLANTaggingEnabled_V2(CNA_PORT_HANDLE port, bool enabled);
Status cnainterface_setHealthMonitoringEnabled_V2(CNA_PORT_HANDLE port, bool enabled);
Status cnainterface_setInterruptModerationEnabled_V2(CNA_PORT_HANDLE port, bool enabled);
Status cnainterface_setRSSRingCount_V2(CNA_PORT_HANDLE port, std::uint32_t count);
Status cnainterface_setChimneyMode_V2(CNA_PORT_HANDLE port, std::uint32_t mode);
Status cnainterface_setMaxJumboBuffers_V2(CNA_PORT_HANDLE port, std::uint32_t count);
Status cnainterface_setReceiveBufferCount_V2(CNA_PORT_HANDLE port, std::uint32_t count);
Status cnainterface_setTransmitBufferCount_V2(CNA_PORT_HANDLE port, std::uint32_t count);
Status cnainterface_setPortOptimizationMode_V2(CNA_PORT_HANDLE port, std::uint32_t mode);
Status cnainterface_setRxCompletionQueueSize_V2(CNA_PORT_HANDLE port, std::uint32_t size);
Status cnainterface_setPortVLANID_V2(CNA_PORT_HANDLE port, std::uint32_t vlanId);
Status cnainterface_setPriorityFlowControl_V2(CNA_PORT_HANDLE port, std::uint32_t mode);
Status cnainterface_setFlowControl_V2(CNA_PORT_HANDLE port, std::uint32_t mode);

// Also only stores. An address that the adapter refuses gives CLI_ERR_PMX_INVALID_MACADDR.
Status cnainterface_setLocalAdminAddress_V2(CNA_PORT_HANDLE port, CNA_MACADDR address);

LibraryStatus cnainterface_activateConfigParameters(CNA_PORT_HANDLE port);

Status cnainterface_setHeaderDataSplitEnabled(CNA_PORT_HANDLE port, bool enabled);
Status cnainterface_setTCPConnectionOffloadIPv4Enabled(CNA_PORT_HANDLE port, bool enabled);
Status cnainterface_setMaxOffloadConnections(CNA_PORT_HANDLE port, std::uint32_t count);
LibraryStatus cnainterface_setWOLConfig(CNA_PORT_HANDLE port, WolConfig config);
LibraryStatus cnainterface_setPXEEnabled(CNA_PORT_HANDLE port, bool enabled);
LibraryStatus cnainterface_getPXEEnabled(CNA_PORT_HANDLE port, bool& enabled);

// Only tells whether the configuration can be read.
Status cnainterface_getWOLConfig(CNA_PORT_HANDLE port);

// Reports to the user and refreshes the port model, which voids every record of it.
Status cnainterface_RestoreDefaultsForPort(CNA_PORT_HANDLE port);

// kind is one of CNA_IF_KIND_*. A description that the library lacks is empty.
Status cnainterface_getDefaultIfPropertyList(std::uint32_t kind, IfPropertyList& list);
std::string cnainterface_getIfPropertyDescription(std::uint32_t kind, std::uint32_t propertyId);

LibraryStatus cnainterface_getIfPropertyList(const std::string& interfaceName, IfPropertyList& list);
Status cnainterface_setIfPropertyList(const std::string& interfaceName, const IfPropertyList& list);
