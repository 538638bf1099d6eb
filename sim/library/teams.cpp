// Teams and the teaming settings.
#include "sim/library/call.h"
#include "sim/library/teamModel.h"

using namespace sim;

namespace {

// Runs the exported team calls on top of the team model. A call by name goes through onTeam, which
// finds the interface and answers CNA_STATUS_INVALID_INTERFACE unless it is a team. The bodies
// then read or change the team's stored settings, while cnaChangeTeamConfigMode converts only the
// caller's own record.
CNA_STATUS onTeam(Call& call, const char* name, const Body<Interface>& body)
{
    return call.onInterface(name, [&](const Interface& found) {
        return found.kind == InterfaceKind::Team ? body.run(found) : CNA_STATUS_INVALID_INTERFACE;
    });
}

} // namespace

CNA_STATUS cnaGetTeamingSettings(TeamingSettings* settings)
{
    return Call(__func__).needs(settings).onHost(
        [&] { *settings = {.b8023adOverCNA = host().get("allow8023adOverCna", false)}; });
}

CNA_STATUS cnaSetTeamingSettings(const TeamingSettings* settings)
{
    // The argument is evaluated before needs gets to look at the pointer, hence the test for null
    // here.
    return Call(__func__).with("b8023adOverCNA", settings ? settings->b8023adOverCNA : 0).needs(settings).onHost([&] {
        host().set("allow8023adOverCna", settings->b8023adOverCNA != 0);
    });
}

CNA_STATUS cnaCreateTeam(const TeamConfig* config, char* team, uint32_t size)
{
    return Call(__func__).with("mode", config ? config->Mode : 0).needs(config, team).onHost([&] {
        // Tested before anything is created. Otherwise a short buffer would leave behind a team
        // whose name the caller never received.
        if (size < CNA_INTERFACE_NAME_SIZE)
            return CNA_STATUS_BUFFER_TOO_SMALL;
        std::string name;
        const CNA_STATUS status = createTeam(*config, name);
        return status == CNA_STATUS_SUCCESS ? copyText(team, size, name) : status;
    });
}

CNA_STATUS cnaDeleteTeam(const char* name)
{
    // Named because onTeam takes the call by reference, to which a temporary cannot bind.
    Call call(__func__);
    return onTeam(call, name, deleteTeam);
}

CNA_STATUS cnaGetTeamConfig(const char* name, TeamConfig* config)
{
    return onTeam(Call(__func__).needs(config), name, [&](const Interface& team) { *config = storedConfig(team); });
}

CNA_STATUS cnaSetTeamConfig(const char* name, const TeamConfig* config)
{
    return onTeam(Call(__func__).needs(config), name,
                  [&](const Interface& team) { return storeConfig(team, *config); });
}

CNA_STATUS cnaGetTeamProperties(const char* name, TeamProperties* properties)
{
    // The address is that of the interface table, possibly taken from the first member; the mode
    // comes from the stored settings.
    return onTeam(Call(__func__).needs(properties), name, [&](const Interface& team) {
        *properties = {.MacAddr = team.record.MacAddr, .Mode = settingsOf(team).mode};
    });
}

CNA_STATUS cnaAddTeamMember(const char* name, const char* member)
{
    return onTeam(Call(__func__).withText("member", member).needs(member), name, [&](const Interface& team) {
        TeamConfig config = storedConfig(team);
        ActiveBackupConfig& list = config.activeBackup;
        // Tested before the write below, which uses the old count as its index.
        if (list.MemberCount >= CNA_MAX_TEAM_MEMBERS)
            return CNA_STATUS_OUT_OF_RANGE;
        setText(list.Members[list.MemberCount++], member);
        // The whole new list is checked again, so adding a present member ends in
        // CNA_STATUS_NOT_UNIQUE.
        return storeConfig(team, config);
    });
}

CNA_STATUS cnaRemoveTeamMember(const char* name, const char* member)
{
    return onTeam(Call(__func__).withText("member", member).needs(member), name, [&](const Interface& team) {
        TeamSettings settings = settingsOf(team);
        if (std::erase(settings.members, member) == 0)
            return CNA_STATUS_NOT_FOUND;
        // Only the local copy has lost the member so far, so the stored team keeps its last one.
        if (settings.members.empty())
            return CNA_STATUS_OUT_OF_RANGE;
        team.node.set("members", settings.members);
        // A primary outside the list would fail the check of a later storeConfig.
        if (settings.primary == member)
            team.node.set("primary", "");
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaChangeTeamConfigMode(TeamConfig* config, uint32_t mode)
{
    return Call(__func__).with("mode", mode).needs(config).onHost([&] {
        if (!isTeamMode(config->Mode) || !isTeamMode(mode))
            return CNA_STATUS_INVALID_PARAM;
        // Settings that the new mode's layout has no field for are lost: changing there and back
        // resets them to their defaults.
        TeamSettings settings = settingsOf(*config);
        settings.mode = mode;
        *config = configOf(settings);
        return CNA_STATUS_SUCCESS;
    });
}
