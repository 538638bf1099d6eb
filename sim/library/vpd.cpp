// Vital product data.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaGetAdapterVPDInfo(CNA_ADAPTER_HANDLE handle, AdapterVPDInfo*)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}
