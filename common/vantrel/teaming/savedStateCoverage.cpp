#include "vantrel/teaming/savedStateCoverage.h"

#include "core/appTrace.h"
#include "os/files.h"
#include "vantrel/adapter/upcalls.h"
#include "vantrel/support/addressText.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/savedStateFile.h"
#include "vantrel/teaming/teamTable.h"
#include "vantrel/teaming/vlanTable.h"

#include <algorithm>

namespace {

// A port or a team of the host, by the addresses of its ports, with its VLANs.
struct Owner {
    std::optional<TeamType> team;              // nothing for a port
    std::vector<const InterfaceRecord*> ports; // void after the next refresh of the interface list
    std::vector<std::int32_t> vlanIds;
};

// The file may name a port by its physical address or by the one that it has been given.
bool hasAddress(const InterfaceRecord& port, const CNA_MACADDR& address)
{
    return sameMac(port.PhysicalMacAddr, address) || sameMac(port.MacAddr, address);
}

bool heldAmong(const InterfaceRecord& port, std::span<const CNA_MACADDR> addresses)
{
    return std::ranges::any_of(addresses, [&](const CNA_MACADDR& address) { return hasAddress(port, address); });
}

// The VLAN ids that the file holds for the owner, or nothing when the file does not hold the owner itself. A team is
// known by its type and its members.
std::optional<std::vector<std::int32_t>> heldVlans(const Owner& owner, const VtCfgStorage& file)
{
    if (owner.team) {
        for (const VtCfgTeam& team : file.teams)
            if (team.type == *owner.team && team.members.size() == owner.ports.size() &&
                std::ranges::all_of(owner.ports,
                                    [&](const InterfaceRecord* port) { return heldAmong(*port, team.members); }))
                return team.vlanIds;
        return std::nullopt;
    }
    for (const VtCfgPort& port : file.ports)
        if (hasAddress(*owner.ports.front(), port.address))
            return port.vlanIds;
    return std::nullopt;
}

// The format has no id for the untagged VLAN, so the file holds it with its port or team.
bool held(const Owner& owner, const VtCfgStorage& file)
{
    const std::optional<std::vector<std::int32_t>> ids = heldVlans(owner, file);
    return ids && std::ranges::all_of(owner.vlanIds, [&](std::int32_t id) {
               return id == 0 || std::ranges::find(*ids, id) != ids->end();
           });
}

std::vector<std::int32_t> idsOf(std::span<const VlanRecord> list)
{
    std::vector<std::int32_t> ids;
    for (const VlanRecord& vlan : list)
        ids.push_back(vlan.VLAN_ID);
    return ids;
}

// The teams, and the ports that carry VLANs; nothing when any of it cannot be read.
std::optional<std::vector<Owner>> hostOwners()
{
    teaming_markStale();
    if (TEAMS_reinit_teams(false) != CLI_ERR_NONE || !allTeamMembersKnown())
        return std::nullopt;

    std::vector<Owner> owners;
    VlanListReader reader;
    for (const TeamRecord& team : teamTable()) {
        Owner& owner = owners.emplace_back(Owner{.team = team.type});
        for (const std::string& member : team.members) {
            const InterfaceRecord* const port = VLANS_get_interface_by_name(member);
            if (port == nullptr)
                return std::nullopt;
            owner.ports.push_back(port);
        }
        if (mayCarryVlans(team.info.name))
            owner.vlanIds = idsOf(reader.vlansOf(team.info.name));
    }
    for (const InterfaceRecord& record : cachedInterfaces()) {
        const std::string name{textOf(record.Name)};
        if (record.IsTeam != 0 || record.IsVLAN != 0 || !mayCarryVlans(name))
            continue;
        if (std::vector<std::int32_t> ids = idsOf(reader.vlansOf(name)); !ids.empty())
            owners.push_back({.ports = {&record}, .vlanIds = std::move(ids)});
    }
    return reader.failed() ? std::nullopt : std::optional{std::move(owners)};
}

std::optional<VtCfgStorage> readSavedState(const std::string& path)
{
    const std::optional<std::string> text = os::readFile(path);
    VtCfgStorage storage;
    if (!text || vtcfg_read_vtinfo(*text, path, storage) != CLI_ERR_NONE)
        return std::nullopt;
    return storage;
}

} // namespace

Status requireHeldByFile(const std::string& path)
{
    const std::optional<VtCfgStorage> file = readSavedState(path);
    if (!file) {
        printError(
            "Not taking down teams and VLANs: %s cannot be read, so it cannot be told whether it holds them all. "
            "Restore from it first, or delete it if what it holds is no longer wanted.\n",
            path);
        return kTeamsWouldBeLost;
    }
    const std::optional<std::vector<Owner>> owners = hostOwners();
    if (!owners) {
        printError("Not taking down teams and VLANs: they cannot all be read, so it cannot be told whether %s holds "
                   "them. Restore from it first, or delete it if what it holds is no longer wanted.\n",
                   path);
        return kTeamsWouldBeLost;
    }
    if (!std::ranges::all_of(*owners, [&](const Owner& owner) { return held(owner, *file); })) {
        printError("Not taking down teams and VLANs: the host has some that %s does not hold, and they would be lost. "
                   "Restore from it first, or delete it if what it holds is no longer wanted.\n",
                   path);
        return kTeamsWouldBeLost;
    }
    return CLI_ERR_NONE;
}
