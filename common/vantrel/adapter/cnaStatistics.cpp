#include "vantrel/adapter/cnaStatistics.h"

#include "vantrel/adapter/cnaCall.h"
#include "vantrel/support/appReturn.h"

namespace {

Status mapFailureAloud(CNA_STATUS status, Caller caller = {})
{
    if (status != CNA_STATUS_NOT_SUPPORTED)
        return mapFailure(status, caller);
    print("%s\n", cnainterface_getNETPMXAPIErrorDescription(status));
    return cliret_PMXErr2CLIErr(status);
}

} // namespace

Status cnainterface_getNICStatistics(CNA_PORT_HANDLE port, NICStatistics& statistics)
{
    traceEntry();
    const Status status = mapFailureAloud(cnaGetNICStatistics(port, zeroed(statistics)));
    if (status == CLI_ERR_NONE)
        trace("STATS: cnainterface_getNICStatistics != NULL\n");
    return status;
}

Status cnainterface_getXGMACStatistics(CNA_PORT_HANDLE port, XGMACStatistics& statistics)
{
    traceEntry();
    const Status status = mapFailureAloud(cnaGetXGMACStatistics(port, zeroed(statistics)));
    if (status == CLI_ERR_NONE) {
        trace("STATS: cnainterface_getXGMACStatistics got: txPkts=%lld \n", statistics.Slots[XGMAC_txPkts]);
        trace("STATS: cnainterface_getXGMACStatistics got: txOctets=%lld \n", statistics.Slots[XGMAC_txOctets]);
    }
    return status;
}

Status cnainterface_getLinkProperties(CNA_PORT_HANDLE port, LinkProperties& properties)
{
    traceEntry();
    return mapFailureAloud(cnaGetLinkProperties(port, zeroed(properties)));
}

void cnainterface_getTCPIPCStatistics()
{
    traceEntry();
}

void cnainterface_getVirtualPortStatistics()
{
    traceEntry();
}
