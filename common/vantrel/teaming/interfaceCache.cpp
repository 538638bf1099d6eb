#include "vantrel/teaming/interfaceCache.h"

#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/portDetails.h"

namespace {

LibraryList<InterfaceRecord> interfaces;

} // namespace

std::span<const InterfaceRecord> cachedInterfaces()
{
    return interfaces;
}

Status VLANS_refresh_interfaces()
{
    VLANS_free_interfaces();
    Status status = cnainterface_getInterfaces(interfaces, true);
    if (status == CLI_ERR_NONE && !reload_in_progress)
        status = nicadapter_update_interface_ip_properties(true);
    if (status != CLI_ERR_NONE) {
        printError("Unable to load interfaces.\n");
        return kFailed;
    }
    interfaces_refresh_flag = false;
    return CLI_ERR_NONE;
}

void VLANS_free_interfaces()
{
    interfaces = {};
    interfaces_refresh_flag = true;
}
