/*
 * Prints teams, their members and their settings from the table of teams. The two list entries go
 * through displayRebuilt, which refreshes the table before the display runs, while the others go
 * through teamingAction. Member lines share printMembers, which sorts each name into own port,
 * unread member or foreign port and leaves the line for an own port to its caller. Problems do not
 * cut a list short: statuses are gathered along the way and the first failure is answered at the
 * end, with unread VLANs reported last but ranked before member failures.
 */
#include "vantrel/teaming/teamDisplay.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/display/hostInformation.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/interfaceProperties.h"
#include "vantrel/teaming/portRules.h"
#include "vantrel/teaming/virtualInterface.h"
#include "vantrel/teaming/vlanTable.h"

#include <array>

namespace {

constexpr Format kPrimaryLine = "Primary Member  : %s\n";

std::string TEAMS_mac_text(const CNA_MACADDR& address)
{
    // An all-zero address gives an empty text, so the team line simply lacks the MAC part. The
    // trailing space belongs to the text because printTeamLine puts none after it.
    return isZeroMac(address) ? "" : formatText("MAC: %17s ", nicadapter_MACADDRToStr(address));
}

void TEAMS_show_foreign_port(std::string_view name)
{
    if (const InterfaceRecord* const record = nicadapter_findInterfaceByName(name, pglob.pinterfaces))
        print("Non-Morvek Port     MAC: %17s Description: \"%s\"\n", nicadapter_MACADDRToStr(record->PhysicalMacAddr),
              record->Description);
}

// The description of the team's primary member, which is empty when it has none.
LibraryStatus describePrimary(const TeamRecord& team, std::string& description)
{
    TeamConfig config;
    if (const LibraryStatus status = cnainterface_getTeamConfig(team.info.name, config); status != CLI_ERR_NONE)
        return status;
    const std::optional<std::string> primary = primaryOf(config);
    // CLI_ERR_CLI_INV stands for a team without a primary. TEAMS_display_team_info relies on it to
    // tell that case from a configuration that could not be read, so another code here would make
    // it print "Unknown".
    if (!primary)
        return CLI_ERR_CLI_INV;
    description = TEAMS_get_interface_description(*primary);
    return CLI_ERR_NONE;
}

void TEAMS_show_port_preview_with_index(const Port& port, const TeamRecord& team)
{
    if (pglob.pinterfaces.empty()) {
        trace("No interfaces available\n");
        return;
    }
    std::string primary;
    // On failure the text stays empty and the ports are still listed, normally with the blank
    // marker.
    if (describePrimary(team, primary) == CLI_ERR_NONE)
        trace(kPrimaryLine, primary);
    // The primary is recognised by its description, not by its interface name. Both markers are
    // nine characters wide, which keeps the columns aligned. Adapter and port numbers are stored
    // from 0 and shown from 1, so cna_number 0 with instance 1 reads "CNA: 1 CNA Port: 2".
    if (const InterfaceRecord* const record = nicadapter_findInterfaceByName(port.interfaceName(), pglob.pinterfaces))
        print("CNA: %lld CNA Port: %lld   %s  MAC: %17s DescriptionID: \"%s\"\n", port.row.cna_number + 1,
              port.instance + 1, textOf(record->Description) == primary ? "[Primary]" : "[       ]",
              nicadapter_MACADDRToStr(record->MacAddr), record->Description);
}

// A member of ours that could not be read is named as such in its place, and fails the listing.
// A team whose configuration could not be read has no members to show; it fails the listing, as an unread member does.
template <typename ShowPort>
Status printMembers(const TeamRecord& team, ShowPort showPort)
{
    if (team.configRead != CLI_ERR_NONE)
        return reportUnreadTeamConfig(team.configRead);
    if (!team.members.empty())
        print("Team Members:\n");
    Status status = CLI_ERR_NONE;
    for (const std::string& member : team.members) {
        // The order of the tests matters: a member that is no known port may still be one of ours
        // that failed to read, and only what passes both tests is shown as foreign. A foreign name
        // without an interface record prints nothing.
        if (const std::optional<Port> port = portOfInterface(member))
            showPort(*port);
        else if (isUnreadMember(member))
            status = reportUnreadMember(member);
        else
            TEAMS_show_foreign_port(member);
    }
    return status;
}

Status TEAMS_DisplayTeamsPrimaryPreview_IMPLEMENTATION()
{
    if (reportNoTeams())
        return CLI_ERR_NONE;
    bool shown = false;
    bool vlansRead = true;
    Status members = CLI_ERR_NONE;
    for (const ChosenTeam& team : teamsNamedBy(kAllWord, true)) {
        if (team.type != TeamType::FailOver && team.type != TeamType::LoadBalanced)
            continue;
        shown = true;
        // Only teams that pass the type filter count here, so unread VLANs of a skipped team do
        // not fail this preview.
        vlansRead = vlansRead && team.vlansRead;
        print("\n");
        printTeamLine(TraceLevel::User, team, team.number);
        members = firstFailure(
            members, printMembers(team, [&](const Port& port) { TEAMS_show_port_preview_with_index(port, team); }));
    }
    print("\n");
    if (!shown)
        print("%s\n", "*** No Teams available for this option ***");
    if (teamTable().back().type == TeamType::None)
        return kFailed;
    // The VLAN report is printed once, after the whole list, however many teams are affected. Its
    // status comes before that of the members.
    return vlansRead ? members : firstFailure(VLANS_report_unread_list(), members);
}

// The display is called only when teaming is available and both the reinitialising and the
// reloading succeeded. Every way out pauses, so a failure's output can also be read before the
// menu returns.
Status displayRebuilt(Status (*display)())
{
    if (const Status status = requireTeaming(); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    Status status = TEAMS_reinit_teams(true);
    if (status == CLI_ERR_NONE)
        status = TEAMS_reload_teams(false);
    return pauseAfterOutput(status != CLI_ERR_NONE ? status : display());
}

} // namespace

Status TEAMS_DisplayTeamsList()
{
    return displayRebuilt(TEAMS_DisplayTeamsList_IMPLEMENTATION);
}

Status TEAMS_DisplayTeamsPrimaryPreview()
{
    return displayRebuilt(TEAMS_DisplayTeamsPrimaryPreview_IMPLEMENTATION);
}

Status TEAMS_DisplayTeamInformation()
{
    return teamingAction(TEAMS_DisplayTeamInformation_IMPLEMENTATION);
}

Status TEAMS_DisplayAllInterfaceParameters()
{
    return teamingAction(conf_ifp_display_all_interfaces);
}

Status TEAMS_ViewInterfaces()
{
    return teamingAction(nicadapter_viewInterfaces);
}

Status TEAMS_DisplayTeamsList_IMPLEMENTATION()
{
    if (reportNoTeams())
        return CLI_ERR_NONE;
    bool vlansRead = true;
    Status members = CLI_ERR_NONE;
    for (const ChosenTeam& team : teamsNamedBy(kAllWord, true)) {
        print("\n");
        printTeamLine(TraceLevel::User, team, team.number, TEAMS_mac_text(team.info.mac));
        members = firstFailure(members, printTeamMembers(team));
        vlansRead = vlansRead && team.vlansRead;
    }
    print("\n");
    return vlansRead ? members : firstFailure(VLANS_report_unread_list(), members);
}

Status TEAMS_DisplayTeamInformation_IMPLEMENTATION()
{
    constexpr TeamQuestion kQuestion{.offersAll = true, .withoutTeams = CLI_ERR_NONE, .refusalLevel = TraceLevel::User};
    return withChosenTeams(kQuestion, [](const ChosenTeam& team) {
        // Kept in a variable so that the team information is printed before the interface
        // parameters. The second display runs even if the first failed, and both statuses go into
        // the sum.
        const Status status = TEAMS_display_team_info(team);
        return sumOfStatuses(std::array{status, conf_vt_display_interface_params(team.info.name, CNA_IF_KIND_TEAM)},
                             "displays");
    });
}

Status TEAMS_display_team_info(const TeamRecord& team)
{
    print("\n");
    print("***** Team: %s ******\n", team.info.description);
    print("\n");
    print("Team Description: %s\n", team.info.description);
    print("Team Type       : %s\n", TEAMS_get_team_mode_text(team.type));
    const Status interface = printInterfaceInfo(team.info, team.vlanText);
    if (team.info.isSlave) {
        print("\n");
        print("*** NOTE: VLAN(s) assigned therefore Interface disabled.\n");
        print("\n");
    }

    std::string primary;
    // There are three outcomes. A primary that was found is printed. A team without one gets no
    // line, yet CLI_ERR_CLI_INV remains as the status. Any other code prints "Unknown" and is
    // replaced by the status of the report.
    const LibraryStatus described = describePrimary(team, primary);
    Status status = described;
    if (described == CLI_ERR_NONE) {
        print(kPrimaryLine, primary);
    } else if (described != CLI_ERR_CLI_INV) {
        print(kPrimaryLine, "Unknown");
        status = reportUnreadTeamConfig(described);
    }
    // The interface status ranks before that of the primary member, and unread VLANs rank before
    // both.
    status = firstFailure(interface, status);
    return team.vlansRead ? status : firstFailure(VLANS_report_unread_list(), status);
}

void printTeamLine(TraceLevel level, const TeamRecord& team, std::size_t number, std::string_view macText)
{
    // The text for the MAC is set directly against "Team Type", so a caller that passes one must
    // end it with a space. Left empty, it leaves no gap.
    printAt(level, "Team: %2lld Team Description: %-20s VLAN ID: %s %sTeam Type: %s\n", number, team.info.description,
            team.vlanText, macText, TEAMS_get_team_mode_text(team.type));
}

Status printTeamMembers(const TeamRecord& team)
{
    // The lambda is needed because printMembers passes the port alone, and a default argument such
    // as the level is not applied through a function pointer.
    return printMembers(team, [](const Port& port) { TEAMS_show_active_port(port); });
}

void TEAMS_show_active_port(const Port& port, TraceLevel level)
{
    printAt(level, "CNA: %lld CNA Port: %lld  MAC: %17s Description: \"%s\"\n", port.row.cna_number + 1,
            port.instance + 1, nicadapter_MACADDRToStr(port.record.port.PhysicalMacAddr),
            port.record.interace_attr.Description);
}
