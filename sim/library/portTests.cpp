// Port tests, their events and the beacon.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaRegisterForEvent(uint32_t, CNA_EVENT_CALLBACK)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaUnRegisterForEvent(uint32_t, CNA_EVENT_CALLBACK)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaGetPortTestCapabilities(CNA_PORT_HANDLE handle, PortTestCaps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaStartPortTest(CNA_PORT_HANDLE handle, const PortTestRequest*, CNA_TEST_HANDLE*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetPortTestStatus(CNA_TEST_HANDLE, PortTestStatus*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaDestroyPortTest(CNA_TEST_HANDLE)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaGetPortBeaconStatus(CNA_PORT_HANDLE handle, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetPortBeaconStatus(CNA_PORT_HANDLE handle, uint32_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}
