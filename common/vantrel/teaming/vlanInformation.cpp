#include "vantrel/teaming/vlanInformation.h"

#include "framework/menuInput.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/virtualInterface.h"
#include "vantrel/teaming/vlanTable.h"

#include <algorithm>

namespace {

Status loadVlans()
{
    if (const Status status = requireTeamingOnKnownAdapters(); status != CLI_ERR_NONE)
        return status;
    if (const Status status = rebuildTeams(); status != CLI_ERR_NONE)
        return status;
    print("\n");
    print("VLAN(s) Information:\n");
    print("Updating VLANs info ...\n");
    const Status status = VLANS_load_vlan_info();
    print("Done ...\n");
    return status;
}

void printAvailableIds()
{
    IntTokenList ids;
    for (const VlanInfo& vlan : vlanTable())
        if (std::ranges::count(ids, vlan.id) == 0)
            ids.push_back(vlan.id);
    print("Available VLAN ID(s): \n");
    print("%s\n", joinNumbers(ids, ", "));
}

void VLANS_display_vlan_info_record(const VlanInfo& vlan)
{
    print("\n");
    print("***** VLAN: %lld (%s) ******\n", vlan.id, vlan.info.description);
    print("\n");
    printInterfaceInfo(vlan.info, std::to_string(vlan.id));
}

Status displayVlans(const std::vector<VlanInfo>& vlans)
{
    Status status = CLI_ERR_NONE;
    for (const VlanInfo& vlan : vlans) {
        VLANS_display_vlan_info_record(vlan);
        status = firstFailure(status, conf_vt_display_interface_params(vlan.info.name, CNA_IF_KIND_VLAN));
    }
    return status;
}

Status configureVlans(const std::vector<VlanInfo>& vlans)
{
    Status status = CLI_ERR_NONE;
    for (const VlanInfo& vlan : vlans)
        status =
            firstFailure(status, conf_vt_configure_interface({.if_key = vlan.info.name, .kind = CNA_IF_KIND_VLAN}));
    return status;
}

// Several ports and teams can carry the same id. The action gets copies, because it rebuilds the tables.
Status withChosenVlans(std::string_view prompt, bool offersAll, Status (*action)(const std::vector<VlanInfo>&))
{
    if (const Status status = loadVlans(); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    if (vlanTable().empty()) {
        print("No VLANS to display.\n");
        return pauseAfterOutput(CLI_ERR_NONE);
    }
    printAvailableIds();

    const std::optional<std::string> answer = askOrTake(prompt, CNAPARAM_TEAM_INST);
    if (!answer)
        return kFailed;
    const bool all = answer->empty() || *answer == kAllWord;
    if (all && !offersAll)
        return CLI_ERR_CLI_INV;

    std::vector<VlanInfo> chosen = vlanTable();
    std::erase_if(chosen, [&](const VlanInfo& vlan) { return !all && vlan.id != toNumber(*answer); });
    if (chosen.empty()) {
        print("Invaild VLANID selection.\n");
        return pauseAfterOutput(CLI_ERR_CLI_INV);
    }
    return pauseAfterOutput(action(chosen));
}

} // namespace

Status VLANS_DisplayVLANInformation()
{
    return withChosenVlans("Select VLAN ID: (or ALL) : ", true, displayVlans);
}

Status VLANS_ConfigureVLANParameters()
{
    return withChosenVlans("Select VLAN ID : ", false, configureVlans);
}
