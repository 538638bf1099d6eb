#include "vantrel/teaming/dialogue.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portModel.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/teaming/driverInfo.h"

#include <cstdio>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// This list goes to standard output whatever the routing.
void TEAMS_print_team_index_list()
{
    std::string list = "\n";
    for (const ChosenTeam& team : teamsNamedBy(kAllWord, true))
        list += formatText("Team Index: %2lld Team Description: %s\n", team.number, team.info.description);
    std::puts(list.c_str());
}

} // namespace

Status requireTeaming()
{
    return vtdriver_checkVLANTeamingAvailable(true);
}

Status requireTeamingOnKnownAdapters()
{
    if (const Status status = requireTeaming(); status != CLI_ERR_NONE)
        return status;
    if (pglob.padapters.empty()) {
        printWarning("%s\n\n", kNoCnasDetected);
        return CLI_ERR_CLI_NO_PORT;
    }
    // A port that could not be read may be a member, or carry VLANs, and every list would lack its lines.
    return reportUnreadPorts();
}

Status teamingAction(Status (*action)())
{
    const Status status = requireTeamingOnKnownAdapters();
    return pauseAfterOutput(status != CLI_ERR_NONE ? status : action());
}

Status rebuildTeams(bool verbose)
{
    const Status status = TEAMS_reinit_teams(verbose);
    if (status != CLI_ERR_NONE)
        trace("Problem with reloading interfaces\n");
    return status;
}

Status settleAfterChange()
{
    const Status status = isInteractive() ? TEAMS_refresh_adapters_and_teams() : CLI_ERR_NONE;
    return status != CLI_ERR_NONE ? status : settleWithoutChange();
}

Status settleWithoutChange()
{
    return isInteractive() ? TEAMS_reload_teams(true) : CLI_ERR_NONE;
}

std::string readAnswer(std::size_t maxLength)
{
    return menu_readLine(maxLength).value_or("");
}

std::optional<std::string> askOrTake(std::string_view prompt, CnaParamId parameter, std::size_t maxLength)
{
    if (!isInteractive())
        return CnaParams[parameter].text();
    print("%s", prompt);
    return readAnswer(maxLength);
}

bool isExitAnswer(std::string_view answer)
{
    return equalsIgnoreCase(answer, "e");
}

std::string joinNumbers(std::span<const std::int32_t> numbers, std::string_view separator)
{
    std::string text;
    for (const std::int32_t number : numbers)
        text.append(text.empty() ? "" : separator).append(std::to_string(number));
    return text;
}

IntTokenList numbersUpTo(std::size_t last)
{
    IntTokenList numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

Status refuse(Format reason)
{
    printError(reason);
    return CLI_ERR_CLI_INV;
}

Status refuseInput(std::string_view reason)
{
    if (!reason.empty())
        printError("%s", reason);
    printError("Invalid input.\n");
    return CLI_ERR_CLI_INV;
}

bool reportNoTeams()
{
    if (teamTable().empty())
        print("%s\n", kNoTeams);
    return teamTable().empty();
}

std::optional<std::string> askForTeam(bool offersAll)
{
    if (isInteractive())
        TEAMS_print_team_index_list();
    return askOrTake(offersAll ? "Select Team Index (or ALL) : " : "Select Team Index : ", CNAPARAM_TEAM_INST);
}

std::vector<ChosenTeam> teamsNamedBy(std::string_view answer, bool offersAll)
{
    std::vector<ChosenTeam> chosen;
    std::size_t number = 0;
    for (const TeamRecord& team : teamTable())
        if (std::cmp_equal(++number, toNumber(answer)) || (offersAll && answer == kAllWord))
            chosen.push_back({team, number});
    return chosen;
}

std::optional<ChosenTeam> teamOfCommand()
{
    TEAMS_reload_stale_teams();
    if (teamTable().empty())
        trace("%s\n", kNoTeams);
    const std::vector<ChosenTeam> named = teamsNamedBy(CnaParams[CNAPARAM_TEAM_INST].text().value_or(""));
    return named.empty() ? std::nullopt : std::optional{named.front()};
}

Status withChosenTeams(const TeamQuestion& question, Status (*action)(const ChosenTeam&))
{
    if (const Status status = TEAMS_reinit_teams(true); status != CLI_ERR_NONE)
        return status;
    if (reportNoTeams())
        return question.withoutTeams;
    const std::optional<std::string> answer = askForTeam(question.offersAll);
    if (!answer)
        return question.withoutValue;

    const std::vector<ChosenTeam> chosen = teamsNamedBy(answer->empty() ? kAllWord : *answer, question.offersAll);
    if (chosen.empty()) {
        printAt(question.refusalLevel, question.refusal);
        return CLI_ERR_CLI_INV;
    }
    std::vector<Status> statuses;
    for (const ChosenTeam& team : chosen)
        statuses.push_back(action(team));
    return sumOfStatuses(statuses, "teams");
}
