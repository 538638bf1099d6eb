/*
 * NIC partitioning (NPAR) and the embedded switch.
 *
 * These functions hand their arguments to the adapter library as they are, and its records are in netpmxapi/npar.h.
 * They fill the caller's records by the rule of api.h.
 * An adapter is addressed by the name of its management function. Only an administrator may set or write.
 */
#ifndef VREL_NPAR_H
#define VREL_NPAR_H

#include "netpmxapi/npar.h"
#include "vrel/api.h"

/*
 * Lists the management functions: `functions` has room for CNA_NPAR_MAX_MGMT_FUNCTIONS names, `count` receives
 * their number and `adapterCount` that of the adapters.
 */
VREL_API VrelStatus vrel_NparGetMgmtFunc(NparMgmtFunction* functions, uint32_t* adapterCount, uint32_t* count);

/*
 * What identifies the adapter. `serialId` has room for CNA_NPAR_SERIAL_SIZE characters; the board information is a
 * text.
 */
VREL_API VrelStatus vrel_NparGetSerialID(const char* managementFunction, char* serialId);
VREL_API VrelStatus vrel_NparGetPCIBusID(const char* managementFunction, uint32_t* busId);
VREL_API VrelStatus vrel_NparGetInterfaceVersion(const char* managementFunction, uint32_t* version);
VREL_API VrelStatus vrel_NparGetBoardInfo(const char* managementFunction, void* buffer, uint32_t size);
VREL_API VrelStatus vrel_NparGetCamRamMacAddr(const char* managementFunction, NparMacTable* table);

/* What the adapter can do, and which of its features exclude each other. */
VREL_API VrelStatus vrel_NparGetAdapterCapabilities(const char* managementFunction,
                                                    NparAdapterCapabilities* capabilities);
VREL_API VrelStatus vrel_NparGetFeatureMask(const char* managementFunction, uint32_t* mask);
VREL_API VrelStatus vrel_NparGetFeatureExclusivityMask(const char* managementFunction, uint32_t* mask);

/* One mask for each PCI function. `size` counts bytes; with null `masks` the call fails and reports the size needed. */
VREL_API VrelStatus vrel_NparGetPCIFunctionCapabilityMasks(const char* managementFunction, uint32_t* masks,
                                                           uint32_t* size);

/* The number of partitions; 0 while NPAR is off. */
VREL_API VrelStatus vrel_GetNPARCount(const char* managementFunction, uint32_t* count);

/* The configuration of the PCI functions. */
VREL_API VrelStatus vrel_NparGetPCIFunctionConfig(const char* managementFunction, NparPCIFunctionConfig* config);
VREL_API VrelStatus vrel_NparGetPCIFunctionConfigBySerialID(const char* serialId, NparPCIFunctionConfig* config);

/* The partitions and their bandwidths. */
VREL_API VrelStatus vrel_NparGetNparConfig(const char* managementFunction, NparConfig* config);
VREL_API VrelStatus vrel_NparSetNparConfig(const char* managementFunction, const NparConfig* config);

/* The buffer holds an NparActiveRegion. */
VREL_API VrelStatus vrel_NparK5KReadActiveNparRegion(const char* managementFunction, uint32_t size, void* buffer);
VREL_API VrelStatus vrel_NparK5KWriteActiveNparRegion(const char* managementFunction, uint32_t size,
                                                      const void* buffer);

/* The embedded switch: its settings, its port mirror, and its counters by function and by physical port. */
VREL_API VrelStatus vrel_NparGetESwitchConfig(const char* managementFunction, NparESwitchConfig* config);
VREL_API VrelStatus vrel_NparSetESwitchConfig(const char* managementFunction, const NparESwitchConfig* config);
VREL_API VrelStatus vrel_NparGetPortMirrorConfig(const char* managementFunction, NparPortMirrorConfig* config);
VREL_API VrelStatus vrel_NparSetPortMirrorConfig(const char* managementFunction, const NparPortMirrorConfig* config);
VREL_API VrelStatus vrel_NparGetESwitchVPortStats(const char* managementFunction, NparESwitchStatistics* statistics);
VREL_API VrelStatus vrel_NparGetESwitchGLBStats(const char* managementFunction, NparESwitchStatistics* statistics);

/* The second generation takes the record of its namesake in a buffer of `size` bytes. `reserved` may be null. */
VREL_API VrelStatus vrel_NparGetPCIFunctionConfig_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                     uint32_t* reserved);
VREL_API VrelStatus vrel_NparGetNparConfig_V2(const char* managementFunction, uint32_t size, void* buffer,
                                              uint32_t* reserved);
VREL_API VrelStatus vrel_NparSetNparConfig_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                              uint32_t* reserved);
VREL_API VrelStatus vrel_NparK5KReadActiveNparRegion_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                        uint32_t* reserved);
VREL_API VrelStatus vrel_NparK5KWriteActiveNparRegion_V2(const char* managementFunction, uint32_t size,
                                                         const void* buffer, uint32_t* reserved);
VREL_API VrelStatus vrel_NparGetESwitchConfig_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                 uint32_t* reserved);
VREL_API VrelStatus vrel_NparSetESwitchConfig_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                                 uint32_t* reserved);
VREL_API VrelStatus vrel_NparGetESwitchVPortStats_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                     uint32_t* reserved);
VREL_API VrelStatus vrel_NparGetESwitchGLBStats_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                   uint32_t* reserved);

#endif
