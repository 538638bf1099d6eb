#include "vantrel/teaming/teamTypes.h"

#include "core/appTrace.h"

#include <algorithm>

namespace {

struct TeamKind {
    TeamType type;
    std::uint32_t mode;
    std::string_view description;
    std::string_view modeText;
};

constexpr TeamKind kKinds[] = {
    {TeamType::FailOver, CNA_TEAM_MODE_FAIL_OVER, "Fail Over", "Fail Over"},
    {TeamType::LoadBalanced, CNA_TEAM_MODE_LOAD_BALANCED, "Load Balanced", "Load Balanced"},
    {TeamType::Static, CNA_TEAM_MODE_STATIC, "Static Team", "Static Team"},
    {TeamType::DynamicActive, CNA_TEAM_MODE_DYNAMIC, "Dynamic Team-Active LACP", "Dynamic Team"},
    {TeamType::DynamicPassive, CNA_TEAM_MODE_DYNAMIC, "Dynamic Team-Passive LACP", "Dynamic Team"},
};

template <typename Key>
std::optional<TeamKind> findKind(Key TeamKind::*column, Key key)
{
    const TeamKind* const found = std::ranges::find(kKinds, key, column);
    return found != std::end(kKinds) ? std::optional{*found} : std::nullopt;
}

template <typename Layout>
TeamFields commonFieldsOf(Layout& layout)
{
    return {.name = layout.TeamName,
            .primary = layout.Primary,
            .failbackDelayMillis = &layout.FailbackDelayMillis,
            .networkAddress = &layout.NetworkAddress};
}

} // namespace

std::optional<TeamType> toTeamType(std::int32_t number)
{
    const std::optional<TeamKind> kind = findKind(&TeamKind::type, static_cast<TeamType>(number));
    return kind ? std::optional{kind->type} : std::nullopt;
}

bool is802_3ad(TeamType type)
{
    return type == TeamType::Static || type == TeamType::DynamicActive || type == TeamType::DynamicPassive;
}

std::optional<TeamType> TEAMS_get_team_type_from_mode(std::uint32_t mode, bool lacpActive)
{
    if (mode == CNA_TEAM_MODE_DYNAMIC && !lacpActive)
        return TeamType::DynamicPassive;
    const std::optional<TeamKind> kind = findKind(&TeamKind::mode, mode);
    return kind ? std::optional{kind->type} : std::nullopt;
}

std::optional<std::uint32_t> teamModeOf(TeamType type)
{
    const std::optional<TeamKind> kind = findKind(&TeamKind::type, type);
    return kind ? std::optional{kind->mode} : std::nullopt;
}

std::string_view TEAMS_getTeamTypeDescription(TeamType type)
{
    return type == TeamType::Unknown ? "Unknown" : findKind(&TeamKind::type, type).value_or(TeamKind{}).description;
}

std::string_view TEAMS_get_team_mode_text(TeamType type)
{
    return findKind(&TeamKind::type, type).value_or(TeamKind{}).modeText;
}

std::optional<TeamFields> fieldsOf(TeamConfig& config)
{
    TeamFields fields;
    switch (config.Mode) {
    case CNA_TEAM_MODE_FAIL_OVER:
        fields = commonFieldsOf(config.activeBackup);
        fields.failbackMode = &config.activeBackup.FailbackMode;
        return fields;
    case CNA_TEAM_MODE_DYNAMIC:
    case CNA_TEAM_MODE_STATIC:
        fields = commonFieldsOf(config.linkAggregation);
        fields.networkAddressMode = &config.linkAggregation.NetworkAddressMode;
        fields.lacpActive = &config.linkAggregation.LacpActive;
        return fields;
    case CNA_TEAM_MODE_LOAD_BALANCED:
        fields = commonFieldsOf(config.loadBalanced);
        fields.networkAddressMode = &config.loadBalanced.NetworkAddressMode;
        return fields;
    default:
        return std::nullopt;
    }
}

bool isLacpActive(TeamConfig config)
{
    const std::uint8_t* const flag = fieldsOf(config).value_or(TeamFields{}).lacpActive;
    return flag != nullptr && *flag != 0;
}

std::optional<TeamType> teamTypeOf(TeamConfig config)
{
    return TEAMS_get_team_type_from_mode(config.Mode, isLacpActive(config));
}

std::optional<std::string> primaryOf(TeamConfig config)
{
    const std::optional<TeamFields> fields = fieldsOf(config);
    return fields ? std::optional{std::string{textOf(fields->primary)}} : std::nullopt;
}

std::vector<std::string> membersOf(const TeamConfig& config)
{
    const ActiveBackupConfig& layout = config.activeBackup;
    std::vector<std::string> members;
    for (const auto& member : std::span{layout.Members}.first(std::min(layout.MemberCount, CNA_MAX_TEAM_MEMBERS)))
        members.emplace_back(textOf(member));
    return members;
}

std::string conf_vt_get_team_name(TeamConfig config)
{
    return std::string{textOf(fieldsOf(config).value_or(TeamFields{}).name)};
}

Status conf_vt_SetTeamName(std::string_view name, TeamConfig& config)
{
    const std::optional<TeamFields> fields = fieldsOf(config);
    if (!fields)
        return kFailed;
    copyText(fields->name, name);
    return CLI_ERR_NONE;
}

Status conf_vt_SetPrimary(TeamConfig& config, std::string_view member)
{
    trace("conf_vt_SetPrimary: Value in primary is  %s\n", member);
    const std::optional<TeamFields> fields = fieldsOf(config);
    if (!fields)
        return CLI_ERR_CLI_INV;
    if (config.Mode == CNA_TEAM_MODE_FAIL_OVER || config.Mode == CNA_TEAM_MODE_LOAD_BALANCED)
        trace("Changing FROM: %s TO: %s\n", textOf(fields->primary), member);
    copyText(fields->primary, member);
    return CLI_ERR_NONE;
}

void placeLacpFlag(TeamConfig& config, TeamType type)
{
    if (std::uint8_t* const flag = fieldsOf(config).value_or(TeamFields{}).lacpActive)
        *flag = type == TeamType::DynamicActive ? 1 : 0;
}
