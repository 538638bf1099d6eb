/*
 * Renames a team, shows its parameters and changes them. Renaming works from command parameters
 * alone, while changing parameters either applies the pending values without prompts or opens the
 * interactive configuration. The pending values are shared state that one call of
 * TEAMS_ConfigureTeamParameters uses up.
 */
#include "vantrel/teaming/teamParameters.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/teamSave.h"

#include <array>
#include <utility>

namespace {

Status applyValues(const TeamRecord& team, const ParameterValues& values)
{
    const Status shown = TEAMS_display_team_info(team);
    // The steps depend on each other: the team's parameters are loaded, the values set in them,
    // then the result saved. A failure skips the rest, so nothing is saved after a failed load or
    // a refused value. A failed display does not stop them but still enters the sum.
    Status status = conf_vt_load_vt_params(team.info.name, CNA_IF_KIND_TEAM);
    if (status == CLI_ERR_NONE)
        status = conf_vt_configure_vt_params(values);
    if (status == CLI_ERR_NONE)
        status = conf_vt_save_extended_params(false);
    return sumOfStatuses(std::array{shown, status}, "steps");
}

} // namespace

Status TEAMS_ConfigureTeamName()
{
    const std::optional<std::string> name = PortParam[PORTPARAM_VT_NAME].text();
    if (!name || !CnaParams[CNAPARAM_TEAM_INST].given()) {
        trace("UserDefinedName=NULL or buffer=NULL\n");
        return CLI_ERR_CLI_INV;
    }
    const std::optional<ChosenTeam> team = teamOfCommand();
    if (!team)
        return CLI_ERR_CLI_INV;
    trace("TeamInstance = %d\n", team->number);
    trace("value in PortParam[PORTPARAM_VT_NAME].value = %s\n", *name);

    TeamConfig config;
    // The configuration is read afresh, renamed and saved under the name the team was found by. A
    // failed read or a refused name returns before the save.
    if (const Status status = cnainterface_getTeamConfig(team->info.name, config); status != CLI_ERR_NONE)
        return status;
    trace("Trying to change the Team Name\n");
    if (const Status status = conf_vt_SetTeamName(*name, config); status != CLI_ERR_NONE)
        return status;
    trace("Trying to save Team Name\n");
    return conf_vt_teams_SAVE(team->info.name, config);
}

Status TEAMS_DisplayTeamParameters()
{
    constexpr TeamQuestion kQuestion{.offersAll = true,
                                     .withoutTeams = CLI_ERR_NONE,
                                     .withoutValue = CLI_ERR_CLI_INV,
                                     .refusalLevel = TraceLevel::User};
    return withChosenTeams(kQuestion, [](const ChosenTeam& team) {
        print("\n");
        print("***** Team: %lld Description: %s ******\n", team.number, team.info.description);
        const Status status = conf_vt_display_interface_params(team.info.name, CNA_IF_KIND_TEAM);
        return sumOfStatuses(std::array{status, conf_vt_display_current_vt_params()}, "displays");
    });
}

Status TEAMS_ConfigureTeamParameters()
{
    // Taken and emptied first, so that every early return below also discards the values and a
    // later call cannot apply them to another team.
    const ParameterValues values = std::exchange(pendingTeamParameters, {});
    if (const Status status = TEAMS_reinit_teams(true); status != CLI_ERR_NONE)
        return status;
    if (reportNoTeams())
        return CLI_ERR_NONE;

    const std::optional<std::string> answer = askForTeam(false);
    // This dialogue handles a single team, so "ALL" ends it like a missing answer: without change
    // and without error.
    if (!answer || *answer == kAllWord)
        return CLI_ERR_NONE;
    const std::vector<ChosenTeam> teams = teamsNamedBy(*answer);
    if (teams.empty()) {
        // An empty answer fails silently; only a name or number that matches no team gets the
        // message.
        if (!answer->empty())
            print(TeamQuestion{}.refusal);
        return CLI_ERR_CLI_INV;
    }

    const ChosenTeam& team = teams.front();
    if (!isInteractive())
        return applyValues(team, values);
    return conf_vt_configure_interface({.if_key = team.info.name, .kind = CNA_IF_KIND_TEAM, .offerTeamType = true});
}

Status TEAMS_ConfigureTeamParametersInteractive()
{
    return teamingAction(TEAMS_ConfigureTeamParameters);
}
