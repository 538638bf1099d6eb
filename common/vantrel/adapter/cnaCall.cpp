#include "vantrel/adapter/cnaCall.h"

#include "vantrel/support/appReturn.h"

namespace {

CNA_STATUS lastLibraryFailure = CNA_STATUS_SUCCESS;

} // namespace

Status mapFailure(CNA_STATUS libraryStatus, Caller caller)
{
    if (libraryStatus == CNA_STATUS_SUCCESS)
        return CLI_ERR_NONE;
    if (libraryStatus == kUnfilledAnswer)
        return unfilledRecord(caller);
    lastLibraryFailure = libraryStatus;
    cnainterface_LOG_WITH_FN(libraryStatus, caller);
    return cliret_PMXErr2CLIErr(libraryStatus);
}

Status mapFailureExcept(CNA_STATUS kept, CNA_STATUS libraryStatus, Caller caller)
{
    const Status mapped = mapFailure(libraryStatus, caller);
    return libraryStatus == kept ? kept : mapped;
}

Status unfilledRecord(Caller caller)
{
    lastLibraryFailure = kUnfilledAnswer;
    trace(Format{"%s() was answered with an empty record\n", caller.line, caller.file}, caller.name);
    return CLI_ERR_CLI_PMXFAIL;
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

std::string cnainterface_getFailureReason(Status status)
{
    if (status == CLI_ERR_CLI_PMXFAIL && lastLibraryFailure == kUnfilledAnswer)
        return "the adapter library answered with an empty record";
    return cnainterface_getNETPMXAPIErrorDescription(status == CLI_ERR_CLI_PMXFAIL ? lastLibraryFailure : status);
}
