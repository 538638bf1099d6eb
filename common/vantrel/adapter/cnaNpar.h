// The adapter library's NIC partitioning and embedded switch. Each wrapper serves an export of the same name, so it
// hands the host's pointers through as they are and clears nothing but the fields that tell an answer from a record
// that the library left alone.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

LibraryStatus cnainterface_NparGetMgmtFunc(NparMgmtFunction* functions, std::uint32_t* adapterCount,
                                           std::uint32_t* count);
LibraryStatus cnainterface_NparGetAdapterCapabilities(const char* managementFunction,
                                                      NparAdapterCapabilities* capabilities);
LibraryStatus cnainterface_NparGetSerialID(const char* managementFunction, char* serialId);
LibraryStatus cnainterface_NparGetPCIFunctionConfig(const char* managementFunction, NparPCIFunctionConfig* config);
LibraryStatus cnainterface_NparGetPCIFunctionConfigBySerialID(const char* serialId, NparPCIFunctionConfig* config);
LibraryStatus cnainterface_NparK5KReadActiveNparRegion(const char* managementFunction, std::uint32_t size,
                                                       void* buffer);
LibraryStatus cnainterface_NparK5KWriteActiveNparRegion(const char* managementFunction, std::uint32_t size,
                                                        const void* buffer);
LibraryStatus cnainterface_NparGetPCIFunctionCapabilityMasks(const char* managementFunction, std::uint32_t* masks,
                                                             std::uint32_t* size);
LibraryStatus cnainterface_NparGetFeatureExclusivityMask(const char* managementFunction, std::uint32_t* mask);
LibraryStatus cnainterface_NparGetFeatureMask(const char* managementFunction, std::uint32_t* mask);
LibraryStatus cnainterface_NparGetNparConfig(const char* managementFunction, NparConfig* config);
LibraryStatus cnainterface_NparSetNparConfig(const char* managementFunction, const NparConfig* config);
LibraryStatus cnainterface_NparGetESwitchConfig(const char* managementFunction, NparESwitchConfig* config);
LibraryStatus cnainterface_NparSetESwitchConfig(const char* managementFunction, const NparESwitchConfig* config);
LibraryStatus cnainterface_NparGetPortMirrorConfig(const char* managementFunction, NparPortMirrorConfig* config);
LibraryStatus cnainterface_NparSetPortMirrorConfig(const char* managementFunction, const NparPortMirrorConfig* config);
LibraryStatus cnainterface_NparGetInterfaceVersion(const char* managementFunction, std::uint32_t* version);
LibraryStatus cnainterface_NparGetPCIBusID(const char* managementFunction, std::uint32_t* busId);
LibraryStatus cnainterface_GetNPARCount(const char* key, std::uint32_t* count);
LibraryStatus cnainterface_NparGetCamRamMacAddr(const char* managementFunction, NparMacTable* table);
LibraryStatus cnainterface_NparGetESwitchVPortStats(const char* managementFunction, NparESwitchStatistics* statistics);
LibraryStatus cnainterface_NparGetESwitchGLBStats(const char* managementFunction, NparESwitchStatistics* statistics);
LibraryStatus cnainterface_NparGetBoardInfo(const char* managementFunction, void* buffer, std::uint32_t size);

// The second generation takes its records in a buffer of stated size.
LibraryStatus cnainterface_NparGetPCIFunctionConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                       std::uint32_t* reserved);
LibraryStatus cnainterface_NparGetNparConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                std::uint32_t* reserved);
LibraryStatus cnainterface_NparSetNparConfig_V2(const char* managementFunction, std::uint32_t size, const void* buffer,
                                                std::uint32_t* reserved);
LibraryStatus cnainterface_NparK5KReadActiveNparRegion_V2(const char* managementFunction, std::uint32_t size,
                                                          void* buffer, std::uint32_t* reserved);
LibraryStatus cnainterface_NparK5KWriteActiveNparRegion_V2(const char* managementFunction, std::uint32_t size,
                                                           const void* buffer, std::uint32_t* reserved);
LibraryStatus cnainterface_NparGetESwitchVPortStats_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                       std::uint32_t* reserved);
LibraryStatus cnainterface_NparGetESwitchGLBStats_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                     std::uint32_t* reserved);
LibraryStatus cnainterface_NparGetESwitchConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                   std::uint32_t* reserved);
LibraryStatus cnainterface_NparSetESwitchConfig_V2(const char* managementFunction, std::uint32_t size,
                                                   const void* buffer, std::uint32_t* reserved);
