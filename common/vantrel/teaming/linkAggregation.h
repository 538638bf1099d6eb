// Whether 802.3ad teams may contain CNA ports, which carry storage traffic too. The adapter library keeps the setting,
// and cl2_getAllowCNAsIn802_3Teams mirrors it.
#pragma once

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/teaming/teamTable.h"

// Fills the mirror. False until the setting has been read once.
bool TEAMS_readAllowCNAsIn802_3Teams();

// Asks the library, not the mirror. False when it cannot tell.
bool allow802_3adTeamOverCNA();

// Writes the setting. The mirror changes only when that succeeds.
Status cl2_allowCNAsIn802_3Teams(bool allowed);

// The menu action that asks for the setting.
Status TEAMS_Allow802_3OnNewTeam();

// True when the setting keeps the port out of a team of that type.
bool suppress_CNA_Port_for_802_3(const Port& port, TeamType type);

// A team with a CNA port never becomes an 802.3ad team, whatever the setting. The index counts from 0.
bool TEAMS_can_change_team_MODE(TeamType type, std::size_t teamIndex);
