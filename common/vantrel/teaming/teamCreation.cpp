#include "vantrel/teaming/teamCreation.h"

#include "core/appConfig.h"
#include "core/modes.h"
#include "core/ossimpl.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/display/portList.h"
#include "vantrel/settings/portEditor.h"
#include "vantrel/settings/portSupport.h"
#include "vantrel/support/prompts.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/memberSelection.h"
#include "vantrel/teaming/portRules.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/virtualInterface.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr TeamType kDefaultType = TeamType::FailOver;
constexpr std::size_t kIndicesPerLine = 10;

struct NewTeam {
    TeamType type = kDefaultType;
    std::vector<Port> ports; // void once the team is created, which reloads the port model
    Interfaces foreignPorts;
    std::string primary;
    std::string name;
    bool configure = false;
    TeamConfig config{};
    std::string interfaceName;
};

using Step = Status (*)(NewTeam&);

Status checkHost(NewTeam&)
{
    if (const Status status = requireTeaming(); status != CLI_ERR_NONE)
        return status;
    if (const Status status = rebuildTeams(); status != CLI_ERR_NONE)
        return status;
    TEAMS_reload_teams(false);
    return TEAMS_are_ports_available_for_a_new_team();
}

void printTypes()
{
    print("Available Team Types:\n");
    print("    1=Failsafe Team\n");
    print("    2=Switch Independent Load Balancing\n");
    if (cl2_getAllowCNAsIn802_3Teams()) {
        print("    3=802.3ad Static Team\n");
        print("    4=802.3ad Dynamic Team - Active  LACP\n");
        print("    5=802.3ad Dynamic Team - Passive LACP\n");
    }
    print("\n");
}

Status chooseType(NewTeam& team)
{
    if (isInteractive())
        printTypes();
    const auto answer = askOrTake(formatText("Select Team Type [%d]: ", kDefaultType), CNAPARAM_TEAM_TYPE);
    if (!answer)
        return refuse("Invalid Team Type.\n");
    const std::optional<TeamType> type = answer->empty() ? kDefaultType : toTeamType(toNumber(*answer));
    if (!type || (is802_3ad(*type) && !cl2_getAllowCNAsIn802_3Teams()))
        return refuse("Selected Team Type is out of range.\n");
    team.type = *type;
    return CLI_ERR_NONE;
}

Status choosePorts(NewTeam& team)
{
    // The selection fails only for what the user named, or for a host without ports: that status tells which.
    PortSelection selection;
    if (const Status status = TEAMS_getSelectPortInstance(team.type, selection); status != CLI_ERR_NONE) {
        printError("Unable to set a port.\n");
        return status;
    }
    if (selection.eligible.empty()) {
        print("No ports available for selection.\n");
        if (is802_3ad(team.type))
            print("Selected Port Type requires non-CNA Ports to be available.\n");
        return CLI_ERR_CLI_INV;
    }
    team.ports = std::move(selection.selected);
    return CLI_ERR_NONE;
}

Status checkPortsAreFree(NewTeam& team)
{
    if (team.ports.empty())
        return refuseInput(formatText("At least %lld port(s) have to be selected.\n", 1));
    if (!std::ranges::all_of(team.ports, TEAMS_is_port_available_for_a_new_team))
        return refuse("Invalid Port Index.\n");
    return CLI_ERR_NONE;
}

Status checkPartitions(NewTeam& team)
{
    if (!TEAMS_check_partitions_of_selected_ports(team.ports))
        return refuse("NIC partitions from same physical port cannot be teamed.\n");
    return CLI_ERR_NONE;
}

Status checkFamily(NewTeam& team)
{
    if (std::ranges::any_of(team.ports, TEAMS_is_required_family_port))
        return CLI_ERR_NONE;
    print("This port combination cannot be teamed.\n");
    print("At least one of the team members must belong to a MV47xx or MV48xx family adapter.\n");
    return CLI_ERR_CLI_INV;
}

Status choosePrimary(NewTeam& team)
{
    const bool wanted = isInteractive() && nutils_ProceedQuestion("Do you want to set primary?") == Answer::Yes;
    if (wanted && TEAMS_select_primary(team.ports, team.primary) != CLI_ERR_NONE)
        return refuse("Incorrect primary selection.");
    return CLI_ERR_NONE;
}

Status chooseName(NewTeam& team)
{
    conf_vt_reset_vt_params();
    if (!isInteractive()) {
        team.name = PortParam[PORTPARAM_VT_NAME].text().value_or("");
        return CLI_ERR_NONE;
    }
    if (conf_edit_port_param_retry(&virtualInterface, PORTPARAM_VT_NAME, "") != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    team.name = virtualInterface.user_name;
    return CLI_ERR_NONE;
}

Status offerConfiguration(NewTeam& team)
{
    team.configure = isInteractive() && nutils_ProceedQuestion_NO_default("Configure Team Parameters?") == Answer::Yes;
    return CLI_ERR_NONE;
}

Status printSummary(NewTeam& team)
{
    print("\n");
    print("Attempting to create a new team:\n");
    print("\n");
    // The driver gives the team its description only when it creates it.
    print("Team Description: %s\n", "");
    print("Team Type: %s\n", TEAMS_get_team_mode_text(team.type));

    std::string indices;
    for (std::size_t position = 0; position < team.ports.size(); ++position) {
        const bool last = position + 1 == team.ports.size();
        indices += formatText(" %lld%s", team.ports[position].instance + 1, last ? "" : ",");
        if (last || (position != 0 && position % kIndicesPerLine == 0))
            indices += '\n';
    }
    print("Selected ports :%s\n", indices);
    return CLI_ERR_NONE;
}

bool frameSizesAgree(const std::vector<Port>& ports, const std::vector<CNAParamSupportInfo>& supports)
{
    for (std::size_t index = 0; index + 1 < ports.size(); ++index) {
        const bool compatible =
            TEAMS_are_ports_mtu_compatible({ports[index], supports[index]}, {ports[index + 1], supports[index + 1]});
        trace("Comparing port: %lld with port: %lld compatible=%lld\n", ports[index].instance + 1,
              ports[index + 1].instance + 1, compatible);
        if (!compatible)
            return false;
    }
    return true;
}

Status checkFrameSizes(NewTeam& team)
{
    if (team.ports.size() < 2)
        return CLI_ERR_NONE;
    // Which frame settings a port gives is in its support masks; without them nobody can tell whether the ports agree.
    std::vector<CNAParamSupportInfo> supports;
    for (const Port& port : team.ports) {
        const SupportRead support = supportOf(port);
        if (!support.known()) {
            printError("Unable to tell whether the frame sizes of the ports agree: %s\n", support.status.reason());
            return support.status;
        }
        supports.push_back(support.masks);
    }
    const bool agree = frameSizesAgree(team.ports, supports);
    for (const Port& port : team.ports)
        dsp_display_port_mtu_line(port.instance, agree ? TraceLevel::Debug : TraceLevel::User);
    if (agree)
        return CLI_ERR_NONE;

    printError(
        "Creation of the team has been cancelled because of inconsistent port MTU (jumbo frames) has been detected.\n");
    for (const Port& port : team.ports)
        printError("%2lld. CNA: %2lld Port: %2lld  Jumbo_Frames_MTU_Enable = %s\n", port.instance + 1,
                   port.row.cna_number + 1, port.row.port_ordinal + 1,
                   port.record.port.JumboFrames.txEnabled != 0 ? "on" : "off");
    printError(
        "Please set all ports to a consistent MTU configuration in the port settings menu and then create the team..\n");
    if (!isOn(GenericFlag::IgnoreMtuMismatch))
        return CLI_ERR_CLI_INCONSISTENT_MTU_CONFIGURATION;
    print("Ignoring error (configuraton file setup).\n");
    return CLI_ERR_NONE;
}

Status checkMemberCount(NewTeam& team)
{
    if (team.ports.size() + team.foreignPorts.size() <= CNA_MAX_TEAM_MEMBERS)
        return CLI_ERR_NONE;
    printWarning("Maximum number of allowed team members is: %lld\n", CNA_MAX_TEAM_MEMBERS);
    return CLI_ERR_CLI_INV;
}

Status placeMembers(NewTeam& team)
{
    ActiveBackupConfig& list = team.config.activeBackup;
    print("\n");
    for (const Port& port : team.ports) {
        const int found = TEAMS_get_port_idx_of_member(port.interfaceName()).value_or(-1);
        if (found != port.instance) {
            printError("Suspeced port index %lld (%lld)\n", port.instance + 1, found);
            return CLI_ERR_CLI_INV;
        }
        copyText(list.Members[list.MemberCount++], port.interfaceName());
        TEAMS_show_active_port(port);
        print("    %s\n", port.record.interace_attr.Description);
    }
    for (const InterfaceRecord& record : team.foreignPorts)
        copyText(list.Members[list.MemberCount++], textOf(record.Name));
    return CLI_ERR_NONE;
}

Status placeSettings(NewTeam& team)
{
    const std::optional<std::uint32_t> mode = teamModeOf(team.type);
    if (!mode)
        return refuse("Invalid team type.\n");
    team.config.Mode = *mode;
    placeLacpFlag(team.config, team.type);
    return firstFailure(conf_vt_SetPrimary(team.config, team.primary), conf_vt_SetTeamName(team.name, team.config));
}

void traceConfig(const TeamConfig& config)
{
    trace("Content of the data sent to cnainterface_createTeam:\n");
    trace("team_cfg.Mode=%lld\n", config.Mode);
    trace("team_cfg.activeBackup.MemberCount=%lld\n", config.activeBackup.MemberCount);
    for (std::uint32_t index = 0; index < config.activeBackup.MemberCount; ++index) {
        trace("dbg_idx=%lld ", index);
        trace("member=\"%s\"\n", config.activeBackup.Members[index]);
    }
}

Status submit(NewTeam& team)
{
    print("\n");
    print("About to create the team. Please wait ...\n");
    OSSSleep(1);
    traceConfig(team.config);
    const LibraryStatus status = cnainterface_createTeam(team.config, team.interfaceName);
    OSSSleep(kDriverSeconds);
    if (status != CLI_ERR_NONE) {
        printError("Unable to create a team. (%s)\n", status.reason());
        return status;
    }

    const std::string description = TEAMS_get_interface_description(team.interfaceName);
    if (nutils_is_blank_string(description))
        print("Successfully created new team.\n");
    else
        print("Successfully created team with interface description: %s\n", description);
    teaming_markStale();
    return isInteractive() ? TEAMS_refresh_adapters_and_teams() : CLI_ERR_NONE;
}

Status configureAndSettle(NewTeam& team)
{
    Status status = CLI_ERR_NONE;
    if (team.configure) {
        std::fflush(stdout);
        std::fflush(stderr);
        print("Please configure newly created team:\n");
        status =
            conf_vt_configure_interface({.if_key = team.interfaceName, .kind = CNA_IF_KIND_TEAM, .newName = team.name});
    }
    return status != CLI_ERR_NONE ? status : settleWithoutChange();
}

constexpr Step kChooseOwnPorts[] = {
    checkHost, chooseType, choosePorts, checkPortsAreFree, checkPartitions, checkFamily, choosePrimary,
};

constexpr Step kCreate[] = {
    chooseName,   offerConfiguration, printSummary, checkFrameSizes,    checkMemberCount,
    placeMembers, placeSettings,      submit,       configureAndSettle,
};

Status runSteps(std::span<const Step> steps, NewTeam& team)
{
    for (const Step step : steps)
        if (const Status status = step(team); status != CLI_ERR_NONE)
            return status;
    return CLI_ERR_NONE;
}

} // namespace

Status TEAMS_ConfigureNewTeam()
{
    NewTeam team;
    if (const Status status = runSteps(kChooseOwnPorts, team); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    if (fteam_display_all_foreign_ports(team.foreignPorts) != CLI_ERR_NONE) {
        trace("Incorrect selection.");
        return CLI_ERR_CLI_INV;
    }
    return pauseAfterOutput(runSteps(kCreate, team));
}

Status TEAMS_DisplayNewTeamPortsPreview()
{
    if (const Status status = TEAMS_reload_stale_teams(); status != CLI_ERR_NONE)
        return status;
    if (const Status status = TEAMS_are_ports_available_for_a_new_team(); status != CLI_ERR_NONE)
        return status;
    std::vector<Port> eligible;
    const Status status = dsp_display_ports_allowed_for_team_type(kDefaultType, true, eligible);
    // A port that could not be read may be one more that a team could take.
    return firstFailure(status, reportUnreadPorts());
}
