#include "vantrel/teaming/linkAggregation.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/portRules.h"

#include <algorithm>

namespace {

bool settingsRead = false;

bool TEAMS_is_port_CNA(const Port& port)
{
    return port.record.interace_attr.IsCNA != 0;
}

// The status of this read; settingsRead keeps whether any read has answered.
LibraryStatus readAllowCNAs()
{
    TeamingSettings settings;
    const LibraryStatus status = cnainterface_getTeamingSettings(settings);
    settingsRead = settingsRead || status == CLI_ERR_NONE;
    cl2_setAllowCNAsIn802_3Teams(status == CLI_ERR_NONE && settings.b8023adOverCNA != 0);
    return status;
}

} // namespace

bool TEAMS_readAllowCNAsIn802_3Teams()
{
    readAllowCNAs();
    return settingsRead;
}

bool allow802_3adTeamOverCNA()
{
    TeamingSettings settings;
    const Status status = cnainterface_getTeamingSettings(settings);
    if (status != CLI_ERR_NONE)
        return false;
    trace("cnaGetTeamingSettings: settings.b8023adOverCNA=%d return status=%u\n", settings.b8023adOverCNA, status);
    return settings.b8023adOverCNA != 0;
}

Status cl2_allowCNAsIn802_3Teams(bool allowed)
{
    TeamingSettings settings;
    if (const LibraryStatus status = cnainterface_getTeamingSettings(settings); status != CLI_ERR_NONE) {
        if (isNotSupported(status))
            print("Feature not supported.\n");
        else
            printError("Unable to read the teaming settings: %s\n", status.reason());
        return status;
    }

    trace("cl2_allowCNAsIn802_3Teams: Assigning settings.b8023adOverCNA = %s\n", allowed ? "CNA_TRUE" : "CNA_FALSE");
    settings.b8023adOverCNA = allowed ? 1 : 0;
    if (const LibraryStatus status = cnainterface_setTeamingSettings(settings); status != CLI_ERR_NONE) {
        trace("cl2_allowCNAsIn802_3Teams: cnaSetTeamingSettings failed with %d\n", static_cast<Status>(status));
        printError("Unable to write the teaming settings: %s\n", status.reason());
        return CLI_ERR_CLI_INV;
    }
    cl2_setAllowCNAsIn802_3Teams(allowed);
    print("Successfully configured the Team Settings...\n");
    return CLI_ERR_NONE;
}

Status TEAMS_Allow802_3OnNewTeam()
{
    const LibraryStatus read = readAllowCNAs();
    if (!settingsRead) {
        print("Feature not supported.");
        return pauseAfterOutput(CLI_ERR_CLI_INV);
    }
    // The setting that the question would offer as the current one is not known.
    if (read != CLI_ERR_NONE) {
        printError("Unable to read the teaming settings: %s\n", read.reason());
        return pauseAfterOutput(read);
    }
    if (!isInteractive())
        return CLI_ERR_CLI_INV;

    print("Allow 802.3ad Team over CNA (on,off) [%s]: ", cl2_getAllowCNAsIn802_3Teams() ? "on" : "off");
    const std::string answer = readAnswer(kShortAnswer);
    if (answer.empty()) {
        trace("Unchanged value.");
        return CLI_ERR_NONE;
    }
    if (nutils_is_on(answer) || nutils_is_off(answer))
        return pauseAfterOutput(cl2_allowCNAsIn802_3Teams(nutils_is_on(answer)));
    print("Invalid user input.");
    return pauseAfterOutput(CLI_ERR_CLI_INV);
}

bool suppress_CNA_Port_for_802_3(const Port& port, TeamType type)
{
    if (!is802_3ad(type) || allow802_3adTeamOverCNA())
        return false;
    trace("suppress_CNA_Port_for_802_3: Dis-allow CNAs for 802.3 teams\n");
    return TEAMS_is_port_CNA(port);
}

bool TEAMS_can_change_team_MODE(TeamType type, std::size_t teamIndex)
{
    if (!is802_3ad(type))
        return true;
    if (teamIndex >= teamTable().size()) {
        trace("Suspected team index specified: %lld\n", teamIndex);
        return false;
    }
    const TeamRecord& team = teamTable()[teamIndex];
    // A member that could not be read may be a CNA port.
    return !team.members.empty() && std::ranges::none_of(memberPortsOf(team), TEAMS_is_port_CNA) &&
           std::ranges::none_of(team.members, isUnreadMember);
}
