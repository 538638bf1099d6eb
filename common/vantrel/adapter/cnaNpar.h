// The adapter library's NIC partitioning and embedded switch. Each wrapper serves an export of the same name, so it
// hands the host's pointers through as they are and clears nothing but the fields that tell an answer from a record
// that the library left alone.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

Status cnainterface_NparGetMgmtFunc(NparMgmtFunction* functions, std::uint32_t* adapterCount, std::uint32_t* count);
Status cnainterface_NparGetAdapterCapabilities(const char* managementFunction, NparAdapterCapabilities* capabilities);
Status cnainterface_NparGetSerialID(const char* managementFunction, char* serialId);
Status cnainterface_NparGetPCIFunctionConfig(const char* managementFunction, NparPCIFunctionConfig* config);
Status cnainterface_NparGetPCIFunctionConfigBySerialID(const char* serialId, NparPCIFunctionConfig* config);
Status cnainterface_NparK5KReadActiveNparRegion(const char* managementFunction, std::uint32_t size, void* buffer);
Status cnainterface_NparK5KWriteActiveNparRegion(const char* managementFunction, std::uint32_t size,
                                                 const void* buffer);
Status cnainterface_NparGetPCIFunctionCapabilityMasks(const char* managementFunction, std::uint32_t* masks,
                                                      std::uint32_t* size);
Status cnainterface_NparGetFeatureExclusivityMask(const char* managementFunction, std::uint32_t* mask);
Status cnainterface_NparGetFeatureMask(const char* managementFunction, std::uint32_t* mask);
Status cnainterface_NparGetNparConfig(const char* managementFunction, NparConfig* config);
Status cnainterface_NparSetNparConfig(const char* managementFunction, const NparConfig* config);
Status cnainterface_NparGetESwitchConfig(const char* managementFunction, NparESwitchConfig* config);
Status cnainterface_NparSetESwitchConfig(const char* managementFunction, const NparESwitchConfig* config);
Status cnainterface_NparGetPortMirrorConfig(const char* managementFunction, NparPortMirrorConfig* config);
Status cnainterface_NparSetPortMirrorConfig(const char* managementFunction, const NparPortMirrorConfig* config);
Status cnainterface_NparGetInterfaceVersion(const char* managementFunction, std::uint32_t* version);
Status cnainterface_NparGetPCIBusID(const char* managementFunction, std::uint32_t* busId);
Status cnainterface_GetNPARCount(const char* key, std::uint32_t* count);
Status cnainterface_NparGetCamRamMacAddr(const char* managementFunction, NparMacTable* table);
Status cnainterface_NparGetESwitchVPortStats(const char* managementFunction, NparESwitchStatistics* statistics);
Status cnainterface_NparGetESwitchGLBStats(const char* managementFunction, NparESwitchStatistics* statistics);
Status cnainterface_NparGetBoardInfo(const char* managementFunction, void* buffer, std::uint32_t size);

// The second generation takes its records in a buffer of stated size.
Status cnainterface_NparGetPCIFunctionConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                std::uint32_t* reserved);
Status cnainterface_NparGetNparConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                         std::uint32_t* reserved);
Status cnainterface_NparSetNparConfig_V2(const char* managementFunction, std::uint32_t size, const void* buffer,
                                         std::uint32_t* reserved);
Status cnainterface_NparK5KReadActiveNparRegion_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                   std::uint32_t* reserved);
Status cnainterface_NparK5KWriteActiveNparRegion_V2(const char* managementFunction, std::uint32_t size,
                                                    const void* buffer, std::uint32_t* reserved);
Status cnainterface_NparGetESwitchVPortStats_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                std::uint32_t* reserved);
Status cnainterface_NparGetESwitchGLBStats_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                              std::uint32_t* reserved);
Status cnainterface_NparGetESwitchConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                            std::uint32_t* reserved);
Status cnainterface_NparSetESwitchConfig_V2(const char* managementFunction, std::uint32_t size, const void* buffer,
                                            std::uint32_t* reserved);
