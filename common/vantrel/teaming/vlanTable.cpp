#include "vantrel/teaming/vlanTable.h"

#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/teamTable.h"

#include <utility>

namespace {

enum class Owner { Port, Team };

std::vector<VlanInfo> vlans;

// A team's VLAN is read from the library, whose failure is the load's; a port's VLAN that the cached list lacks is
// passed over.
Status interfaceOf(const VlanRecord& vlan, Owner owner, InterfaceRecord& record)
{
    const std::string name{textOf(vlan.InterfaceName)};
    Status status = CLI_ERR_NONE;
    if (owner == Owner::Team) {
        status = cnainterface_getInterface(name, record);
        if (status == CLI_ERR_NONE)
            return status;
    } else if (const InterfaceRecord* const cached = VLANS_get_interface_by_name(name)) {
        record = *cached;
        return status;
    }
    print("Unable to get interface for info for: %s \n", name);
    return status == CLI_ERR_NONE ? CLI_ERR_PMX_NOT_FOUND : status;
}

Status addVlan(const VlanRecord& listed, const InterfaceRecord& record, Owner owner)
{
    VlanInfo& vlan = vlans.emplace_back(VlanInfo{.id = listed.VLAN_ID});
    const Status addressesRead = readInterfaceInfo(record, vlan.info);
    if (record.IsVLAN == 0)
        return addressesRead;

    // A VLAN is enabled once its own interface confirms it. On a team it is enabled anyway.
    LibraryList<VlanRecord> own;
    const Status status = cnainterface_getVLANIDListExistingIFs(vlan.info.name, own, cachedInterfaces());
    if (status != CLI_ERR_NONE) {
        vlan.info.vlanEnabled = std::nullopt;
        VLANS_report_unread_list();
        return status == CLI_ERR_PMX_NOT_FOUND ? CLI_ERR_CLI_PMXFAIL : status;
    }
    vlan.info.vlanEnabled = owner == Owner::Team || !own.empty();
    if (!own.empty())
        vlan.id = own[0].VLAN_ID;
    return status;
}

} // namespace

const std::vector<VlanInfo>& vlanTable()
{
    return vlans;
}

Status VLANS_load_vlan_info()
{
    vlans.clear();
    Status status = CLI_ERR_NONE;
    Status unreadVlan = CLI_ERR_NONE;
    VlanListReader reader;
    const auto addVlansOf = [&](const std::string& name, Owner owner) {
        for (const VlanRecord& vlan : reader.vlansOf(name)) {
            InterfaceRecord record{};
            if (const Status read = interfaceOf(vlan, owner, record); read == CLI_ERR_NONE)
                status = firstFailure(status, addVlan(vlan, record, owner));
            else if (owner == Owner::Team)
                unreadVlan = firstFailure(unreadVlan, read);
        }
    };
    for (const Port& port : allPorts())
        addVlansOf(port.interfaceName(), Owner::Port);
    for (const TeamRecord& team : teamTable())
        addVlansOf(team.info.name, Owner::Team);
    return firstFailure(firstFailure(reader.reportFailure(), unreadVlan), status);
}

Status VLANS_init_vlans()
{
    if (interfaces_refresh_flag && VLANS_refresh_interfaces() != CLI_ERR_NONE) {
        vlans.clear();
        printError("Unable to refresh interfaces.\n");
        return kFailed;
    }
    return VLANS_load_vlan_info();
}

Status readVlans(const std::string& interfaceName, LibraryList<VlanRecord>& list)
{
    const Status status = cnainterface_getVLANIDListExistingIFs(interfaceName, list, cachedInterfaces());
    return status == CLI_ERR_PMX_NOT_FOUND ? CLI_ERR_NONE : status;
}

LibraryList<VlanRecord> VlanListReader::vlansOf(const std::string& interfaceName)
{
    LibraryList<VlanRecord> list;
    if (readVlans(interfaceName, list) != CLI_ERR_NONE && mayCarryVlans(interfaceName))
        failed_ = true;
    return list;
}

Status VlanListReader::reportFailure() const
{
    return failed_ ? VLANS_report_unread_list() : CLI_ERR_NONE;
}

bool unread_vlan_list_said = false;

Status VLANS_report_unread_list()
{
    if (!std::exchange(unread_vlan_list_said, true))
        printError("Error while getting VLAN ID list.\n");
    return CLI_ERR_CLI_PMXFAIL;
}

void VLANS_forget_said_unread_list()
{
    unread_vlan_list_said = false;
}

bool mayCarryVlans(std::string_view interfaceName)
{
    const InterfaceRecord* const record = VLANS_get_interface_by_name(interfaceName);
    return record != nullptr && record->IsMorvek != 0 && (record->IsSlave != 0 || record->IsTeam != 0);
}

std::size_t VLANS_get_interface_vlan_count(const std::string& interfaceName)
{
    return mayCarryVlans(interfaceName) ? VlanListReader{}.vlansOf(interfaceName).size() : 0;
}

std::string vlanIdListText(std::span<const VlanRecord> list, std::size_t maxLength)
{
    std::string text;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string item = VLANS_vlan_id_text(list[index].VLAN_ID) + (index + 1 < list.size() ? "," : "");
        if (text.size() + item.size() > maxLength)
            break;
        text += item;
    }
    return text;
}

std::string VLANS_vlan_id_text(std::uint16_t id)
{
    return formatText(id == 0 ? Format{"%d(untag)"} : Format{"%d"}, id);
}
