// Board configuration.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaUpdateBoardConfig(CNA_ADAPTER_HANDLE handle, const char*)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaReplaceBoardConfig(CNA_ADAPTER_HANDLE handle, const char*)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}
