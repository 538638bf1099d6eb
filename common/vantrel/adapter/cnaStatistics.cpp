#include "vantrel/adapter/cnaStatistics.h"

#include "vantrel/adapter/cnaCall.h"
#include "vantrel/support/appReturn.h"

namespace {

LibraryStatus mapFailureAloud(CNA_STATUS status, Caller caller = {})
{
    if (status != CNA_STATUS_NOT_SUPPORTED)
        return mapFailure(status, caller);
    print("%s\n", cnainterface_getNETPMXAPIErrorDescription(status));
    return {cliret_PMXErr2CLIErr(status), {.status = status}, caller.name};
}

// A port that never carried a frame answers zeros, and one without some counters all bits set: any value is an
// answer, so the record goes to the library zeroed. So too for a port without a link.
template <typename Record>
LibraryStatus readCounters(Record& record, CNA_STATUS (*get)(CNA_PORT_HANDLE, Record*), CNA_PORT_HANDLE port,
                           Caller caller)
{
    const LibraryStatus status = mapFailureAloud(get(port, zeroed(record)), caller);
    if (status != CLI_ERR_NONE)
        record = {};
    return status;
}

} // namespace

LibraryStatus cnainterface_getNICStatistics(CNA_PORT_HANDLE port, NICStatistics& statistics)
{
    traceEntry();
    const LibraryStatus status = readCounters(statistics, cnaGetNICStatistics, port, {});
    if (status == CLI_ERR_NONE)
        trace("STATS: cnainterface_getNICStatistics != NULL\n");
    return status;
}

LibraryStatus cnainterface_getXGMACStatistics(CNA_PORT_HANDLE port, XGMACStatistics& statistics)
{
    traceEntry();
    const LibraryStatus status = readCounters(statistics, cnaGetXGMACStatistics, port, {});
    if (status == CLI_ERR_NONE) {
        trace("STATS: cnainterface_getXGMACStatistics got: txPkts=%lld \n", statistics.Slots[XGMAC_txPkts]);
        trace("STATS: cnainterface_getXGMACStatistics got: txOctets=%lld \n", statistics.Slots[XGMAC_txOctets]);
    }
    return status;
}

LibraryStatus cnainterface_getLinkProperties(CNA_PORT_HANDLE port, LinkProperties& properties)
{
    traceEntry();
    return readCounters(properties, cnaGetLinkProperties, port, {});
}

void cnainterface_getTCPIPCStatistics()
{
    traceEntry();
}

void cnainterface_getVirtualPortStatistics()
{
    traceEntry();
}
