#include "vantrel/teaming/interfaceCache.h"

#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/portDetails.h"

#include <unordered_map>

namespace {

LibraryList<InterfaceRecord> interfaces;

// The keys point into the list. Of two interfaces with one name the first counts.
std::unordered_map<std::string_view, const InterfaceRecord*> byName;

} // namespace

std::span<const InterfaceRecord> cachedInterfaces()
{
    return interfaces;
}

const InterfaceRecord* VLANS_get_interface_by_name(std::string_view name)
{
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

std::string TEAMS_get_interface_description(std::string_view name)
{
    const InterfaceRecord* const found = VLANS_get_interface_by_name(name);
    return std::string{found != nullptr ? textOf(found->Description) : ""};
}

Status VLANS_refresh_interfaces()
{
    VLANS_free_interfaces();
    Status status = nicadapter_readInterfaces(interfaces, true);
    for (const InterfaceRecord& record : interfaces)
        byName.emplace(textOf(record.Name), &record);
    // Each port keeps whether its addresses could be read, and what shows them says so. A port without addresses is
    // the host's answer; neither fails the list, which was read.
    if (status == CLI_ERR_NONE && !reload_in_progress)
        nicadapter_update_interface_ip_properties(true);
    if (status != CLI_ERR_NONE) {
        printError("Unable to load interfaces.\n");
        return kFailed;
    }
    interfaces_refresh_flag = false;
    return CLI_ERR_NONE;
}

void VLANS_free_interfaces()
{
    byName.clear();
    interfaces = {};
    interfaces_refresh_flag = true;
}
