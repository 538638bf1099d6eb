#include "vantrel/teaming/teamSave.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/upcalls.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/linkAggregation.h"
#include "vantrel/teaming/portRules.h"
#include "vantrel/teaming/virtualInterface.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr Format kAboutToSave = "About to save team config. Please wait ...\n";

struct Failback {
    std::uint32_t delayMillis = 0;
    std::uint32_t mode = 0;
};

// A value that has no place in the team's mode does not stop the save.
void placeFailback(TeamConfig& config, const Failback& failback)
{
    const TeamFields fields = fieldsOf(config).value_or(TeamFields{});
    trace("Value in pparams->failbackDelayMillisecs = %d \n", failback.delayMillis);
    if (fields.failbackDelayMillis != nullptr)
        *fields.failbackDelayMillis = failback.delayMillis;
    else
        trace("conf_vt_SetFailoverDelayMillis failed with rc=%d\n", CLI_ERR_CLI_INV);

    trace("Value in pparams->failbackMode = %d \n", failback.mode);
    const bool known = failback.mode >= CNA_FAILBACK_NONE && failback.mode <= CNA_FAILBACK_BEST_AVAILABLE;
    if (!known)
        trace("Warning: failbackMode=%d not in (%d, %d, %d)\n", failback.mode, CNA_FAILBACK_NONE,
              CNA_FAILBACK_PREFERRED, CNA_FAILBACK_BEST_AVAILABLE);
    if (known && fields.failbackMode != nullptr)
        *fields.failbackMode = failback.mode;
    else
        trace("conf_vt_SetFailbackMode failed with rc=%d\n", CLI_ERR_CLI_INV);
}

Status writeTeam(const std::string& if_key, TeamConfig& config, const Failback& failback)
{
    print(kAboutToSave);
    placeFailback(config, failback);
    const LibraryStatus status = cnainterface_setTeamConfig(if_key, config);
    teams_refresh_flag = true;
    if (status == CLI_ERR_NONE) {
        print("Successfully saved extended parameters.\n");
        return status;
    }
    if (status == CNA_STATUS_MVVTAPI_INVALID_PRIMARY_ERROR)
        print("Unable to set Primary. rc=%d (%s)\n", static_cast<Status>(status), status.reason());
    printError("Unable to save extended parameters.\n");
    return status;
}

Status conf_vt_save_team_params(const VirtualInterfaceRecord& record)
{
    TeamConfig config;
    if (const LibraryStatus status = cnainterface_getTeamConfig(record.if_key, config); status != CLI_ERR_NONE)
        return reportUnreadTeamConfig(status);
    if (!teamTypeOf(config) || !teamModeOf(record.team_type))
        return kFailed;

    // The type comes first, because the mode decides where the other fields lie.
    if (teamTypeOf(config) != record.team_type)
        if (const Status status = changeTeamType(record.if_key, config, record.team_type); status != CLI_ERR_NONE)
            return status;
    const std::optional<TeamFields> fields = fieldsOf(config);
    if (!fields)
        return kFailed;
    if (!record.user_name.empty())
        copyText(fields->name, record.user_name);
    if (record.nac_applies && fields->networkAddressMode != nullptr) {
        *fields->networkAddressMode = record.nac_mode;
        *fields->networkAddress = record.nac_address;
    }
    return writeTeam(record.if_key, config, {.delayMillis = record.failback_delay_ms, .mode = record.failback_mode});
}

Status saveProperties(const VirtualInterfaceRecord& record)
{
    if (std::memcmp(&record.prop_list, &record.saved_prop_list, sizeof record.prop_list) == 0) {
        trace("ifPropertyList: Nothing to save.");
        return CLI_ERR_NONE;
    }
    trace("ifPropertyList Saving modified values ... Please wait ... ");
    const Status status = cnainterface_setIfPropertyList(record.if_key, record.prop_list);
    trace("ifPropertyList Done.\n");
    if (status != CLI_ERR_NONE)
        trace("ifPropertyList Unable to save modified values.\n");
    teaming_markStale();
    return status;
}

std::size_t teamIndexOf(std::string_view if_key)
{
    const std::vector<TeamRecord>& teams = teamTable();
    const auto found = std::ranges::find(teams, if_key, [](const TeamRecord& team) { return team.info.name; });
    return static_cast<std::size_t>(found - teams.begin());
}

} // namespace

Status conf_vt_save_extended_params(bool ask)
{
    if (ask && isInteractive()) {
        print("\n");
        if (nutils_ProceedQuestion("Save configured values?") != Answer::Yes)
            return CLI_ERR_NONE;
    }

    print("Saving modified extended values ... Please wait ... ");
    Status status = saveProperties(virtualInterface);
    if (virtualInterface.if_kind == CNA_IF_KIND_TEAM)
        status = firstFailure(status, conf_vt_save_team_params(virtualInterface));
    if (status == CLI_ERR_NONE)
        print("Successfully saved parameters.\n");
    else
        printError("Failed to save one or more parameters.\n");
    trace("Done.\n");
    // A refused value has answered 100 by now; a write or read that failed answers as the library did.
    return status;
}

Status conf_vt_teams_SAVE(const std::string& if_key, TeamConfig config)
{
    const auto valueOf = [](const std::uint32_t* field) { return field != nullptr ? *field : 0; };
    const TeamFields fields = fieldsOf(config).value_or(TeamFields{});
    return writeTeam(if_key, config,
                     {.delayMillis = valueOf(fields.failbackDelayMillis), .mode = valueOf(fields.failbackMode)});
}

Status refuseForbiddenTeamType(const std::string& if_key, TeamType type)
{
    const std::size_t index = teamIndexOf(if_key);
    if (TEAMS_can_change_team_MODE(type, index))
        return CLI_ERR_NONE;
    // A member that could not be read may be of that type: nobody can tell, and it is named.
    Status unread = CLI_ERR_NONE;
    if (index < teamTable().size())
        for (const std::string& member : teamTable()[index].members)
            unread = firstFailure(unread, reportUnreadMember(member));
    if (unread != CLI_ERR_NONE)
        return pauseAfterOutput(unread);
    print(
        "The team Mode cannot be changed to an 802.3ad team type if the team includes ports of type CNA (multiple protocols supported: FCoE, iSCSI).\n");
    return pauseAfterOutput(CLI_ERR_CLI_INV);
}

Status changeTeamType(const std::string& if_key, TeamConfig& config, TeamType type)
{
    if (const Status status = refuseForbiddenTeamType(if_key, type); status != CLI_ERR_NONE)
        return status;
    const std::optional<std::uint32_t> mode = teamModeOf(type);
    if (!mode)
        return CLI_ERR_CLI_INV;
    if (const Status status = cnainterface_changeTeamConfigMode(config, *mode); status != CLI_ERR_NONE)
        return status;
    placeLacpFlag(config, type);

    print(kAboutToSave);
    if (const Status status = cnainterface_setTeamConfig(if_key, config); status != CLI_ERR_NONE) {
        printError("Failed to save team config.\n");
        return status;
    }
    teams_refresh_flag = true;
    print("Successfully saved team config.\n");
    return CLI_ERR_NONE;
}
