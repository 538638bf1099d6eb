#include "vantrel/teaming/teamPrimary.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/memberSelection.h"
#include "vantrel/teaming/portRules.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/teamSave.h"

#include <algorithm>

namespace {

// Shows the members and the primary, and hands back the configuration.
std::optional<TeamConfig> showCurrentSelection(const TeamRecord& team)
{
    if (team.configRead != CLI_ERR_NONE) {
        reportUnreadTeamConfig(team.configRead);
        return std::nullopt;
    }
    if (team.members.empty())
        return std::nullopt;
    printTeamMembers(team);

    TeamConfig config;
    if (const LibraryStatus status = cnainterface_getTeamConfig(team.info.name, config); status != CLI_ERR_NONE) {
        trace("Failed while calling cnainterface_getTeamConfig  rc=%lld ", static_cast<Status>(status));
        reportUnreadTeamConfig(status);
        return std::nullopt;
    }
    const std::optional<std::string> primary = primaryOf(config);
    if (!primary)
        return std::nullopt;

    print("\n");
    print("Current selection:\n");
    print("Team    : %s\n", team.info.description);
    if (primary->empty())
        print("Primary is  : %s\n", "Not set.");
    else
        print("Primary : %s\n", TEAMS_get_interface_description(*primary));
    print("\n");
    return config;
}

Status savePrimary(const TeamRecord& team, TeamConfig& config, std::string_view member)
{
    const Status status = conf_vt_SetPrimary(config, member);
    return status != CLI_ERR_NONE ? status : conf_vt_teams_SAVE(team.info.name, config);
}

void TEAMS_show_any_port_with_index(const Port& port)
{
    if (const InterfaceRecord* const record = nicadapter_findInterfaceByName(port.interfaceName(), pglob.pinterfaces))
        print("%2lld. Description: %s\n", port.instance + 1, record->Description);
}

Status TEAMS_SetPrimaryTeamMember_IMPLEMENTATION(const ChosenTeam& team)
{
    std::optional<TeamConfig> config = showCurrentSelection(team);
    if (!config)
        return CLI_ERR_CLI_INV;
    print("\n");
    print("Team Members available for selection:\n");
    const std::vector<Port> ports = memberPortsOf(team);
    std::ranges::for_each(ports, TEAMS_show_any_port_with_index);
    if (ports.empty() || !isInteractive())
        return CLI_ERR_NONE;

    std::string primary;
    if (const Status status = TEAMS_select_primary(ports, primary); status != CLI_ERR_NONE)
        return status;
    print("Saving team: %s\n", team.info.description);
    return savePrimary(team, *config, primary);
}

Status TEAMS_UNSetPrimaryTeamMember_IMPLEMENTATION(const ChosenTeam& team)
{
    std::optional<TeamConfig> config = showCurrentSelection(team);
    if (!config)
        return CLI_ERR_CLI_INV;
    if (primaryOf(*config) == "")
        return CLI_ERR_NONE;
    if (!isInteractive() || nutils_ProceedQuestion("Clear primary?") != Answer::Yes) {
        print("Skipping unset.\n");
        return CLI_ERR_NONE;
    }
    print("Saving team: %s\n", team.info.description);
    return savePrimary(team, *config, "");
}

bool TEAMS_IsMemberAvailable(const Port& port, std::string_view description)
{
    TEAMS_show_active_port(port, TraceLevel::Debug);
    if (textOf(port.record.interace_attr.Description) != description)
        return false;
    trace("FOUND THE MATCHING PORT for Setting Primary Team Member\n");
    return true;
}

} // namespace

Status TEAMS_SetPrimaryTeamMember()
{
    return teamingAction([] { return withChosenTeams({}, TEAMS_SetPrimaryTeamMember_IMPLEMENTATION); });
}

Status TEAMS_UNSetPrimaryTeamMember()
{
    return teamingAction([] { return withChosenTeams({}, TEAMS_UNSetPrimaryTeamMember_IMPLEMENTATION); });
}

Status cl2_TEAMS_SetPrimaryTeamMember()
{
    const std::optional<std::string> description = CnaParams[CNAPARAM_TEAM_MEMBER_DESC].text();
    const std::optional<ChosenTeam> team = teamOfCommand();
    if (!description || !team)
        return CLI_ERR_CLI_INV;
    if (team->configRead != CLI_ERR_NONE) {
        reportUnreadTeamConfig(team->configRead);
        return CLI_ERR_CLI_INV;
    }
    trace("pdescription= %s\n", *description);

    TeamConfig config;
    if (const LibraryStatus status = cnainterface_getTeamConfig(team->info.name, config); status != CLI_ERR_NONE) {
        trace("Issues while calling cnainterface_getTeamConfig;  rc = %d\n", static_cast<Status>(status));
        reportUnreadTeamConfig(status);
        return CLI_ERR_CLI_INV;
    }
    printTeamLine(TraceLevel::Debug, *team, team->number);
    trace("Team Members:\n");

    for (const Port& port : memberPortsOf(*team)) {
        if (!TEAMS_IsMemberAvailable(port, *description))
            continue;
        const Status status = savePrimary(*team, config, port.interfaceName());
        if (status == CLI_ERR_NONE)
            print("Successfully Set Primary Team Member...\n");
        return status;
    }
    return CLI_ERR_CLI_INV;
}

Status cl2_TEAMS_UnSetPrimaryTeamMember()
{
    if (!CnaParams[CNAPARAM_TEAM_INST].given()) {
        trace("buffer = NULL\n");
        return CLI_ERR_CLI_INV;
    }
    const std::optional<ChosenTeam> team = teamOfCommand();
    if (!team) {
        trace("No Interfaces available\n");
        return CLI_ERR_CLI_INV;
    }
    trace("TeamInstance = %d\n", team->number);
    trace("TeamName = %s\n", team->info.name);

    TeamConfig config;
    if (const Status status = cnainterface_getTeamConfig(team->info.name, config); status != CLI_ERR_NONE)
        return status;
    const Status status = conf_vt_SetPrimary(config, "");
    trace("rc = %d Primary =%s", status, primaryOf(config).value_or(""));
    if (status != CLI_ERR_NONE)
        return status;
    trace("rc = %d Updating Team Configuration = %s", status, team->info.name);
    return conf_vt_teams_SAVE(team->info.name, config);
}
