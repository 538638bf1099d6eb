// The lists of teams, the information on a team, and the member lines that the other dialogues reuse.
#pragma once

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/teaming/teamTable.h"

// These answer 183 when teaming is not available, rebuild the table of teams, and pause.
Status TEAMS_DisplayTeamsList();
Status TEAMS_DisplayTeamsPrimaryPreview();
Status TEAMS_DisplayTeamInformation();

// Every interface of the host: its advanced properties, and its record.
Status TEAMS_DisplayAllInterfaceParameters();
Status TEAMS_ViewInterfaces();

// The list alone, from the table as it is. 102 when the VLANs of a team could not be read.
Status TEAMS_DisplayTeamsList_IMPLEMENTATION();

// Without availability test and pause. Without prompts the parameter TEAM_INST names the team, or is "ALL".
Status TEAMS_DisplayTeamInformation_IMPLEMENTATION();

// 102 when the team's VLANs could not be read.
Status TEAMS_display_team_info(const TeamRecord& team);

// The team's line in a list.
void printTeamLine(TraceLevel level, const TeamRecord& team, std::size_t number, std::string_view macText = {});

// "Team Members:" and a line for each; nothing for a team without members. 104 when a member of ours could not be
// read, which is named in its place.
Status printTeamMembers(const TeamRecord& team);

void TEAMS_show_active_port(const Port& port, TraceLevel level = TraceLevel::User);
