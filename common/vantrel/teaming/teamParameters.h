// Renaming a team, and showing and changing its parameters. Without prompts TEAM_INST names the team.
#pragma once

#include "vantrel/teaming/virtualInterface.h"

// What a command wants changed. The values wait here and not in their rows, which every load of a team overwrites.
inline ParameterValues pendingTeamParameters;

// The new name is the value of PORTPARAM_VT_NAME.
Status TEAMS_ConfigureTeamName();

Status TEAMS_DisplayTeamParameters();

// Prompts for every parameter, or applies and empties pendingTeamParameters.
Status TEAMS_ConfigureTeamParameters();

// The menu action: the same when teaming is available, and a pause.
Status TEAMS_ConfigureTeamParametersInteractive();
