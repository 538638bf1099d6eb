#include "vantrel/adapter/cnaNpar.h"

#include "vantrel/adapter/cnaCall.h"

LibraryStatus cnainterface_NparGetMgmtFunc(NparMgmtFunction* functions, std::uint32_t* adapterCount,
                                           std::uint32_t* count)
{
    return callMarked({count}, [&] { return cnaNparGetMgmtFunc(functions, adapterCount, count); });
}

LibraryStatus cnainterface_NparGetAdapterCapabilities(const char* managementFunction,
                                                      NparAdapterCapabilities* capabilities)
{
    return callLibrary([&] { return cnaNparGetAdapterCapabilities(managementFunction, capabilities); });
}

LibraryStatus cnainterface_NparGetSerialID(const char* managementFunction, char* serialId)
{
    // A serial number begins with a letter or a digit.
    return callMarked({serialId}, [&] { return cnaNparGetSerialID(managementFunction, serialId); });
}

LibraryStatus cnainterface_NparGetPCIFunctionConfig(const char* managementFunction, NparPCIFunctionConfig* config)
{
    return callLibrary([&] { return cnaNparGetPCIFunctionConfig(managementFunction, config); });
}

LibraryStatus cnainterface_NparGetPCIFunctionConfigBySerialID(const char* serialId, NparPCIFunctionConfig* config)
{
    return callLibrary([&] { return cnaNparGetPCIFunctionConfigBySerialID(serialId, config); });
}

LibraryStatus cnainterface_NparK5KReadActiveNparRegion(const char* managementFunction, std::uint32_t size, void* buffer)
{
    return callLibrary([&] { return cnaNparK5KReadActiveNparRegion(managementFunction, size, buffer); });
}

LibraryStatus cnainterface_NparK5KWriteActiveNparRegion(const char* managementFunction, std::uint32_t size,
                                                        const void* buffer)
{
    return changeHost([&] { return cnaNparK5KWriteActiveNparRegion(managementFunction, size, buffer); });
}

LibraryStatus cnainterface_NparGetPCIFunctionCapabilityMasks(const char* managementFunction, std::uint32_t* masks,
                                                             std::uint32_t* size)
{
    return callLibrary([&] { return cnaNparGetPCIFunctionCapabilityMasks(managementFunction, masks, size); });
}

LibraryStatus cnainterface_NparGetFeatureExclusivityMask(const char* managementFunction, std::uint32_t* mask)
{
    return callLibrary([&] { return cnaNparGetFeatureExclusivityMask(managementFunction, mask); });
}

LibraryStatus cnainterface_NparGetFeatureMask(const char* managementFunction, std::uint32_t* mask)
{
    return callLibrary([&] { return cnaNparGetFeatureMask(managementFunction, mask); });
}

LibraryStatus cnainterface_NparGetNparConfig(const char* managementFunction, NparConfig* config)
{
    return callLibrary([&] { return cnaNparGetNparConfig(managementFunction, config); });
}

LibraryStatus cnainterface_NparSetNparConfig(const char* managementFunction, const NparConfig* config)
{
    return changeHost([&] { return cnaNparSetNparConfig(managementFunction, config); });
}

LibraryStatus cnainterface_NparGetESwitchConfig(const char* managementFunction, NparESwitchConfig* config)
{
    return callLibrary([&] { return cnaNparGetESwitchConfig(managementFunction, config); });
}

LibraryStatus cnainterface_NparSetESwitchConfig(const char* managementFunction, const NparESwitchConfig* config)
{
    return changeHost([&] { return cnaNparSetESwitchConfig(managementFunction, config); });
}

LibraryStatus cnainterface_NparGetPortMirrorConfig(const char* managementFunction, NparPortMirrorConfig* config)
{
    return readRecord(
        *config, [&](NparPortMirrorConfig* record) { return cnaNparGetPortMirrorConfig(managementFunction, record); });
}

LibraryStatus cnainterface_NparSetPortMirrorConfig(const char* managementFunction, const NparPortMirrorConfig* config)
{
    return changeHost([&] { return cnaNparSetPortMirrorConfig(managementFunction, config); });
}

LibraryStatus cnainterface_NparGetInterfaceVersion(const char* managementFunction, std::uint32_t* version)
{
    return callLibrary([&] { return cnaNparGetInterfaceVersion(managementFunction, version); });
}

LibraryStatus cnainterface_NparGetPCIBusID(const char* managementFunction, std::uint32_t* busId)
{
    // A PCI bus number is below 256.
    return callMarked({busId}, [&] { return cnaNparGetPCIBusID(managementFunction, busId); });
}

LibraryStatus cnainterface_GetNPARCount(const char* key, std::uint32_t* count)
{
    // An adapter has at most one partition for each of its CNA_NPAR_FUNCTION_COUNT functions.
    return callMarked({count}, [&] { return cnaGetNPARCount(key, count); });
}

LibraryStatus cnainterface_NparGetCamRamMacAddr(const char* managementFunction, NparMacTable* table)
{
    return callLibrary([&] { return cnaNparGetCamRamMacAddr(managementFunction, table); });
}

LibraryStatus cnainterface_NparGetESwitchVPortStats(const char* managementFunction, NparESwitchStatistics* statistics)
{
    return callLibrary([&] { return cnaNparGetESwitchVPortStats(managementFunction, statistics); });
}

LibraryStatus cnainterface_NparGetESwitchGLBStats(const char* managementFunction, NparESwitchStatistics* statistics)
{
    return callLibrary([&] { return cnaNparGetESwitchGLBStats(managementFunction, statistics); });
}

LibraryStatus cnainterface_NparGetBoardInfo(const char* managementFunction, void* buffer, std::uint32_t size)
{
    return callLibrary([&] { return cnaNparGetBoardInfo(managementFunction, buffer, size); });
}

LibraryStatus cnainterface_NparGetPCIFunctionConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                       std::uint32_t* reserved)
{
    return callLibrary([&] { return cnaNparGetPCIFunctionConfig_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparGetNparConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                std::uint32_t* reserved)
{
    return callLibrary([&] { return cnaNparGetNparConfig_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparSetNparConfig_V2(const char* managementFunction, std::uint32_t size, const void* buffer,
                                                std::uint32_t* reserved)
{
    return changeHost([&] { return cnaNparSetNparConfig_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparK5KReadActiveNparRegion_V2(const char* managementFunction, std::uint32_t size,
                                                          void* buffer, std::uint32_t* reserved)
{
    return callLibrary([&] { return cnaNparK5KReadActiveNparRegion_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparK5KWriteActiveNparRegion_V2(const char* managementFunction, std::uint32_t size,
                                                           const void* buffer, std::uint32_t* reserved)
{
    return changeHost([&] { return cnaNparK5KWriteActiveNparRegion_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparGetESwitchVPortStats_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                       std::uint32_t* reserved)
{
    return callLibrary([&] { return cnaNparGetESwitchVPortStats_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparGetESwitchGLBStats_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                     std::uint32_t* reserved)
{
    return callLibrary([&] { return cnaNparGetESwitchGLBStats_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparGetESwitchConfig_V2(const char* managementFunction, std::uint32_t size, void* buffer,
                                                   std::uint32_t* reserved)
{
    return callLibrary([&] { return cnaNparGetESwitchConfig_V2(managementFunction, size, buffer, reserved); });
}

LibraryStatus cnainterface_NparSetESwitchConfig_V2(const char* managementFunction, std::uint32_t size,
                                                   const void* buffer, std::uint32_t* reserved)
{
    return changeHost([&] { return cnaNparSetESwitchConfig_V2(managementFunction, size, buffer, reserved); });
}
