// The table of teams: a picture of the host's teams that is rebuilt before it is used, and never patched.
#pragma once

#include "vantrel/teaming/interfaceInfo.h"
#include "vantrel/teaming/teamTypes.h"

struct TeamRecord {
    InterfaceInfo info;
    TeamType type = TeamType::None;
    std::string vlanText;             // the VLAN ids, "None", or kUnreadVlans
    bool vlansRead = true;            // whether the team's VLAN list could be read
    std::vector<std::string> members; // interface names
    LibraryStatus configRead;         // of the team's configuration; the team has no members while it is not 0
    std::string teamName;             // as the user gave it; empty when unread
    TeamConfig config{};              // as read; zero while configRead is not 0
};

// Stands for the VLANs of an interface whose list cannot be read.
constexpr std::string_view kUnreadVlans = "Unknown";

// Users number the teams from 1 in this order. A rebuild voids the records, so keep a copy across one.
const std::vector<TeamRecord>& teamTable();

// A team whose configuration cannot be read is in the table without members, or not at all. A change that goes by the
// members of all teams asks this first: 102, with a message, when the last build met such a team.
Status requireKnownMembers();

// The same, without a word.
bool allTeamMembersKnown();

// Tells that the library could not give a team's configuration, with its reason, and answers the status.
Status reportUnreadTeamConfig(const LibraryStatus& status);

// The adapter loader's first build.
void TEAMS_init_teams();

// Each rebuild reads a stale interface list again first, and answers kFailed when it cannot. `verbose` warns of a
// missing teaming driver; `wait` gives the driver two seconds to settle.
Status TEAMS_reinit_teams(bool verbose);
Status TEAMS_reload_teams(bool wait);

// Rebuilds only after a change.
Status TEAMS_reload_stale_teams();

// Both rebuild the table of VLANs too. The first reloads the port model.
Status TEAMS_refresh_adapters_and_teams();
Status TEAMS_reload_interfaces_and_teams();

// 183, after a pause, when teaming is not available.
Status TEAMS_RefreshTeams();

void TEAM_free_teams();

// The instance of the port that has this interface; nothing for another maker's port.
std::optional<int> TEAMS_get_port_idx_of_member(std::string_view member);
