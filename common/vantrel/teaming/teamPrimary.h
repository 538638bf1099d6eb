// Setting and clearing the primary member of a team.
#pragma once

#include "core/status.h"

// The menu actions. Without prompts they show the primary of the team in TEAM_INST and change nothing.
Status TEAMS_SetPrimaryTeamMember();
Status TEAMS_UNSetPrimaryTeamMember();

// The commands: TEAM_INST names the team, and TEAM_MEMBER_DESC is the description of one of our ports in it.
Status cl2_TEAMS_SetPrimaryTeamMember();
Status cl2_TEAMS_UnSetPrimaryTeamMember();
