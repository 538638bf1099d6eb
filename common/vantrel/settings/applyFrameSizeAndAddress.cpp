// The frame size and the MAC address. Teams and VLANs are built on both, so they are taken down around the writes.
#include "vantrel/settings/portSave.h"

#include "core/appConfig.h"
#include "core/modes.h"
#include "core/scoped.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/portRules.h"
#include "vantrel/teaming/savedState.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/teamTable.h"

#include <cstring>

namespace {

constexpr Capability kAnyJumboFrames{CNA_PARAM_JUMBO_FRAMES | CNA_PARAM_JUMBO_FRAMES_RX | CNA_PARAM_JUMBO_FRAMES_TX};
constexpr Capability kAddress{CNA_PARAM_LOCAL_ADMIN_ADDRESS};

bool frameSizeChanged(const PortRecord& record)
{
    return std::memcmp(&record.port.JumboFrames, &record.port_saved.JumboFrames, sizeof(JumboFrames)) != 0 ||
           record.mtu_value != record.mtu_valueAtRefresh;
}

// Runs a teaming operation with its output sent to the trace.
template <typename Operation>
auto quietly(const Operation& operation)
{
    const ScopedValue quiet{apptrace_state.force_trace,
                            apptrace_state.force_trace || !isOn(GenericFlag::ShowNestedTeamingOutput)};
    return operation();
}

// The port's entry among the members of its team, and all of that team's ports that are ours.
struct Membership {
    std::string member;
    std::vector<int> ports;
    bool memberUnread = false; // a member of ours is missing from `ports`, as it could not be read
};

std::optional<Membership> membershipOf(int instance)
{
    if (!teamTable().empty())
        quietly(TEAMS_DisplayTeamsList_IMPLEMENTATION);
    for (const TeamRecord& team : teamTable()) {
        Membership found;
        for (const std::string& member : team.members) {
            const std::optional<int> port = TEAMS_get_port_idx_of_member(member);
            if (port)
                found.ports.push_back(*port);
            else if (isUnreadMember(member))
                found.memberUnread = true;
            if (port == instance)
                found.member = member;
        }
        if (!found.member.empty())
            return found;
    }
    return std::nullopt;
}

std::string conf_get_team_name_of_port(int instance)
{
    const std::optional<Membership> membership = membershipOf(instance);
    return membership ? TEAMS_get_interface_description(membership->member) : "the";
}

bool interfaceListed(const Port& port)
{
    const std::string_view name = textOf(port.record.interace_attr.Name);
    return !name.empty() && VLANS_get_interface_by_name(name) != nullptr;
}

// Whether the teams stand in the way; nothing when the driver, the teams or the port's interface cannot be read.
// Without the second family only the first family's teams are taken down around the change, and teams that an empty
// answer of the driver query hides are not. Under the second family every port has its interface, and a list
// without the port's cannot tell its team.
std::optional<bool> teamsMayHoldFrameSize(const Port& port)
{
    const Answered<bool> secondFamilyLoaded = vtdriver_IM_isVTDriverLoaded();
    if (!secondFamilyLoaded.answered()) {
        vtdriver_report_unanswered(secondFamilyLoaded.failure());
        return std::nullopt;
    }
    const bool secondFamily = *secondFamilyLoaded;
    if (!secondFamily) {
        const Answered<bool> firstFamily = vtdriver_isVTDriverInstalled(true);
        if (!firstFamily.answered()) {
            vtdriver_report_unanswered(firstFamily.failure());
            return std::nullopt;
        }
        if (*firstFamily)
            return false;
    }
    Status teamsRead = secondFamily ? TEAMS_RefreshTeams() : TEAMS_reload_stale_teams();
    // Where the teaming functions are switched off, the table of the load stands. A driver query that fails answers
    // its own status, never this one.
    if (teamsRead == CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED)
        teamsRead = CLI_ERR_NONE;
    if (teamsRead != CLI_ERR_NONE || (secondFamily && !interfaceListed(port)))
        return std::nullopt;
    if (teamTable().empty())
        return false;
    if (!allTeamMembersKnown() || (!secondFamily && !interfaceListed(port)))
        return std::nullopt;
    const std::optional<Membership> membership = membershipOf(port.instance);
    // A member that could not be read would keep the old frame size, and the team would be split. The listing that
    // membershipOf runs has named it.
    if (membership && membership->memberUnread)
        return std::nullopt;
    return membership.has_value();
}

// A user who says no has decided. Without a user, or without the facts to ask about, the frame size is not saved.
void holdBackFrameSize(PortSave& save, bool undecided)
{
    printWarning(
        "Update of the Jumbo Frames (MTU) value has been cancelled. All ports that are part of a team must have the same Jumbo Frames (MTU) value.\n");
    save.frameSizeHeldBack = undecided || !isInteractive();
}

// The second driver family keeps its teams up during the change, so the user has to agree to it for a member of a
// team. Without a user to ask, the frame size is held back, and the save does not count as a success; so it is when
// it cannot be told whether the port is a member, for then nobody can tell which ports the change would reach.
bool teamsAllowFrameSizeChange(PortSave& save)
{
    const Port port = *findPort(save.instance);
    const std::optional<bool> teamsMayHold = teamsMayHoldFrameSize(port);
    if (!teamsMayHold) {
        printError("Unable to determine whether the port is a member of a team.\n");
        holdBackFrameSize(save, true);
        return false;
    }
    if (!*teamsMayHold)
        return true;
    if (isInteractive() &&
        nutils_ProceedQuestion(formatText("Apply this Jumbo Frames (MTU) value on all ports that are part of %s Team?",
                                          conf_get_team_name_of_port(save.instance))) == Answer::Yes)
        return true;
    holdBackFrameSize(save, false);
    return false;
}

// Counts the write, but not the setting: that is one however many ports take it.
bool writeFrameSize(PortSave& save, PortRecord& record, bool asJumboSwitches)
{
    const CNA_PORT_HANDLE handle = record.info.port_handle;
    ++save.cnt_v2;
    if (!save.succeeded(asJumboSwitches ? cnainterface_setJumboFramesConfig_V2(handle, record.port.JumboFrames)
                                        : cnainterface_setMTUConfig(handle, record.mtu_value)))
        return false;

    if (asJumboSwitches)
        record.port_saved.JumboFrames = record.port.JumboFrames;
    else
        record.mtu_valueAtRefresh = record.mtu_value;
    trace("rxMaxSize=%lld txMaxSize=%lld mtu_value=%lld\n", record.port.JumboFrames.rxMaxSize,
          record.port.JumboFrames.txMaxSize, record.mtu_value);
    return true;
}

void update_MTU_for_all_team_members(PortSave& save, const Port& port, const std::optional<Membership>& membership)
{
    const bool asJumboSwitches = display_Jumbo_Frames_Config(port.instance);
    ++save.savedCnt;
    if (!membership) {
        writeFrameSize(save, port.record, asJumboSwitches);
        return;
    }
    for (const int instance : membership->ports) {
        PortRecord& member = findPort(instance)->record;
        if (asJumboSwitches)
            member.port.JumboFrames = port.record.port.JumboFrames;
        else
            member.mtu_value = port.record.mtu_value;
        // Each member takes the new size only through its own activation.
        if (writeFrameSize(save, member, asJumboSwitches) && instance != save.instance)
            save.otherMembers.push_back(instance);
    }
    TEAMS_RefreshTeams();
}

void writeAddress(PortSave& save, const Port& port)
{
    ++save.savedCnt;
    ++save.cnt_v2;
    if (save.succeeded(cnainterface_setLocalAdminAddress_V2(port.handle(), port.record.port.MacAddr)))
        port.record.port_saved.MacAddr = port.record.port.MacAddr;
}

} // namespace

void saveFrameSizeAndAddress(PortSave& save)
{
    // The teaming operations below rebuild their own tables and leave the port model alone.
    const Port port = *findPort(save.instance);
    const PortRecord& record = port.record;
    const bool applyAddress =
        save.isDue(kAddress.writable(save.support), !sameMac(record.port.MacAddr, record.port_saved.MacAddr));
    const bool applyFrameSize =
        save.isDue(kAnyJumboFrames.writable(save.support), frameSizeChanged(record)) && teamsAllowFrameSizeChange(save);
    if (!applyFrameSize && !applyAddress)
        return;

    // Looked up while the teams still exist.
    std::optional<Membership> membership;
    if (applyFrameSize) {
        // The members of a team must not end up with different frame sizes.
        const Status teamsRead = TEAMS_reload_stale_teams();
        if (!save.succeeded(teamsRead != CLI_ERR_NONE ? teamsRead : requireKnownMembers()))
            return;
        membership = membershipOf(save.instance);
    }

    const ScopedValue current{pglob.currentInstance, save.instance};
    bool teamsSaved = false;
    const Status removal = quietly([&] { return vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(teamsSaved); });
    if (removal != CLI_ERR_CLI_FN_NOT_IMPLEMENTED)
        save.rct += removal;
    // Teams that are still up would be left on a frame size or an address that they were not built on.
    if (removal != CLI_ERR_NONE && removal != CLI_ERR_CLI_FN_NOT_IMPLEMENTED)
        return;

    if (applyFrameSize)
        update_MTU_for_all_team_members(save, port, membership);
    if (applyAddress)
        writeAddress(save, port);

    if (removal == CLI_ERR_NONE && teamsSaved)
        save.rct += quietly(vtdriver_RESTORE_VT_upon_LLA_change_by_user);
}
