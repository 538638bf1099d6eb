// Comparing a saved state with the host: whether it holds every team and VLAN that the host has, which decides whether
// they may be taken down, and what of it the host lacks, which is what a restore has to bring back.
#pragma once

#include "core/status.h"
#include "framework/libraryStatus.h"

#include "vantrel/teaming/savedStateFile.h"

#include <string>

// The refusal of a take-down that would lose teams or VLANs. No other road answers it, so callers that answer 1 for
// any failed take-down can still pass it on.
constexpr Status kTeamsWouldBeLost = CLI_ERR_CLI_INCONSISTENT_TEAM_CONFIGURATION;

// 0 when the host's teams and VLANs can all be read. Otherwise it says so and answers kTeamsWouldBeLost.
Status requireReadableTeaming();

// 0 when the host has no VLANs left, nor teams with `teamsToo`; otherwise it says so and answers 102.
Status requireNoTeamingLeft(bool teamsToo);

// 0 when the saved text holds every team and VLAN of the host as it is now, each VLAN with the addresses of its
// interface. Otherwise it says why in one line and answers kTeamsWouldBeLost; what cannot be read, in the text or on
// the host, cannot be compared and counts as not held. `path` names the file in messages.
Status requireHeldByFile(std::string_view text, const std::string& path);

// What the host lacks of a saved record: a team that it does not have goes whole; of a team or port that it has, only
// the VLAN ids that it lacks, if any; a VLAN interface goes with its id.
struct Lack {
    VtCfgRecord record;             // what is lacking of it
    VtCfgRecord whole;              // as it was saved
    std::string teamOnHost;         // the interface of a team that the host has, whose VLANs alone are lacking
    bool teamHasVlans = false;      // that team has VLANs now
    std::string teamNameNow;        // and this name
    bool teamChanged = false;       // and the user has changed it since its VLANs were taken down
    LibraryStatus teamSettingsRead; // why it cannot be told whether the user has
    std::string blockedBy;          // a team of the host on ports that the lacking team needs, as users know it
};

// Nothing when the host cannot be read.
std::optional<std::vector<Lack>> lacksOf(std::span<const VtCfgRecord> records);

// Notes in the records what the format has no field for and users know teams and VLANs by: a team's name and number
// and the names of the VLANs, as the host has them now, and a check of each team's settings, properties and addresses.
// Where the host cannot be read, it says so and answers kTeamsWouldBeLost.
Status noteHostFacts(std::span<VtCfgRecord> records);

std::optional<std::string> notedTeamName(const VtCfgRecord& record);

// The teams of the records that are on the host, but not with the settings and properties that they had when they were
// taken down, each as users knew it, and those whose settings cannot be read now, each with the reason. Their addresses
// are left out: a host may give a team that is made again, or whose neighbours are, addresses of its own.
struct UnlikeNoted {
    std::vector<std::string> differing;
    std::vector<std::string> unread;
};

// Nothing when the host cannot be read.
std::optional<UnlikeNoted> teamsNotAsNoted(std::span<const VtCfgRecord> records);

// A team that waits from an earlier run was numbered before anything was taken down: a fresh record of the same team
// takes that number, not the one that it has on a host taken down half.
void keepNotedNumbers(std::span<VtCfgRecord> fresh, std::span<const VtCfgRecord> waiting);

// A record as users know it, such as: team 1 "blue" (Fail Over) of ports 02:4d:56:01:00:01, with VLANs 10 "VLAN-10".
std::string recordTitle(const VtCfgRecord& record);

// The teams whose numbers are not those that were noted; nothing when the host cannot be read.
std::optional<std::vector<std::string>> renumberedTeams(std::span<const VtCfgRecord> records);

// Saves the host into a file of its own and names each record of the saved file that the host does not have exactly
// so; nothing when either file cannot be had.
std::optional<std::vector<std::string>> differencesFromHost(const std::string& path);
