// The transceiver's diagnostic data.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaGetDMIDiagTestCaps(CNA_PORT_HANDLE handle, DMIDiagTestCaps*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetTransceiverDMIData(CNA_PORT_HANDLE handle, uint32_t*, uint8_t*)
{
    return Call(__func__).onPort(handle, notSimulated);
}

CNA_STATUS cnaGetParsedTransceiverDMIData(CNA_PORT_HANDLE handle, RawTransceiverDMIData*, ParsedTransceiverDMIData*)
{
    return Call(__func__).onPort(handle, notSimulated);
}
