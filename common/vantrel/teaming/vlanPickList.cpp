#include "vantrel/teaming/vlanPickList.h"

#include "core/scoped.h"
#include "vantrel/support/addressText.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/portRules.h"
#include "vantrel/teaming/teamTable.h"
#include "vantrel/teaming/vlanTable.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxIdListLength = 1023;

std::string portLine(const Port& port, std::string_view vlanIds, std::string_view description)
{
    return formatText("CNA: %2lld CNA Port: %2lld  VLAN ID: %5s MAC: %17s Description: %s", port.row.cna_number + 1,
                      port.instance + 1, vlanIds, nicadapter_MACADDRToStr(port.record.port.PhysicalMacAddr),
                      description);
}

std::string teamLine(const TeamRecord& team, std::size_t number, std::string_view vlanIds, std::string_view description)
{
    return formatText("Team: %2lld Team Description: %-20s  VLAN ID: %5s MAC: %17s Description: %s", number,
                      team.info.description, vlanIds, nicadapter_MACADDRToStr(team.info.mac), description);
}

std::vector<Port> portsForVlans()
{
    std::vector<Port> ports;
    for (const Port& port : allPorts())
        if (TEAMS_is_port_available_for_a_vlan(port))
            ports.push_back(port);
    return ports;
}

// One line for each VLAN.
Status printVlanLines(std::size_t& count)
{
    count = 0;
    VlanListReader reader;
    const auto printVlansOf = [&](const std::string& owner, const auto& makeLine) {
        for (const VlanRecord& vlan : reader.vlansOf(owner)) {
            print("%s\n", makeLine(VLANS_vlan_id_text(vlan.VLAN_ID),
                                   TEAMS_get_interface_description(textOf(vlan.InterfaceName))));
            ++count;
        }
    };

    print("VLAN List:\n");
    for (const Port& port : portsForVlans())
        printVlansOf(port.interfaceName(), [&](const auto&... texts) { return portLine(port, texts...); });
    print("\n");
    for (const ChosenTeam& team : teamsNamedBy(kAllWord, true))
        printVlansOf(team.info.name, [&](const auto&... texts) { return teamLine(team, team.number, texts...); });
    if (count == 0)
        print("Nothing to display.\n");
    return firstFailure(reader.reportFailure(), reportUnreadPorts());
}

Status displayPreview(VlanTargets targets, Format whenEmpty)
{
    print("VLAN List:\n");
    std::vector<VlanPickEntry> entries;
    const Status status = VLANS_build_vlan_pick_list(targets, entries);
    if (status == CLI_ERR_NONE && entries.empty())
        print(whenEmpty);
    return status;
}

} // namespace

Status VLANS_build_vlan_pick_list(VlanTargets targets, std::vector<VlanPickEntry>& entries)
{
    if (const Status status = TEAMS_reload_stale_teams(); status != CLI_ERR_NONE)
        return status;
    // Without the lines of a port that could not be read, every index after it would name another port or team.
    if (const Status status = reportUnreadPorts(); status != CLI_ERR_NONE)
        return status;

    bool allRead = true;
    const auto list = [&](VlanPickEntry entry, const auto& makeLine) {
        VlanListReader reader;
        const auto vlans = mayCarryVlans(entry.name) ? reader.vlansOf(entry.name) : LibraryList<VlanRecord>{};
        entry.vlansRead = !reader.failed();
        allRead = allRead && entry.vlansRead;
        if (vlans.empty() && targets == VlanTargets::WithVlans)
            return false;
        entries.push_back(entry);
        const std::string ids = !entry.vlansRead ? std::string{kUnreadVlans}
                                : vlans.empty()  ? std::string{"None"}
                                                 : vlanIdListText(vlans, kMaxIdListLength);
        print("ListIndex: %2lld %s\n", entries.size(), makeLine(ids));
        return true;
    };

    for (const Port& port : portsForVlans())
        list({.name = port.interfaceName(), .port = port.instance},
             [&](std::string_view ids) { return portLine(port, ids, textOf(port.record.interace_attr.Description)); });
    print("\n");
    std::size_t number = 1;
    for (const TeamRecord& team : teamTable())
        if (list({.name = team.info.name, .team = number},
                 [&](std::string_view ids) { return teamLine(team, number, ids, team.info.description); }))
            ++number;

    // With a line too many or too few, an index would stand for another port or team than the user has in mind; and
    // a list that could not be read is no list without VLANs.
    const Status status = requireKnownMembers();
    return status == CLI_ERR_NONE && !allRead ? VLANS_report_unread_list() : status;
}

Status VLANS_DisplayVLANList()
{
    return teamingAction([] {
        Status status = rebuildTeams();
        if (status == CLI_ERR_NONE)
            status = TEAMS_reload_teams(false);
        std::size_t count = 0;
        return status != CLI_ERR_NONE ? status : printVlanLines(count);
    });
}

Status VLANS_DisplayVLANAddPreview()
{
    return displayPreview(VlanTargets::All, "Nothing to display.\n");
}

Status VLANS_DisplayVLANDelPreview()
{
    return displayPreview(VlanTargets::WithVlans, "No VLANS to display.\n");
}

Status VLANS_count_vlans(std::size_t& count)
{
    const ScopedValue traceOnly{apptrace_state.force_trace, true};
    Status status = requireTeaming();
    if (status == CLI_ERR_NONE)
        status = rebuildTeams();
    return status != CLI_ERR_NONE ? status : printVlanLines(count);
}
