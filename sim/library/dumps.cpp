// Firmware dumps.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaGetFirmwareDump(CNA_PORT_HANDLE handle, const char*, uint64_t*, uint64_t*, uint64_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetFwMiniDumpState(CNA_PORT_HANDLE handle, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetFwMiniDumpState(CNA_PORT_HANDLE handle, uint32_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetFwMiniDumpCaptureMask(CNA_PORT_HANDLE handle, uint32_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetFwMiniDumpCaptureMask(CNA_PORT_HANDLE handle, uint32_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}
