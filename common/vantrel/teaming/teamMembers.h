// Adding members to a team and removing them. Only a user at the console can name the members; without prompts the
// dialogues list those of the team in TEAM_INST and change nothing.
#pragma once

#include "core/status.h"

Status TEAMS_AddMemberToTeam();
Status TEAMS_DeleteMembersFromTeam();
