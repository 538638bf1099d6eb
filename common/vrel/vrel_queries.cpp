// The exports that answer with a single fact about a port, a driver or the host.
#include "vrel/exportFrame.h"

#include "vantrel/adapter/installedDrivers.h"
#include "vantrel/display/portList.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/driverInfo.h"

#include <algorithm>

namespace {

bool askPort(std::int32_t instance, bool (*test)(int))
{
    return vrel_SetPortInstance(instance) == CLI_ERR_NONE && guardedOr(false, [&] { return test(instance); });
}

bool isDriverInstalled(std::uint32_t type)
{
    bool found = false;
    const Status status = nicadapter_isMorvekDriverInstalled(type, found);
    const bool installed = found || status != CLI_ERR_NONE;
    const int branch = status != CLI_ERR_NONE ? 3 : found ? 1 : 2;
    trace("(%d)IN vrel_isMorvekDriverInstalled: type=%d rc=%d type_present=%d; Returning INSTALLED=%s\n", branch, type,
          status, found, installed ? "TRUE" : "FALSE");
    return installed;
}

} // namespace

bool vrel_isK5KPort(int32_t instance)
{
    return askPort(instance, nicadapter_isK5KPort);
}

bool vrel_isBrannotPort(int32_t instance)
{
    return askPort(instance, nicadapter_isBrannotPort);
}

bool vrel_isVTSupportedAdapter(int32_t instance)
{
    return askPort(instance, TEAMS_isVTSupportedAdapter);
}

VrelStatus vrel_GetHBAPortLinkStatus(int32_t instance, uint32_t* up, uint32_t)
{
    return onPort(instance, [&] {
        if (up == nullptr)
            return VREL_STATUS_INVALID_CALL_PARAMETER;
        bool linkUp = false;
        const Status status = nicadapter_getPortLinkStatus(instance, linkUp);
        if (status == CLI_ERR_NONE)
            *up = linkUp;
        return status;
    });
}

VrelStatus vrel_getNicPortHandle(int32_t instance, uint32_t* handle)
{
    if (handle == nullptr)
        return CLI_ERR_CLI_INV;
    return guarded([&] { return nicadapter_getNicPortHandle(instance, *handle); });
}

uint32_t vrel_getBrannotPortsCount()
{
    return guardedOr(0, dsp_get_Brannot_ports_count);
}

VrelStatus vrel_getVTSupportedPortsCount(uint32_t* count)
{
    return answerThrough(count,
                         [] { return std::ranges::count_if(allPorts(), TEAMS_isVTSupportedAdapter, &Port::instance); });
}

VrelStatus vrel_isVTDriverInstalled()
{
    return guarded([]() -> Status {
        const Answered<bool> installed = vtdriver_isVTDriverInstalled(true);
        if (!installed.answered())
            return installed.failure();
        return *installed ? CLI_ERR_NONE : CLI_ERR_CLI_FILE_NOT_FOUND;
    });
}

bool vrel_isMorvekDriverInstalled(uint32_t type)
{
    return guardedOr(true, [type] { return isDriverInstalled(type); });
}

bool vrel_isMorvekDriverInstalled_NIC()
{
    return vrel_isMorvekDriverInstalled(CNA_DRIVER_NIC);
}

bool vrel_isMorvekDriverInstalled_FC()
{
    return vrel_isMorvekDriverInstalled(CNA_DRIVER_FCOE);
}

bool vrel_isMorvekDriverInstalled_ISCSI()
{
    return vrel_isMorvekDriverInstalled(CNA_DRIVER_ISCSI);
}

bool vrel_IsPontisAdapter(uint16_t subsystemId, uint16_t subsystemVendorId)
{
    return guardedOr(false, [&] { return nutils_IsPontisAdapter(subsystemId, subsystemVendorId); });
}

bool vrel_isWindows2012()
{
    return guardedOr(false, nutils_isWindows2012);
}
