// The adapter library's SR-IOV functions, virtual ports and virtual machine queues.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

// These also serve the exports, so they hand the host's pointers through as they are and clear nothing but the
// fields that tell an answer from a record that the library left alone.
LibraryStatus cnainterface_GetSRIOVStatus(const char* interfaceName, std::uint8_t* enabled, std::uint64_t* reserved);
LibraryStatus cnainterface_getSRIOVStatus_v2(CNA_PORT_HANDLE port, std::uint32_t* enabled, std::uint32_t* vfCountPort1,
                                             std::uint32_t* vfCountPort2, std::uint32_t* reserved);
LibraryStatus cnainterface_setSRIOVStatus(CNA_PORT_HANDLE port, const std::uint32_t* enabled,
                                          const std::uint32_t* vfCountPort1, const std::uint32_t* vfCountPort2,
                                          std::uint32_t* reserved);
LibraryStatus cnainterface_getSRIOVCapabilities(CNA_PORT_HANDLE port, SriovCapabilities* port1,
                                                SriovCapabilities* port2);
LibraryStatus cnainterface_GetSriovPhase2Caps(CNA_PORT_HANDLE port, SriovPhase2Caps* capabilities);
LibraryStatus cnainterface_SRIOVGetPfInfo(CNA_PORT_HANDLE port, SriovPfInfo* info, std::uint32_t* reserved);
LibraryStatus cnainterface_SRIOVGetVfInfo(CNA_PORT_HANDLE port, std::uint32_t vfIndex, SriovVfInfo* info,
                                          std::uint32_t* reserved);
// The same for the displays, which have to tell a slot without a virtual function from one that could not be read.
LibraryStatus cnainterface_readVfSlot(CNA_PORT_HANDLE port, std::uint32_t slot, SriovVfInfo& info, bool& empty);
LibraryStatus cnainterface_SRIOVGetVPortInfo(CNA_PORT_HANDLE port, SriovVPortInfo* info, std::uint32_t* reserved);
LibraryStatus cnainterface_GetVMQStatus(CNA_PORT_HANDLE port, VmqStatus* status, std::uint32_t* reserved);
LibraryStatus cnainterface_GetVMQInfo(CNA_PORT_HANDLE port, VmqInfo* info, std::uint32_t* reserved);

// The settings of one virtual function; bandwidths are percentages.
LibraryStatus cnainterface_SRIOVSetVfMacAddress(CNA_PORT_HANDLE port, std::uint32_t vfIndex, CNA_MACADDR address);
LibraryStatus cnainterface_SRIOVSetVfPortVlanId(CNA_PORT_HANDLE port, std::uint32_t vfIndex, std::uint32_t vlanId);
LibraryStatus cnainterface_SRIOVSetVfAntiMacSpoofChk(CNA_PORT_HANDLE port, std::uint32_t vfIndex, bool enabled);
LibraryStatus cnainterface_SRIOVSetVfBandwidth(CNA_PORT_HANDLE port, std::uint32_t vfIndex, std::uint32_t minimum,
                                               std::uint32_t maximum);
