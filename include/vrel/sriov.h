/* SR-IOV: its status, physical and virtual functions, virtual ports, and virtual machine queues (VMQ). */
#ifndef VREL_SRIOV_H
#define VREL_SRIOV_H

#include "netpmxapi/sriov.h"
#include "vrel/api.h"

/* A `selection` is a virtual function's slot, which the list shows plus 1, or a virtual port or queue counted from 0
   in the order of the list; or one of these. */
#define VREL_SRIOV_ALL_FUNCTIONS (-1)              /* details: each with the physical function's virtual port */
#define VREL_SRIOV_ALL_FUNCTIONS_WITH_VPORTS (-14) /* details only: each with its own virtual port */
#define VREL_SRIOV_ALL_VPORTS (-2)
#define VREL_SRIOV_ALL_QUEUES (-2)

/* Writes the help of "-sriov" to standard output, whatever the output routing. */
VREL_API VrelStatus vrel_DispalyNicSRIOVHelp(void);

/* 1 when SR-IOV is enabled on the port's adapter, 0 when not or when the adapter has none, 29 when the configuration
   file suppresses it, and the status of the read when the adapter's status could not be read. */
VREL_API uint32_t vrel_isSRIOVEnabled(int32_t instance);

/* Says that SR-IOV is disabled on the port's adapter, or for -1 on "this adapter". */
VREL_API VrelStatus vrel_DisplaySRIOVDisabled(int32_t instance);

/* The adapter's status and its physical functions, each with a closing line that gives the result. */
VREL_API VrelStatus vrel_SRIOV_DisplayStatus_Interactive(int32_t instance);
VREL_API VrelStatus vrel_SRIOV_Display_PysicalFunctionInformation_Interactive(int32_t instance);

/* Prints the closing line alone. */
VREL_API VrelStatus vrel_SRIOV_Display_VertualFunctionInformation_Interactive(int32_t instance);

/* The following leave the current port as it is, and answer CLI_ERR_CLI_PORTINV when there is no such port. */

/* The port's virtual functions, virtual ports (the physical function's comes first) and queues. */
VREL_API VrelStatus vrel_SRIOVDisplayVirtualFunctionList_Interactive(int32_t instance);
VREL_API VrelStatus vrel_SRIOVDisplayVirtualFunctionDetails(int32_t instance, int32_t selection);
VREL_API VrelStatus vrel_SRIOVDisplayVirtualPortList(int32_t instance, int32_t selection);
VREL_API VrelStatus vrel_SRIOVDisplayVirtualPortDetails(int32_t instance, int32_t selection);
VREL_API VrelStatus vrel_SRIOVDisplayVirtualQueueDetails(int32_t instance, int32_t selection);

/* Prompts for those settings of a virtual function that bits 20 to 23 of the program's mask offer, and saves them. */
VREL_API VrelStatus vrel_SRIOVConfigureVirtualFunctions(int32_t instance, uint32_t vfIndex);

/* Only checks that the port exists. */
VREL_API VrelStatus vrel_ConfigureSRIOVInfoForTheAdapter_IMPLEMENTATION_PhaseII(int32_t instance);

/* Whether the host's SR-IOV menu offers an item, 1 to 9: in general, and by what the port supports. */
VREL_API bool vrel_is_menu_phase2_enabled(uint32_t item);
VREL_API bool vrel_is_menu_phase2_enabled_v2(uint32_t item, int32_t instance);

/* The text of six address bytes; "None" for null and for the zero address. */
VREL_API const char* vrel_get_MAC_string(const uint8_t* address);

/* "Active", "Non-Active" or "Unknown". */
VREL_API const char* vrel_getVPortStateDescription(uint32_t state);

/* The name itself, or "NA" when it is null or empty. */
VREL_API const char* vrel_display_vm_name(const char* name);

/* Does nothing and answers 0. */
VREL_API VrelStatus vrel_SRIOVGetVPortInfo_Implementation(void);

/* The rest hand their arguments to the adapter library as they are, and fill the caller's records by the rule of api.h.
   `reserved` may be null. */

/* Whether SR-IOV is enabled on the adapter of a host interface. */
VREL_API VrelStatus vrel_GetSRIOVStatus(const char* interfaceName, uint8_t* enabled, uint64_t* reserved);

/*
 * The whole adapter's configuration and its limits, through any of its ports. A change needs an administrator, and
 * takes effect after a reboot.
 */
VREL_API VrelStatus vrel_getSRIOVStatus_v2(CNA_PORT_HANDLE port, uint32_t* enabled, uint32_t* vfCountPort1,
                                           uint32_t* vfCountPort2, uint32_t* reserved);
VREL_API VrelStatus vrel_setSRIOVStatus(CNA_PORT_HANDLE port, const uint32_t* enabled, const uint32_t* vfCountPort1,
                                        const uint32_t* vfCountPort2, uint32_t* reserved);
VREL_API VrelStatus vrel_getSRIOVCapabilities(CNA_PORT_HANDLE port, SriovCapabilities* port1, SriovCapabilities* port2);

/* Which queries and settings the port supports. */
VREL_API VrelStatus vrel_GetSriovPhase2Caps(CNA_PORT_HANDLE port, SriovPhase2Caps* capabilities);

/* The physical function, the virtual function in one slot, and the virtual port of the function in `vport.vf_id`. */
VREL_API VrelStatus vrel_SRIOVGetPfInfo(CNA_PORT_HANDLE port, SriovPfInfo* info, uint32_t* reserved);
VREL_API VrelStatus vrel_SRIOVGetVfInfo(CNA_PORT_HANDLE port, uint32_t vfIndex, SriovVfInfo* info, uint32_t* reserved);
VREL_API VrelStatus vrel_SRIOVGetVPortInfo(CNA_PORT_HANDLE port, SriovVPortInfo* info, uint32_t* reserved);

/* The number of queues, and the queue in `QueueIndex`. */
VREL_API VrelStatus vrel_GetVMQStatus(CNA_PORT_HANDLE port, VmqStatus* status, uint32_t* reserved);
VREL_API VrelStatus vrel_GetVMQInfo(CNA_PORT_HANDLE port, VmqInfo* info, uint32_t* reserved);

#endif
