// SR-IOV and virtual machine queues.
#include "sim/library/call.h"

using namespace sim;

namespace {

bool supportsSriov(const Adapter& adapter)
{
    return adapter["sriov"].get("supported", adapter.family() == Family::Tamsa);
}

} // namespace

CNA_STATUS cnaGetSRIOVStatus(const char* name, uint8_t* enabled, uint64_t*)
{
    return Call(__func__).needs(enabled).onInterface(name, [&](const Interface& found) {
        if (!found.port || !supportsSriov(found.port->adapter))
            return CNA_STATUS_NOT_SUPPORTED;
        *enabled = found.port->adapter["sriov"].get("enabled", false);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetSRIOVStatus_v2(CNA_PORT_HANDLE handle, uint32_t*, uint32_t*, uint32_t*, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetSRIOVStatus(CNA_PORT_HANDLE handle, const uint32_t*, const uint32_t*, const uint32_t*, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetSRIOVCapabilities(CNA_PORT_HANDLE handle, SriovCapabilities*, SriovCapabilities*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetSriovPhase2Caps(CNA_PORT_HANDLE handle, SriovPhase2Caps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSRIOVGetPfInfo(CNA_PORT_HANDLE handle, SriovPfInfo*, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSRIOVGetVfInfo(CNA_PORT_HANDLE handle, uint32_t, SriovVfInfo*, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSRIOVGetVPortInfo(CNA_PORT_HANDLE handle, SriovVPortInfo*, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSRIOVSetVfMacAddress(CNA_PORT_HANDLE handle, uint32_t, CNA_MACADDR, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSRIOVSetVfPortVlanId(CNA_PORT_HANDLE handle, uint32_t, uint32_t, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSRIOVSetVfAntiMacSpoofChk(CNA_PORT_HANDLE handle, uint32_t, uint32_t, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSRIOVSetVfBandwidth(CNA_PORT_HANDLE handle, uint32_t, uint32_t, uint32_t, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetVMQStatus(CNA_PORT_HANDLE handle, VmqStatus*, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetVMQInfo(CNA_PORT_HANDLE handle, VmqInfo*, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}
