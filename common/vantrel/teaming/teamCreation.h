// Creating a team. Without prompts its type, ports and name come from the parameters TEAM_TYPE, TEAMVLAN_PORTS and
// PORTPARAM_VT_NAME.
#pragma once

#include "core/status.h"

// A refusal leaves the host untouched.
Status TEAMS_ConfigureNewTeam();

// The summaries of the ports that a new team could take.
Status TEAMS_DisplayNewTeamPortsPreview();
