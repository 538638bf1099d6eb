// Memory parity.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaGetParityInfo(CNA_PORT_HANDLE handle, ParityInfo*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaSetParityControl(CNA_PORT_HANDLE handle, uint32_t)
{
    return Call(__func__).onPort(handle, notSimulated);
}
