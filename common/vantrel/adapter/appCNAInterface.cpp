/*
 * Loads the adapter library with its feature masks, and wraps its version, log, status text and
 * memory calls. One flag records whether the last load succeeded; calls that load on demand test
 * it and try the load while it is unset. Each mask is read, adjusted for its type and written
 * back, two of them before the load and the general one only after it has succeeded.
 */
#include "vantrel/adapter/appCNAInterface.h"

#include "core/featureMasks.h"
#include "core/ossimpl.h"
#include "vantrel/adapter/cnaCall.h"
#include "vantrel/support/appReturn.h"

namespace {

constexpr std::uint32_t kVersionSize = 32;

bool libraryLoaded = false;

Status cnainterface_MVToolsGetAPIFeatures(std::uint32_t& mask)
{
    return traceResult(callLibrary([&] { return cnaMVToolsGetAPIFeatures(&mask); }));
}

Status cnainterface_MVToolsSetAPIFeatures(std::uint32_t mask)
{
    return traceResult(callLibrary([&] { return cnaMVToolsSetAPIFeatures(mask); }));
}

Status cnainterface_NparGetAPIFeatures(std::uint32_t& mask)
{
    return callLibrary([&] { return cnaNparGetAPIFeatures(&mask); });
}

Status cnainterface_NparSetAPIFeatures(std::uint32_t mask)
{
    return callLibrary([&] { return cnaNparSetAPIFeatures(mask); });
}

// A library without the general mask is as good as any.
Status ignoreNotSupported(Status status)
{
    return isNotSupported(status) ? CLI_ERR_NONE : status;
}

Status cnainterface_getAPIFeatures(std::uint32_t& mask)
{
    return traceResult(ignoreNotSupported(callLibrary([&] { return cnaGetAPIFeatures(&mask); })));
}

Status cnainterface_setAPIFeatures(std::uint32_t mask)
{
    return traceResult(ignoreNotSupported(callLibrary([&] { return cnaSetAPIFeatures(mask); })));
}

Status configureMask(MaskType type, Status (*get)(std::uint32_t&), Status (*set)(std::uint32_t), Caller caller = {})
{
    traceEntry(caller);
    std::uint32_t mask = 0;
    // Leaving here keeps a mask that could not be read from being written back as if it had been
    // 0. The general mask's getter reports "not supported" as success, so for that one the write
    // is still tried.
    if (const Status status = get(mask); status != CLI_ERR_NONE)
        return status;
    return set(cfgn_configure_mask(mask, type));
}

Status cnainterface_setMVToolsSetAPIFeatures()
{
    return configureMask(MaskType::MvTools, cnainterface_MVToolsGetAPIFeatures, cnainterface_MVToolsSetAPIFeatures);
}

Status cnainterface__setNparAPIFeatures()
{
    return configureMask(MaskType::Npar, cnainterface_NparGetAPIFeatures, cnainterface_NparSetAPIFeatures);
}

void cnainterface__setCNAFeatures()
{
    // The status is dropped: a general mask that could not be set does not undo a load that
    // succeeded.
    configureMask(MaskType::NetPmxApi, cnainterface_getAPIFeatures, cnainterface_setAPIFeatures);
}

void traceMaskOutcome(std::string_view step, Status status)
{
    if (status != CLI_ERR_NONE)
        trace("%s returned rc = 0x%x; Ignoring it.\n", step, status);
    else
        trace("%s returned rc = 0x%x; Feature set correctly.\n", step, status);
}

} // namespace

void cnainterface_init()
{
    traceEntry();
    // Only the flag is reset; the library itself is not released here.
    libraryLoaded = false;
}

Status cnainterface_loadLibrary()
{
    traceEntry();
    if (libraryLoaded)
        return CLI_ERR_NONE;

    // These two masks steer the load itself; the general one only counts after it.
    traceMaskOutcome("cnainterface_setMVToolsSetAPIFeatures", cnainterface_setMVToolsSetAPIFeatures());
    traceMaskOutcome("cnainterface_NparSetAPIFeatures", cnainterface__setNparAPIFeatures());

    const CNA_STATUS status = cnaLoadLibrary();
    libraryLoaded = status == CNA_STATUS_SUCCESS;
    if (libraryLoaded)
        cnainterface__setCNAFeatures();
    else
        cnainterface_LOG_WITH_FN(status);

    cfgn_vantrel_feature_set();
    // The answer is success even when the load failed. The outcome is kept in libraryLoaded, and a
    // caller learns of the failure from its own next library call.
    return CLI_ERR_NONE;
}

Status cnainterface_freeLibrary()
{
    const TracedCall traced;
    // Cleared before the release and whatever that answers, so the next call that loads on demand
    // goes through the whole load again, masks included.
    libraryLoaded = false;
    return mapFailure(cnaFreeLibrary());
}

LibraryStatus cnainterface_getnetPMXAPIVersion(std::string& version)
{
    return callLibrary([&] {
        // The load's result is not tested here; the status of the version call that follows
        // decides what the caller gets.
        loadOnDemand();
        return fillMarkedText<kVersionSize>(version, cnaGetVersion);
    });
}

Status cnainterface_setEventLogFilter(std::uint32_t level)
{
    return callLibrary([&] {
        loadOnDemand();
        trace("Set cnaSetEventLogFilter logLevel = %d\n", level);
        return cnaSetEventLogFilter(level);
    });
}

Status cnainterface_setEventLogFile(const std::string& path)
{
    return callLibrary([&] {
        loadOnDemand();
        return cnaSetEventLogFile(path.c_str());
    });
}

std::string cnainterface_getNETPMXAPIErrorDescription(Status libraryStatus)
{
    // This does not load on demand, and must not: cnainterface_loadLibrary logs its own failure
    // through here, and a load started at this point would call itself again while the flag is
    // unset.
    traceEntry();
    return std::string{textOrEmpty(cnaGetStatusDescription(libraryStatus))};
}

void cnainterface_LOG_WITH_FN(Status libraryStatus, Caller caller)
{
    const std::string text = cnainterface_getNETPMXAPIErrorDescription(libraryStatus);
    trace("Call originated by fn: %s (%lld %s) result=%lld(0x%x) %s", caller.name, caller.line, caller.file,
          libraryStatus, libraryStatus, text);
    trace("%s: %s\n", __func__, text);
}

Status cnainterface_freeMem(void* block)
{
    // A null block never reaches the library, and the result of the release is not reported.
    if (block != nullptr)
        cnaFreeMem(block);
    return CLI_ERR_NONE;
}

Status cnainterface_cnaFreeMem(void* block)
{
    const TracedCall traced;
    // Each failure becomes the one status kFailed instead of being mapped, and a null block is
    // passed on to the library.
    return cnaFreeMem(block) == CNA_STATUS_SUCCESS ? CLI_ERR_NONE : kFailed;
}

Status requireAdministrator()
{
    if (OSSIsUserAdmin())
        return CLI_ERR_NONE;
    printError("%s\n", cliret_getDescription(CLI_ERR_CLI_USER_NOT_PRIVILEGED_FOR_OPERATION));
    return CLI_ERR_CLI_USER_NOT_PRIVILEGED_FOR_OPERATION;
}

void loadOnDemand()
{
    // The result can be ignored because cnainterface_loadLibrary answers CLI_ERR_NONE on every
    // path.
    if (!libraryLoaded)
        cnainterface_loadLibrary();
}
