#include "vantrel/adapter/cnaCall.h"

#include "vantrel/support/appReturn.h"

LibraryStatus mapFailure(LibraryAnswer answer, Caller caller)
{
    return answer.unwritten ? unfilledRecord(caller) : mapFailure(answer.status, caller);
}

LibraryStatus mapFailureExcept(CNA_STATUS kept, LibraryAnswer answer, Caller caller)
{
    return answer.unwritten ? unfilledRecord(caller) : mapFailureExcept(kept, answer.status, caller);
}

LibraryStatus mapFailure(CNA_STATUS libraryStatus, Caller caller)
{
    if (libraryStatus == CNA_STATUS_SUCCESS)
        return CLI_ERR_NONE;
    cnainterface_LOG_WITH_FN(libraryStatus, caller);
    return {cliret_PMXErr2CLIErr(libraryStatus), {.status = libraryStatus}, caller.name};
}

LibraryStatus mapFailureExcept(CNA_STATUS kept, CNA_STATUS libraryStatus, Caller caller)
{
    const LibraryStatus mapped = mapFailure(libraryStatus, caller);
    return libraryStatus == kept ? LibraryStatus{kept, {.status = kept}, caller.name} : mapped;
}

LibraryStatus unfilledRecord(Caller caller)
{
    trace(Format{"%s() was answered with an empty record\n", caller.line, caller.file}, caller.name);
    return {CLI_ERR_CLI_PMXFAIL, {.unwritten = true}, caller.name};
}

Status traceResult(Status status, Caller caller)
{
    trace(Format{"%s() function returns rc=%x (%d)\n", caller.line, caller.file}, caller.name, status, status);
    return status;
}

LibraryStatus traceResult(LibraryStatus status, Caller caller)
{
    traceResult(static_cast<Status>(status), caller);
    return status;
}

Status beginChange(Caller caller)
{
    traceEntry(caller);
    return requireAdministrator();
}

std::string LibraryStatus::reason() const
{
    if (answer_.unwritten)
        return "the adapter library answered with an empty record";
    if (answer_.status != CNA_STATUS_SUCCESS)
        return cnainterface_getNETPMXAPIErrorDescription(answer_.status);
    // A failure of the library's that this program tells without a call of its own.
    if (status_ == CLI_ERR_CLI_PMXFAIL)
        return cliret_getDescription(status_);
    return cnainterface_getNETPMXAPIErrorDescription(status_);
}
