#include "vantrel/teaming/teamTable.h"

#include "core/ossimpl.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/vlanTable.h"

namespace {

constexpr std::uint32_t kSettleSeconds = 2;
constexpr std::size_t kMaxVlanTextLength = 255;

std::vector<TeamRecord> teams;
bool allMembersKnown = true;

// Only an interface that answers neither query is left out: that would give the teams after it other numbers.
void TEAMS_add_team(const InterfaceRecord& record)
{
    const std::string name{textOf(record.Name)};
    TeamConfig config;
    const LibraryStatus configRead = cnainterface_getTeamConfig(name, config);
    if (configRead != CLI_ERR_NONE) {
        trace("Failed while calling cnainterface_getTeamConfig  rc=%lld ", static_cast<Status>(configRead));
        config = {};
        allMembersKnown = false;
    }
    TeamProperties properties;
    if (cnainterface_getTeamProperties(name, properties) != CLI_ERR_NONE) {
        if (configRead != CLI_ERR_NONE)
            return;
        properties.Mode = config.Mode;
        properties.MacAddr = record.MacAddr;
    }

    TeamRecord& team = teams.emplace_back();
    team.members = membersOf(config);
    team.configRead = configRead;
    team.config = config;
    team.teamName = conf_vt_get_team_name(config);
    team.type = TEAMS_get_team_type_from_mode(properties.Mode, isLacpActive(config)).value_or(TeamType::None);
    if (team.type == TeamType::None)
        print("Suspected team type: %lld\n", properties.Mode);

    readInterfaceInfo(record, team.info);
    team.info.mac = properties.MacAddr;
    VlanListReader reader;
    const auto vlans = mayCarryVlans(name) ? reader.vlansOf(name) : LibraryList<VlanRecord>{};
    team.vlansRead = !reader.failed();
    if (!team.vlansRead) {
        team.info.vlanEnabled = std::nullopt;
        team.vlanText = kUnreadVlans;
    } else {
        team.info.vlanEnabled = !vlans.empty();
        team.vlanText = vlans.empty() ? "None" : vlanIdListText(vlans, kMaxVlanTextLength);
    }
}

void TEAMS_load_teams()
{
    teams.clear();
    allMembersKnown = true;
    for (const InterfaceRecord& record : cachedInterfaces())
        if (record.IsMorvek != 0 && record.IsTeam != 0)
            TEAMS_add_team(record);
    teams_refresh_flag = false;
}

// Before and during a load the lists are the loader's, which reads them only while the flag is still set.
Status refreshStaleInterfaces()
{
    if (!interfaces_refresh_flag || reload_in_progress || pglob.padapters.empty())
        return CLI_ERR_NONE;
    Status status = VLANS_refresh_interfaces();
    if (status == CLI_ERR_NONE)
        status = nicadapter_reloadInterfaces();
    interfaces_refresh_flag = status != CLI_ERR_NONE;
    return status;
}

Status rebuild()
{
    trace("Re-initializing teams ... Please wait ...\n");
    TEAM_free_teams();
    const Status status = refreshStaleInterfaces();
    if (status == CLI_ERR_NONE)
        TEAMS_load_teams();
    return status;
}

Status rebuildAfter(Status firstStep)
{
    const Status teamsBuilt = rebuild();
    const Status vlansBuilt = VLANS_init_vlans();
    return firstFailure(firstStep, firstFailure(teamsBuilt, vlansBuilt)) != CLI_ERR_NONE ? kFailed : CLI_ERR_NONE;
}

} // namespace

const std::vector<TeamRecord>& teamTable()
{
    return teams;
}

Status requireKnownMembers()
{
    if (allTeamMembersKnown())
        return CLI_ERR_NONE;
    printError("Unable to read the configuration of a team.\n");
    return CLI_ERR_CLI_PMXFAIL;
}

bool allTeamMembersKnown()
{
    return allMembersKnown;
}

Status reportUnreadTeamConfig(const LibraryStatus& status)
{
    printError("Unable to read the configuration of the team: %s\n", status.reason());
    return status;
}

void TEAMS_init_teams()
{
    TEAMS_load_teams();
}

Status TEAMS_reinit_teams(bool verbose)
{
    if (const Status status = vtdriver_warn_if_not_installed(verbose); status != CLI_ERR_NONE)
        return status;
    return rebuild();
}

Status TEAMS_reload_teams(bool wait)
{
    if (wait)
        OSSSleep(kSettleSeconds);
    return rebuild();
}

Status TEAMS_reload_stale_teams()
{
    return teams_refresh_flag || interfaces_refresh_flag ? rebuild() : CLI_ERR_NONE;
}

Status TEAMS_refresh_adapters_and_teams()
{
    // A refresh that could not read everything back says why with its own status.
    const Status refreshed = nicadapter_refreshAdapters();
    const Status rebuilt = rebuildAfter(CLI_ERR_NONE);
    return refreshed != CLI_ERR_NONE ? refreshed : rebuilt;
}

Status TEAMS_reload_interfaces_and_teams()
{
    return rebuildAfter(nicadapter_reloadInterfaces());
}

Status TEAMS_RefreshTeams()
{
    if (const Status status = vtdriver_checkVLANTeamingAvailable(true); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    const Status status = TEAMS_reinit_teams(true);
    return status != CLI_ERR_NONE ? status : TEAMS_reload_teams(false);
}

void TEAM_free_teams()
{
    const TracedCall call;
    teams.clear();
}

std::optional<int> TEAMS_get_port_idx_of_member(std::string_view member)
{
    const InterfaceRecord* const record = VLANS_get_interface_by_name(member);
    if (record == nullptr)
        return std::nullopt;
    for (const Port& port : allPorts()) {
        if (textOf(port.record.interace_attr.Name) == member) {
            trace("Found idx = %lld (%s) \n", port.instance, record->Description);
            return port.instance;
        }
    }
    return std::nullopt;
}
