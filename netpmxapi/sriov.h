/* SR-IOV functions, their virtual ports, and virtual machine queues. */
#ifndef NETPMXAPI_SRIOV_H
#define NETPMXAPI_SRIOV_H

#include "netpmxapi/base.h"

/* In place of a virtual function's id: the physical function. */
#define CNA_SRIOV_PHYSICAL_FUNCTION 0xFFFFFFFFu

/* The state of a virtual port or a virtual machine. */
#define CNA_STATE_ACTIVE 1u
#define CNA_STATE_NOT_ACTIVE 2u

/* Of one physical port. */
typedef struct SriovCapabilities {
    uint8_t reserved0[8];
    uint32_t MaxVfCount;
    uint8_t reserved12[28];
} SriovCapabilities;
CNA_ASSERT_SIZE(SriovCapabilities, 40);
CNA_ASSERT_OFFSET(SriovCapabilities, MaxVfCount, 8);

typedef struct SriovPhase2Caps {
    uint8_t GetPfInfo;
    uint8_t GetVfInfo;
    uint8_t GetVportInfo;
    uint8_t SetVfBandwidth;
    uint8_t SetVFMacaddr;
    uint8_t SetVfAntiMacSpoof;
    uint8_t SetVfPortVlanId;
    uint8_t SetVfCount;
    uint8_t reserved8[10];
} SriovPhase2Caps;
CNA_ASSERT_SIZE(SriovPhase2Caps, 18);
CNA_ASSERT_OFFSET(SriovPhase2Caps, GetVfInfo, 1);
CNA_ASSERT_OFFSET(SriovPhase2Caps, GetVportInfo, 2);
CNA_ASSERT_OFFSET(SriovPhase2Caps, SetVfBandwidth, 3);
CNA_ASSERT_OFFSET(SriovPhase2Caps, SetVFMacaddr, 4);
CNA_ASSERT_OFFSET(SriovPhase2Caps, SetVfAntiMacSpoof, 5);
CNA_ASSERT_OFFSET(SriovPhase2Caps, SetVfPortVlanId, 6);
CNA_ASSERT_OFFSET(SriovPhase2Caps, SetVfCount, 7);

typedef struct SriovSwitchCapability {
    uint8_t bSriovSupport;
    uint8_t reserved1[1];
    uint8_t vlan_support;
    uint8_t reserved3[5];
    uint32_t num_max_vfs;
    uint32_t num_max_mac_addresses;
    uint32_t num_max_queue_pairs;
    uint32_t num_max_vports;
    uint8_t reserved24[24];
} SriovSwitchCapability;
CNA_ASSERT_SIZE(SriovSwitchCapability, 48);
CNA_ASSERT_OFFSET(SriovSwitchCapability, vlan_support, 2);
CNA_ASSERT_OFFSET(SriovSwitchCapability, num_max_vfs, 8);
CNA_ASSERT_OFFSET(SriovSwitchCapability, num_max_mac_addresses, 12);
CNA_ASSERT_OFFSET(SriovSwitchCapability, num_max_queue_pairs, 16);
CNA_ASSERT_OFFSET(SriovSwitchCapability, num_max_vports, 20);

typedef struct SriovPfInfo {
    uint8_t reserved0[16];
    SriovSwitchCapability swCapability;
    uint32_t num_active_vfs;
    uint32_t num_assigned_vfs; /* to virtual machines */
    uint8_t reserved72[4];
    uint32_t num_used_vports;
    uint32_t num_pf_vports;
    uint32_t num_vf_vports;
    uint8_t reserved88[16];
} SriovPfInfo;
CNA_ASSERT_SIZE(SriovPfInfo, 104);
CNA_ASSERT_OFFSET(SriovPfInfo, swCapability, 16);
CNA_ASSERT_OFFSET(SriovPfInfo, num_active_vfs, 64);
CNA_ASSERT_OFFSET(SriovPfInfo, num_assigned_vfs, 68);
CNA_ASSERT_OFFSET(SriovPfInfo, num_used_vports, 76);
CNA_ASSERT_OFFSET(SriovPfInfo, num_pf_vports, 80);
CNA_ASSERT_OFFSET(SriovPfInfo, num_vf_vports, 84);

typedef struct SriovVfInfo {
    uint8_t reserved0[16];
    CNA_MACADDR mac_address;
    uint8_t reserved24[8];
    uint32_t min_bandwidth; /* percent */
    uint32_t max_bandwidth; /* percent */
    char name[512];
    uint8_t anti_mac_spoof;
    uint8_t reserved553[7];
    uint32_t function_id;
    uint32_t num_vports;
    uint32_t port_vlan_id;
    uint8_t reserved572[12];
    uint32_t vport_ids[130];
} SriovVfInfo;
CNA_ASSERT_SIZE(SriovVfInfo, 1104);
CNA_ASSERT_OFFSET(SriovVfInfo, mac_address, 16);
CNA_ASSERT_OFFSET(SriovVfInfo, min_bandwidth, 32);
CNA_ASSERT_OFFSET(SriovVfInfo, max_bandwidth, 36);
CNA_ASSERT_OFFSET(SriovVfInfo, name, 40);
CNA_ASSERT_OFFSET(SriovVfInfo, anti_mac_spoof, 552);
CNA_ASSERT_OFFSET(SriovVfInfo, function_id, 560);
CNA_ASSERT_OFFSET(SriovVfInfo, num_vports, 564);
CNA_ASSERT_OFFSET(SriovVfInfo, port_vlan_id, 568);
CNA_ASSERT_OFFSET(SriovVfInfo, vport_ids, 584);

typedef struct SriovVPortEntry {
    uint8_t reserved0[16];
    uint32_t vport_id;
    uint8_t reserved20[44];
    uint8_t state; /* CNA_STATE_* */
    uint8_t reserved65[7];
    uint32_t attached_function_id; /* 0xFFFFFFFF or 0xFFFF for the default port */
    uint32_t num_queue_pairs;
    uint8_t reserved80[16];
} SriovVPortEntry;
CNA_ASSERT_SIZE(SriovVPortEntry, 96);
CNA_ASSERT_OFFSET(SriovVPortEntry, vport_id, 16);
CNA_ASSERT_OFFSET(SriovVPortEntry, state, 64);
CNA_ASSERT_OFFSET(SriovVPortEntry, attached_function_id, 72);
CNA_ASSERT_OFFSET(SriovVPortEntry, num_queue_pairs, 76);

typedef struct SriovVPortList {
    uint32_t vf_id; /* set by the caller */
    uint32_t num_vports;
    SriovVPortEntry entries[1];
} SriovVPortList;
CNA_ASSERT_SIZE(SriovVPortList, 104);
CNA_ASSERT_OFFSET(SriovVPortList, num_vports, 4);
CNA_ASSERT_OFFSET(SriovVPortList, entries, 8);

typedef struct SriovVPortInfo {
    uint8_t reserved0[16];
    SriovVPortList vport;
} SriovVPortInfo;
CNA_ASSERT_SIZE(SriovVPortInfo, 120);
CNA_ASSERT_OFFSET(SriovVPortInfo, vport, 16);

typedef struct VmqStatus {
    uint8_t reserved0[16];
    uint8_t Enabled;
    uint8_t reserved17[7];
    uint32_t QueueCount;
    uint8_t reserved28[20];
} VmqStatus;
CNA_ASSERT_SIZE(VmqStatus, 48);
CNA_ASSERT_OFFSET(VmqStatus, Enabled, 16);
CNA_ASSERT_OFFSET(VmqStatus, QueueCount, 24);

typedef struct VmqInfo {
    uint8_t reserved0[16];
    uint32_t QueueIndex; /* set by the caller */
    uint8_t reserved20[20];
    char VmName[256];
    uint32_t VmState; /* CNA_STATE_* */
    uint8_t reserved300[4];
    uint32_t FilterCount;
    uint8_t reserved308[20];
} VmqInfo;
CNA_ASSERT_SIZE(VmqInfo, 328);
CNA_ASSERT_OFFSET(VmqInfo, QueueIndex, 16);
CNA_ASSERT_OFFSET(VmqInfo, VmName, 40);
CNA_ASSERT_OFFSET(VmqInfo, VmState, 296);
CNA_ASSERT_OFFSET(VmqInfo, FilterCount, 304);

CNA_API CNA_STATUS cnaGetSRIOVStatus(const char* interfaceName, uint8_t* enabled, uint64_t* reserved);
/* These three concern the whole adapter, through any of its ports. A new status takes effect after a reboot. */
CNA_API CNA_STATUS cnaGetSRIOVStatus_v2(CNA_PORT_HANDLE port, uint32_t* enabled, uint32_t* vfCountPort1,
                                        uint32_t* vfCountPort2, uint32_t* reserved);
CNA_API CNA_STATUS cnaSetSRIOVStatus(CNA_PORT_HANDLE port, const uint32_t* enabled, const uint32_t* vfCountPort1,
                                     const uint32_t* vfCountPort2, uint32_t* reserved);
CNA_API CNA_STATUS cnaGetSRIOVCapabilities(CNA_PORT_HANDLE port, SriovCapabilities* port1, SriovCapabilities* port2);

CNA_API CNA_STATUS cnaGetSriovPhase2Caps(CNA_PORT_HANDLE port, SriovPhase2Caps* capabilities);
CNA_API CNA_STATUS cnaSRIOVGetPfInfo(CNA_PORT_HANDLE port, SriovPfInfo* info, uint32_t* reserved);
CNA_API CNA_STATUS cnaSRIOVGetVfInfo(CNA_PORT_HANDLE port, uint32_t vfIndex, SriovVfInfo* info, uint32_t* reserved);
CNA_API CNA_STATUS cnaSRIOVGetVPortInfo(CNA_PORT_HANDLE port, SriovVPortInfo* info, uint32_t* reserved);
CNA_API CNA_STATUS cnaSRIOVSetVfMacAddress(CNA_PORT_HANDLE port, uint32_t vfIndex, CNA_MACADDR address,
                                           uint32_t* reserved);
CNA_API CNA_STATUS cnaSRIOVSetVfPortVlanId(CNA_PORT_HANDLE port, uint32_t vfIndex, uint32_t vlanId, uint32_t* reserved);
CNA_API CNA_STATUS cnaSRIOVSetVfAntiMacSpoofChk(CNA_PORT_HANDLE port, uint32_t vfIndex, uint32_t enabled,
                                                uint32_t* reserved);
CNA_API CNA_STATUS cnaSRIOVSetVfBandwidth(CNA_PORT_HANDLE port, uint32_t vfIndex, uint32_t minimum, uint32_t maximum,
                                          uint32_t* reserved);

CNA_API CNA_STATUS cnaGetVMQStatus(CNA_PORT_HANDLE port, VmqStatus* status, uint32_t* reserved);
CNA_API CNA_STATUS cnaGetVMQInfo(CNA_PORT_HANDLE port, VmqInfo* info, uint32_t* reserved);

#endif
