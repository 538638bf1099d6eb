#include "vantrel/settings/portSupport.h"

#include "vantrel/adapter/cnaParameters.h"

namespace {

bool is_get_mask = false;

} // namespace

Status checkPortInstance(int instance, NoPortNotice notice)
{
    if (!findPort(instance))
        return refuseMissingPort(instance);
    if (hasCurrentPort())
        return CLI_ERR_NONE;
    if (notice == NoPortNotice::WarnAndPause)
        return reportNoPorts();
    printAt(notice == NoPortNotice::Warn ? TraceLevel::Warning : TraceLevel::Debug, "%s\n\n", kNoCnasDetected);
    return CLI_ERR_CLI_NO_PORT;
}

SupportRead supportOf(const Port& port)
{
    SupportRead support;
    support.status = cnainterface_getCNAParamSupportInfo(port.handle(), support.masks);
    return support;
}

LibraryStatus param_is_supported(Capability capability)
{
    const std::optional<Port> port = currentPort();
    if (!port)
        return CLI_ERR_CLI_PARAM_CONFIG_UNSUPPORTED_ERROR;

    const SupportRead support = supportOf(*port);
    trace("getting __loc_var_is_get_mask=%d rc=%d\n", is_get_mask, is_get_mask);
    if (!support.known())
        return support.status;
    const bool supported = is_get_mask ? capability.readable(support.masks) : capability.writable(support.masks);
    return supported ? CLI_ERR_NONE : CLI_ERR_CLI_PARAM_CONFIG_UNSUPPORTED_ERROR;
}

bool isUnreadSupport(Status status)
{
    return isLibraryFailure(status);
}

void printUnreadSupport(TraceLevel level, std::string_view name, std::string_view where, const LibraryStatus& status)
{
    printAt(level, "Unable to tell whether parameter %s can be set on %s (%s)\n", name, where, status.reason());
}

void param_set_get_mask(bool useGetMasks)
{
    is_get_mask = useGetMasks;
    trace("set max to __loc_var_is_get_mask=%d\n", is_get_mask);
}

bool display_Jumbo_Frames_Config(int instance)
{
    if (nicadapter_isK5GenPort(instance)) {
        trace("display_Jumbo_Frames_Config: Selected is an K5K adapter.\n");
        return false;
    }
    if (!nicadapter_isBrannotPort(instance))
        return false;
    trace("display_Jumbo_Frames_Config: Selected is an Brannot adapter.\n");
    return true;
}
