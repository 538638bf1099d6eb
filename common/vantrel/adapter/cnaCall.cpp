#include "vantrel/adapter/cnaCall.h"

#include "vantrel/support/appReturn.h"

Status mapFailure(CNA_STATUS libraryStatus, Caller caller)
{
    if (libraryStatus == CNA_STATUS_SUCCESS)
        return CLI_ERR_NONE;
    cnainterface_LOG_WITH_FN(libraryStatus, caller);
    return cliret_PMXErr2CLIErr(libraryStatus);
}

Status mapFailureExcept(CNA_STATUS kept, CNA_STATUS libraryStatus, Caller caller)
{
    const Status mapped = mapFailure(libraryStatus, caller);
    return libraryStatus == kept ? kept : mapped;
}

Status traceResult(Status status, Caller caller)
{
    trace(Format{"%s() function returns rc=%x (%d)\n", caller.line, caller.file}, caller.name, status, status);
    return status;
}

Status beginChange(Caller caller)
{
    traceEntry(caller);
    return requireAdministrator();
}
