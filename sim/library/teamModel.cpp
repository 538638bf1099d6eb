// Teams in the state: their settings, the rules for their members, and their interfaces.
#include "sim/library/teamModel.h"

#include "sim/library/subjects.h"
#include "sim/model/text.h"

#include <set>
#include <span>

#include <nlohmann/json.hpp>

namespace sim {
namespace {

// Translates teams between three forms: the caller's TeamConfig, the plain TeamSettings, and the
// keys of a node in the host's state. Changes run through check before store writes them, and
// bytes that the plain settings cannot carry are kept beside the keys, so that storedConfig can
// rebuild the record. The interface table's team entries are derived from the same nodes by
// enslaveMembers. Numbers tie it together: a team's default interface name comes from its number,
// so numbers are written down before the list of teams changes.
constexpr uint32_t kTeamGuidGroup = 0xE000;

using Texts = std::vector<std::string>;

bool isLinkAggregation(uint32_t mode)
{
    return mode == CNA_TEAM_MODE_DYNAMIC || mode == CNA_TEAM_MODE_STATIC;
}

// Calls the visitor with the layout that belongs to the mode. The visitor is compiled for all
// three layouts, so it has to test for fields that only some of them have. A mode that is not a
// team mode ends up in the last branch, which is why callers check isTeamMode first where it
// matters.
template <typename Visitor>
void visitLayout(TeamConfig& config, Visitor visit)
{
    if (isLinkAggregation(config.Mode))
        visit(config.linkAggregation);
    else if (config.Mode == CNA_TEAM_MODE_LOAD_BALANCED)
        visit(config.loadBalanced);
    else
        visit(config.activeBackup);
}

// A view into the caller's object, not a copy: writing through it changes the record.
std::span<uint8_t> bytesOf(TeamConfig& config)
{
    return {reinterpret_cast<uint8_t*>(&config), sizeof config};
}

TeamSettings storedSettings(const Node& team)
{
    // Supplies the default for missing keys, so a node without any settings reads as a fail-over
    // team with no members.
    const TeamSettings usual;
    return {.mode = team.get("mode", usual.mode),
            .members = team.get("members", Texts{}),
            .primary = team.get("primary", ""),
            .name = team.get("name", ""),
            .lacpActive = team.get("lacpActive", usual.lacpActive),
            .failbackDelayMillis = team.get("failbackDelayMillis", usual.failbackDelayMillis),
            .failbackMode = team.get("failbackMode", usual.failbackMode),
            .networkAddressMode = team.get("networkAddressMode", usual.networkAddressMode),
            .networkAddress = getMac(team, "networkAddress", usual.networkAddress)};
}

// Whatever the named keys do not reproduce is kept as pairs of offset and value.
void storeOtherBytes(const Node& team, TeamConfig config)
{
    // Sends the record through the plain settings and back. A byte that comes out different is one
    // the named keys cannot restore.
    TeamConfig reproduced = configOf(settingsOf(config));
    std::vector<uint32_t> pairs;
    for (uint32_t offset = 0; offset < sizeof config; ++offset) {
        // The list is flat: a byte 7 at offset 12 that the round trip does not yield adds 12 and
        // 7.
        if (bytesOf(config)[offset] != bytesOf(reproduced)[offset])
            pairs.insert(pairs.end(), {offset, bytesOf(config)[offset]});
    }
    // A list left from an earlier configuration would otherwise be laid over the new one by
    // storedConfig.
    if (pairs.empty())
        team["otherBytes"].remove();
    else
        team.set("otherBytes", pairs);
}

// Checks nothing, so callers run check first. Keys it does not write, such as number,
// interfaceName and vlans, survive a change of configuration.
void store(const Node& team, const TeamConfig& config)
{
    const TeamSettings settings = settingsOf(config);
    team.set("mode", settings.mode);
    team.set("members", settings.members);
    team.set("primary", settings.primary);
    team.set("name", settings.name);
    team.set("lacpActive", settings.lacpActive);
    team.set("failbackDelayMillis", settings.failbackDelayMillis);
    team.set("failbackMode", settings.failbackMode);
    team.set("networkAddressMode", settings.networkAddressMode);
    team.set("networkAddress", macText(settings.networkAddress));
    storeOtherBytes(team, config);
}

bool holds(const Texts& names, const std::string& name)
{
    return std::ranges::count(names, name) != 0;
}

// `before` holds the team's settings ahead of the change. For a new team it is all defaults, so
// every member counts as joining.
CNA_STATUS checkMember(const std::string& name, uint32_t mode, const TeamSettings& before)
{
    const auto member = findInterface(name);
    if (!member)
        return CNA_STATUS_INVALID_INTERFACE;
    if (member->record.IsTeam || member->record.IsVLAN)
        return CNA_STATUS_INVALID_PORT_TYPE;

    // A present member is already marked as a slave because of this very team, so only a joining
    // one is tested. The mark also comes from VLANs, so a port that carries some cannot join
    // either.
    const bool joins = !holds(before.members, name);
    if (joins && member->record.IsSlave)
        return CNA_STATUS_CONFIG_CONFLICT;
    // Switching the setting off leaves the teams that exist alone.
    const bool startsAggregating = isLinkAggregation(mode) && (joins || !isLinkAggregation(before.mode));
    // Going from static to dynamic does not test the members that stay, but going from fail-over
    // to dynamic tests all of them.
    if (startsAggregating && member->record.IsCNA && !host().get("allow8023adOverCna", false))
        return CNA_STATUS_CONFIG_CONFLICT;
    return CNA_STATUS_SUCCESS;
}

CNA_STATUS check(const TeamConfig& config, const TeamSettings& before)
{
    if (!isTeamMode(config.Mode))
        return CNA_STATUS_INVALID_PARAM;
    // Has to come before settingsOf, which cuts the list at the limit and would hide a count that
    // is too high. The count is read through one layout whatever the mode, which relies on it
    // lying at the same place in all of them.
    if (config.activeBackup.MemberCount == 0 || config.activeBackup.MemberCount > CNA_MAX_TEAM_MEMBERS)
        return CNA_STATUS_OUT_OF_RANGE;

    const TeamSettings wanted = settingsOf(config);
    // The names a, b, a make a set of two from a list of three.
    if (std::set(wanted.members.begin(), wanted.members.end()).size() != wanted.members.size())
        return CNA_STATUS_NOT_UNIQUE;
    for (const std::string& member : wanted.members) {
        if (const CNA_STATUS status = checkMember(member, wanted.mode, before); status != CNA_STATUS_SUCCESS)
            return status;
    }
    if (!wanted.primary.empty() && !holds(wanted.members, wanted.primary))
        return CNA_STATUS_MVVTAPI_INVALID_PRIMARY_ERROR;
    return CNA_STATUS_SUCCESS;
}

// A team is known by its number, which a hand-written host may leave to its position.
std::set<uint32_t> pinTeamNumbers()
{
    std::set<uint32_t> numbers;
    uint32_t position = 0;
    for (const Node& team : host()["teams"].items()) {
        // The position advances for every team, numbered or not: teams with no number, 5 and no
        // number become 1, 5 and 3.
        const uint32_t number = team.get("number", ++position);
        team.set("number", number);
        numbers.insert(number);
    }
    return numbers;
}

std::string teamInterfaceName(const Node& team, uint32_t number)
{
    return team.get("interfaceName", interfaceGuid(kTeamGuidGroup, number));
}

// The team takes its address and frame size from its first member, and is up while any member is.
Interface enslaveMembers(const Node& team, uint32_t number, std::vector<Interface>& all)
{
    const TeamSettings settings = storedSettings(team);
    Interface made = makeInterface(InterfaceKind::Team, team, teamInterfaceName(team, number),
                                   team.get("description", formatNumbers("Morvek Team #%u", number)), {});
    made.record.Status = CNA_LINK_DOWN;
    for (Interface& each : all) {
        const std::string name = textOf(each.record.Name);
        if (!holds(settings.members, name))
            continue;
        each.record.IsSlave = true;
        if (each.record.Status == CNA_LINK_UP)
            made.record.Status = CNA_LINK_UP;
        // The first member is the first in the team's own list, not the first met in `all`. The
        // list cannot be empty here, since the name was just found in it.
        if (name == settings.members.front()) {
            made.record.MacAddr = made.record.PhysicalMacAddr = each.record.MacAddr;
            made.record.MTU = each.record.MTU;
        }
    }
    // An address of zeros means that none was set. Only the current address is replaced; the
    // physical one stays that of the first member.
    if (settings.networkAddressMode == CNA_NETWORK_ADDRESS_MAC_BASED && !sameMac(settings.networkAddress, {}))
        made.record.MacAddr = settings.networkAddress;
    return made;
}

} // namespace

bool isTeamMode(uint32_t mode)
{
    return mode == CNA_TEAM_MODE_FAIL_OVER || mode == CNA_TEAM_MODE_LOAD_BALANCED || isLinkAggregation(mode);
}

TeamSettings settingsOf(const TeamConfig& config)
{
    TeamSettings settings{.mode = config.Mode};
    TeamConfig copy = config;
    visitLayout(copy, [&](const auto& layout) {
        // The count comes from the caller's record and may not have been checked, so it is limited
        // to the size of the array.
        for (uint32_t index = 0; index < std::min(layout.MemberCount, CNA_MAX_TEAM_MEMBERS); ++index)
            settings.members.push_back(textOf(layout.Members[index]));
        settings.primary = textOf(layout.Primary);
        settings.name = textOf(layout.TeamName);
        settings.failbackDelayMillis = layout.FailbackDelayMillis;
        settings.networkAddress = layout.NetworkAddress;
        if constexpr (requires { layout.LacpActive; })
            settings.lacpActive = layout.LacpActive != 0;
        // Each layout must have one of these two fields. The setting it lacks keeps its default.
        if constexpr (requires { layout.FailbackMode; })
            settings.failbackMode = layout.FailbackMode;
        else
            settings.networkAddressMode = layout.NetworkAddressMode;
    });
    return settings;
}

TeamConfig configOf(const TeamSettings& settings)
{
    TeamConfig config{.Mode = settings.mode};
    visitLayout(config, [&](auto& layout) {
        layout.MemberCount = static_cast<uint32_t>(settings.members.size());
        for (uint32_t index = 0; index < std::min(layout.MemberCount, CNA_MAX_TEAM_MEMBERS); ++index)
            setText(layout.Members[index], settings.members[index]);
        setText(layout.Primary, settings.primary);
        setText(layout.TeamName, settings.name);
        layout.FailbackDelayMillis = settings.failbackDelayMillis;
        layout.NetworkAddress = settings.networkAddress;
        if constexpr (requires { layout.LacpActive; })
            layout.LacpActive = settings.lacpActive;
        if constexpr (requires { layout.FailbackMode; })
            layout.FailbackMode = settings.failbackMode;
        else
            layout.NetworkAddressMode = settings.networkAddressMode;
    });
    return config;
}

void addTeamInterfaces(std::vector<Interface>& all)
{
    // Counts as pinTeamNumbers does, so a team has the same number, and default interface name,
    // before and after pinning.
    uint32_t position = 0;
    for (const Node& team : host()["teams"].items())
        all.push_back(enslaveMembers(team, team.get("number", ++position), all));
}

std::vector<Interface> teams()
{
    std::vector<Interface> found;
    std::ranges::copy_if(interfaces(), std::back_inserter(found),
                         [](const Interface& each) { return each.kind == InterfaceKind::Team; });
    return found;
}

TeamSettings settingsOf(const Interface& team)
{
    return storedSettings(team.node);
}

TeamConfig storedConfig(const Interface& team)
{
    TeamConfig config = configOf(settingsOf(team));
    const auto pairs = team.node.get("otherBytes", std::vector<uint32_t>{});
    // Puts the stored bytes over the rebuilt record. A last value without a partner is ignored.
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        if (pairs[at] >= sizeof config)
            team.node["otherBytes"].reject("names an offset outside the record");
        bytesOf(config)[pairs[at]] = static_cast<uint8_t>(pairs[at + 1]);
    }
    return config;
}

CNA_STATUS storeConfig(const Interface& team, const TeamConfig& config)
{
    // The current settings are passed along, so members that stay are not refused as already
    // taken. Nothing is written on failure.
    const CNA_STATUS status = check(config, settingsOf(team));
    if (status == CNA_STATUS_SUCCESS)
        store(team.node, config);
    return status;
}

CNA_STATUS createTeam(const TeamConfig& config, std::string& name, uint32_t wanted)
{
    if (!teamingDriverPresent())
        return CNA_STATUS_DRIVER_NOT_FOUND;
    if (const CNA_STATUS status = check(config, {}); status != CNA_STATUS_SUCCESS)
        return status;

    // Pinned before the insertion, which would shift the positions of the teams behind it.
    const std::set<uint32_t> taken = pinTeamNumbers();
    // With 1, 2 and 4 taken, a wish for 7 gives 7, while a wish for 4 or for none (0) gives 3.
    uint32_t number = wanted != 0 && !taken.contains(wanted) ? wanted : 1;
    while (taken.contains(number))
        ++number;
    // The driver lists its teams by their numbers.
    nlohmann::json& list = host()["teams"].make();
    if (!list.is_array())
        list = nlohmann::json::array();
    // Finds the first team with a higher number: 3 goes in at index 2 of 1, 2, 4.
    const auto place =
        std::ranges::find_if(list, [&](const nlohmann::json& each) { return each.value("number", 0u) > number; });
    // Taken before the insertion, which invalidates the iterator.
    const auto index = static_cast<size_t>(place - list.begin());
    list.insert(place, nlohmann::json{{"number", number}});
    const Node team = host()["teams"].at(index);
    store(team, config);

    // 0 is no value of these two, and leaves the choice to the driver.
    for (const char* key : {"failbackMode", "networkAddressMode"}) {
        // With the key gone, the team reads back with the default from TeamSettings instead of 0.
        if (team.get(key, 0u) == 0)
            team[key].remove();
    }
    name = teamInterfaceName(team, number);
    return CNA_STATUS_SUCCESS;
}

void deleteTeam(const Interface& team)
{
    // Without this, deleting the first of three unnumbered teams would turn the second into number
    // 1 and change its default interface name.
    pinTeamNumbers();
    team.node.remove();
    if (host()["teams"].size() == 0)
        host()["teams"].remove();
}

} // namespace sim
