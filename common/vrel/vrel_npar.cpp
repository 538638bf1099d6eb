// The exports of NIC partitioning and the embedded switch.
#include "vrel/forwarding.h"

#include "vantrel/adapter/cnaNpar.h"

VrelStatus vrel_NparGetMgmtFunc(NparMgmtFunction* functions, uint32_t* adapterCount, uint32_t* count)
{
    return forwardTo(cnainterface_NparGetMgmtFunc, filled(functions, CNA_NPAR_MAX_MGMT_FUNCTIONS), filled(adapterCount),
                     filled(count));
}

VrelStatus vrel_NparGetSerialID(const char* managementFunction, char* serialId)
{
    return forwardTo(cnainterface_NparGetSerialID, managementFunction, filled(serialId, CNA_NPAR_SERIAL_SIZE));
}

VrelStatus vrel_NparGetPCIBusID(const char* managementFunction, uint32_t* busId)
{
    return forwardTo(cnainterface_NparGetPCIBusID, managementFunction, filled(busId));
}

VrelStatus vrel_NparGetInterfaceVersion(const char* managementFunction, uint32_t* version)
{
    return forwardTo(cnainterface_NparGetInterfaceVersion, managementFunction, filled(version));
}

VrelStatus vrel_NparGetBoardInfo(const char* managementFunction, void* buffer, uint32_t size)
{
    return forwardTo(cnainterface_NparGetBoardInfo, managementFunction, filledBytes(buffer, size), size);
}

VrelStatus vrel_NparGetCamRamMacAddr(const char* managementFunction, NparMacTable* table)
{
    return forwardTo(cnainterface_NparGetCamRamMacAddr, managementFunction, filled(table));
}

VrelStatus vrel_NparGetAdapterCapabilities(const char* managementFunction, NparAdapterCapabilities* capabilities)
{
    return forwardTo(cnainterface_NparGetAdapterCapabilities, managementFunction, filled(capabilities));
}

VrelStatus vrel_NparGetFeatureMask(const char* managementFunction, uint32_t* mask)
{
    return forwardTo(cnainterface_NparGetFeatureMask, managementFunction, filled(mask));
}

VrelStatus vrel_NparGetFeatureExclusivityMask(const char* managementFunction, uint32_t* mask)
{
    return forwardTo(cnainterface_NparGetFeatureExclusivityMask, managementFunction, filled(mask));
}

VrelStatus vrel_NparGetPCIFunctionCapabilityMasks(const char* managementFunction, uint32_t* masks, uint32_t* size)
{
    // The size is the caller's to learn also from a failure: without masks the call fails and reports it.
    if (size == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    const Filled<uint32_t> filledMasks{.pointer = masks, .bytes = *size, .mayBeNull = true};
    return forwardTo(cnainterface_NparGetPCIFunctionCapabilityMasks, managementFunction, filledMasks, size);
}

VrelStatus vrel_GetNPARCount(const char* managementFunction, uint32_t* count)
{
    return forwardTo(cnainterface_GetNPARCount, managementFunction, filled(count));
}

VrelStatus vrel_NparGetPCIFunctionConfig(const char* managementFunction, NparPCIFunctionConfig* config)
{
    return forwardTo(cnainterface_NparGetPCIFunctionConfig, managementFunction, filled(config));
}

VrelStatus vrel_NparGetPCIFunctionConfigBySerialID(const char* serialId, NparPCIFunctionConfig* config)
{
    return forwardTo(cnainterface_NparGetPCIFunctionConfigBySerialID, serialId, filled(config));
}

VrelStatus vrel_NparGetNparConfig(const char* managementFunction, NparConfig* config)
{
    return forwardTo(cnainterface_NparGetNparConfig, managementFunction, filled(config));
}

VrelStatus vrel_NparSetNparConfig(const char* managementFunction, const NparConfig* config)
{
    return changing([&] { return forwardTo(cnainterface_NparSetNparConfig, managementFunction, config); });
}

VrelStatus vrel_NparK5KReadActiveNparRegion(const char* managementFunction, uint32_t size, void* buffer)
{
    return forwardTo(cnainterface_NparK5KReadActiveNparRegion, managementFunction, size, filledBytes(buffer, size));
}

VrelStatus vrel_NparK5KWriteActiveNparRegion(const char* managementFunction, uint32_t size, const void* buffer)
{
    return changing(
        [&] { return forwardTo(cnainterface_NparK5KWriteActiveNparRegion, managementFunction, size, buffer); });
}

VrelStatus vrel_NparGetESwitchConfig(const char* managementFunction, NparESwitchConfig* config)
{
    return forwardTo(cnainterface_NparGetESwitchConfig, managementFunction, filled(config));
}

VrelStatus vrel_NparSetESwitchConfig(const char* managementFunction, const NparESwitchConfig* config)
{
    return changing([&] { return forwardTo(cnainterface_NparSetESwitchConfig, managementFunction, config); });
}

VrelStatus vrel_NparGetPortMirrorConfig(const char* managementFunction, NparPortMirrorConfig* config)
{
    return forwardTo(cnainterface_NparGetPortMirrorConfig, managementFunction, filled(config));
}

VrelStatus vrel_NparSetPortMirrorConfig(const char* managementFunction, const NparPortMirrorConfig* config)
{
    return changing([&] { return forwardTo(cnainterface_NparSetPortMirrorConfig, managementFunction, config); });
}

VrelStatus vrel_NparGetESwitchVPortStats(const char* managementFunction, NparESwitchStatistics* statistics)
{
    return forwardTo(cnainterface_NparGetESwitchVPortStats, managementFunction, filled(statistics));
}

VrelStatus vrel_NparGetESwitchGLBStats(const char* managementFunction, NparESwitchStatistics* statistics)
{
    return forwardTo(cnainterface_NparGetESwitchGLBStats, managementFunction, filled(statistics));
}

VrelStatus vrel_NparGetPCIFunctionConfig_V2(const char* managementFunction, uint32_t size, void* buffer,
                                            uint32_t* reserved)
{
    return forwardTo(cnainterface_NparGetPCIFunctionConfig_V2, managementFunction, size, filledBytes(buffer, size),
                     MayBeNull{reserved});
}

VrelStatus vrel_NparGetNparConfig_V2(const char* managementFunction, uint32_t size, void* buffer, uint32_t* reserved)
{
    return forwardTo(cnainterface_NparGetNparConfig_V2, managementFunction, size, filledBytes(buffer, size),
                     MayBeNull{reserved});
}

VrelStatus vrel_NparSetNparConfig_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                     uint32_t* reserved)
{
    return changing([&] {
        return forwardTo(cnainterface_NparSetNparConfig_V2, managementFunction, size, buffer, MayBeNull{reserved});
    });
}

VrelStatus vrel_NparK5KReadActiveNparRegion_V2(const char* managementFunction, uint32_t size, void* buffer,
                                               uint32_t* reserved)
{
    return forwardTo(cnainterface_NparK5KReadActiveNparRegion_V2, managementFunction, size, filledBytes(buffer, size),
                     MayBeNull{reserved});
}

VrelStatus vrel_NparK5KWriteActiveNparRegion_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                                uint32_t* reserved)
{
    return changing([&] {
        return forwardTo(cnainterface_NparK5KWriteActiveNparRegion_V2, managementFunction, size, buffer,
                         MayBeNull{reserved});
    });
}

VrelStatus vrel_NparGetESwitchConfig_V2(const char* managementFunction, uint32_t size, void* buffer, uint32_t* reserved)
{
    return forwardTo(cnainterface_NparGetESwitchConfig_V2, managementFunction, size, filledBytes(buffer, size),
                     MayBeNull{reserved});
}

VrelStatus vrel_NparSetESwitchConfig_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                        uint32_t* reserved)
{
    return changing([&] {
        return forwardTo(cnainterface_NparSetESwitchConfig_V2, managementFunction, size, buffer, MayBeNull{reserved});
    });
}

VrelStatus vrel_NparGetESwitchVPortStats_V2(const char* managementFunction, uint32_t size, void* buffer,
                                            uint32_t* reserved)
{
    return forwardTo(cnainterface_NparGetESwitchVPortStats_V2, managementFunction, size, filledBytes(buffer, size),
                     MayBeNull{reserved});
}

VrelStatus vrel_NparGetESwitchGLBStats_V2(const char* managementFunction, uint32_t size, void* buffer,
                                          uint32_t* reserved)
{
    return forwardTo(cnainterface_NparGetESwitchGLBStats_V2, managementFunction, size, filledBytes(buffer, size),
                     MayBeNull{reserved});
}
