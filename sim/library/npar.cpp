// NIC partitioning and the embedded switch.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaNparGetMgmtFunc(NparMgmtFunction*, uint32_t*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetAdapterCapabilities(const char*, NparAdapterCapabilities*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetSerialID(const char*, char*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetPCIFunctionConfig(const char*, NparPCIFunctionConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetPCIFunctionConfigBySerialID(const char*, NparPCIFunctionConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparK5KReadActiveNparRegion(const char*, uint32_t, void*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparK5KWriteActiveNparRegion(const char*, uint32_t, const void*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetPCIFunctionCapabilityMasks(const char*, uint32_t*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetFeatureExclusivityMask(const char*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetFeatureMask(const char*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetNparConfig(const char*, NparConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparSetNparConfig(const char*, const NparConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetESwitchConfig(const char*, NparESwitchConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparSetESwitchConfig(const char*, const NparESwitchConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetPortMirrorConfig(const char*, NparPortMirrorConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparSetPortMirrorConfig(const char*, const NparPortMirrorConfig*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetInterfaceVersion(const char*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetPCIBusID(const char*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaGetNPARCount(const char*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetCamRamMacAddr(const char*, NparMacTable*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetESwitchVPortStats(const char*, NparESwitchStatistics*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetESwitchGLBStats(const char*, NparESwitchStatistics*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetBoardInfo(const char*, void*, uint32_t)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetPCIFunctionConfig_V2(const char*, uint32_t, void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetNparConfig_V2(const char*, uint32_t, void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparSetNparConfig_V2(const char*, uint32_t, const void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparK5KReadActiveNparRegion_V2(const char*, uint32_t, void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparK5KWriteActiveNparRegion_V2(const char*, uint32_t, const void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetESwitchVPortStats_V2(const char*, uint32_t, void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetESwitchGLBStats_V2(const char*, uint32_t, void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparGetESwitchConfig_V2(const char*, uint32_t, void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaNparSetESwitchConfig_V2(const char*, uint32_t, const void*, uint32_t*)
{
    return Call(__func__).onHost(notSimulated);
}
