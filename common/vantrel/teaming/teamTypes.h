// The kinds of team that users choose from, and the adapter library's modes and record layouts behind them.
#pragma once

#include "core/status.h"
#include "netpmxapi/netpmxapi.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The numbers are those that users type and that saved state shows.
enum class TeamType : std::int32_t { None, FailOver, LoadBalanced, Static, DynamicActive, DynamicPassive, Unknown };

// One of the five types that a team can be given.
std::optional<TeamType> toTeamType(std::int32_t number);

bool is802_3ad(TeamType type);

std::optional<TeamType> TEAMS_get_team_type_from_mode(std::uint32_t mode, bool lacpActive);
std::optional<std::uint32_t> teamModeOf(TeamType type);

// Both are empty for a value without a meaning. The two dynamic types share a mode, and so its text.
std::string_view TEAMS_getTeamTypeDescription(TeamType type);
std::string_view TEAMS_get_team_mode_text(TeamType type);

// Where a TeamConfig keeps its settings, which depends on its mode. What the mode lacks is null.
// A team's name field has the same size in every mode.
constexpr std::size_t kMaxTeamNameLength = sizeof ActiveBackupConfig::TeamName - 1;

struct TeamFields {
    std::span<char> name;
    std::span<char> primary;
    std::uint32_t* failbackDelayMillis = nullptr;
    std::uint32_t* failbackMode = nullptr;
    std::uint32_t* networkAddressMode = nullptr;
    CNA_MACADDR* networkAddress = nullptr;
    std::uint8_t* lacpActive = nullptr;
};

// Nothing for an unknown mode.
std::optional<TeamFields> fieldsOf(TeamConfig& config);

bool isLacpActive(TeamConfig config);
std::optional<TeamType> teamTypeOf(TeamConfig config);
std::optional<std::string> primaryOf(TeamConfig config);
std::vector<std::string> membersOf(const TeamConfig& config);

// Empty for an unknown mode.
std::string conf_vt_get_team_name(TeamConfig config);

// Each refuses an unknown mode. An empty name clears the primary.
Status conf_vt_SetTeamName(std::string_view name, TeamConfig& config);
Status conf_vt_SetPrimary(TeamConfig& config, std::string_view member);

// Sets the LACP flag as the type wants it, where the record's mode has one.
void placeLacpFlag(TeamConfig& config, TeamType type);
