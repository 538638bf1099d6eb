/*
 * Rebuilds the table of teams, turns the user's answer into chosen teams and removes them through
 * the library. The menu entry tests availability first, then the dialogue passes its choice to
 * TEAMS_deleteTeams, which works from the records it is given. Each removal marks the cached
 * teaming data stale.
 */
#include "vantrel/teaming/teamDeletion.h"

#include "core/ossimpl.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/teaming/dialogue.h"

namespace {

constexpr std::uint32_t kRemovalSeconds = 2;

Status TEAMS_delete_team(const ChosenTeam& team)
{
    const std::string& description = team.info.description;
    print("About to delete Team %lld Team Description: %s. Please wait ...\n", team.number, description);
    const LibraryStatus status = cnainterface_deleteTeam(team.info.name);
    if (status == CLI_ERR_NONE) {
        OSSSleep(kRemovalSeconds);
        print("Successfully deleted Team: %lld, Team Description: %s.\n", team.number, description);
    } else {
        printError("Failed to delete Team %lld Team Description: %s. (%s)\n", team.number, description,
                   status.reason());
    }
    // Marked after a failure too, so what was cached before the attempt is not taken as current.
    teaming_markStale();
    return status;
}

Status TEAMS_DeleteTeam_IMPLEMENTATION()
{
    if (const Status status = rebuildTeams(); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    if (reportNoTeams())
        return pauseAfterOutput(settleWithoutChange());

    const std::optional<std::string> answer = askForTeam(true);
    if (!answer)
        return kFailed;
    if (answer->empty())
        return pauseAfterOutput(refuseInput());
    const std::vector<ChosenTeam> teams = teamsNamedBy(*answer, true);
    if (teams.empty()) {
        print("Invaild Team Name/Index selection.\n");
        return CLI_ERR_CLI_INV;
    }
    return pauseAfterOutput(TEAMS_deleteTeams(teams));
}

} // namespace

Status TEAMS_deleteTeams(std::span<const ChosenTeam> teams)
{
    Status status = CLI_ERR_NONE;
    for (const ChosenTeam& team : teams) {
        // The deletion is an argument of firstFailure, so it runs even when an earlier team has
        // failed.
        status = firstFailure(status, TEAMS_delete_team(team));
        OSSSleep(kDriverSeconds);
    }
    // Settling happens only when every deletion succeeded; otherwise the first failure is answered
    // as it is.
    return status != CLI_ERR_NONE ? status : settleAfterChange();
}

Status TEAMS_DeleteTeam()
{
    const Status status = requireTeaming();
    return status != CLI_ERR_NONE ? status : TEAMS_DeleteTeam_IMPLEMENTATION();
}
