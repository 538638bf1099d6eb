// Deleting one team or all. Without prompts the parameter TEAM_INST names the team, or is "ALL".
#pragma once

#include "core/status.h"

// Tries every chosen team and answers the first failure; 183 when teaming is not available.
Status TEAMS_DeleteTeam();
