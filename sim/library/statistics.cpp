// Traffic counters.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaGetNICStatistics(CNA_PORT_HANDLE handle, NICStatistics*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetXGMACStatistics(CNA_PORT_HANDLE handle, XGMACStatistics*)
{
    return Call(__func__).onPort(handle, notSimulated);
}
