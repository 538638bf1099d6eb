// Deleting one team or all. Without prompts the parameter TEAM_INST names the team, or is "ALL".
#pragma once

#include "vantrel/teaming/dialogue.h"

#include <span>

// Deletes these teams one after the other, each with its lines, tries every one and answers the first failure. It asks
// nothing; at the console the adapters and teams are refreshed afterwards.
Status TEAMS_deleteTeams(std::span<const ChosenTeam> teams);

// The dialogue: tries every chosen team and answers the first failure; 183 when teaming is not available.
Status TEAMS_DeleteTeam();
