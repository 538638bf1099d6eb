#include "vantrel/teaming/savedStateCoverage.h"

#include "core/appTrace.h"
#include "core/outsideFile.h"
#include "core/scoped.h"
#include "core/text.h"
#include "os/files.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portModel.h"
#include "vantrel/adapter/upcalls.h"
#include "vantrel/support/addressText.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/savedStateFile.h"
#include "vantrel/teaming/teamTable.h"
#include "vantrel/teaming/vlanChanges.h"
#include "vantrel/teaming/vlanTable.h"

#include <algorithm>
#include <iterator>

#include <zlib.h>

namespace {

// What the format has no field for, and what the user knows a team and a VLAN by, in comment lines after the record:
// a team's name and number, the names of the VLANs of a team or port, and a check of what else the user may change on
// a team.
constexpr std::string_view kVlanNoteTag = "#vlan-name|";
constexpr std::string_view kTeamNameTag = "#team-name|";
constexpr std::string_view kTeamNumberTag = "#team-number|";
constexpr std::string_view kTeamSettingsTag = "#team-settings|";

// A port or a team of the host, by the addresses of its ports, with its VLANs.
struct Owner {
    std::optional<TeamType> team;              // nothing for a port
    std::string name;                          // of its interface
    std::vector<const InterfaceRecord*> ports; // void after the next refresh of the interface list
    std::vector<std::int32_t> vlanIds;
    std::vector<VlanRecord> vlans;
    std::string teamName; // as the user gave it
    int number = 0;       // of a team, from 1
    TeamConfig config{};  // of a team
};

std::string joined(std::span<const std::string> texts, std::string_view separator)
{
    std::string text;
    for (const std::string& each : texts)
        text += (text.empty() ? "" : std::string{separator}) + each;
    return text;
}

// The text of a note line after its tag, if the record has one.
std::optional<std::string> noted(const VtCfgRecord& record, std::string_view tag)
{
    for (const std::string& line : record.lines)
        if (line.starts_with(tag))
            return line.substr(tag.size());
    return std::nullopt;
}

std::optional<std::string> notedTeamSettings(const VtCfgRecord& record)
{
    return noted(record, kTeamSettingsTag);
}

// The VLAN ids that a record stands for: those of its field, and those that were noted of the host, among them the
// untagged VLAN, which the format has no id for.
std::vector<std::int32_t> savedVlanIds(const VtCfgRecord& record)
{
    const std::span<const std::int32_t> held = vtcfg_vlan_ids_of(record);
    std::vector<std::int32_t> ids(held.begin(), held.end());
    for (const std::string& line : record.lines) {
        if (!line.starts_with(kVlanNoteTag))
            continue;
        const std::string_view note = std::string_view{line}.substr(kVlanNoteTag.size());
        if (const std::int32_t id = toNumber(note.substr(0, note.find('|'))); std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

// A lacking record brings the untagged VLAN with it, as the library keeps that one beside the record.
VtCfgRecord withLackingIds(const VtCfgRecord& record, std::vector<std::int32_t> ids)
{
    std::erase(ids, 0);
    return vtcfg_with_vlan_ids(record, ids);
}

std::string ownerText(const Owner& owner)
{
    if (!owner.team)
        return formatText("port %s", nicadapter_MACADDRToStr(owner.ports.front()->PhysicalMacAddr));
    return owner.teamName.empty() ? formatText("team %lld", owner.number)
                                  : formatText("team %lld \"%s\"", owner.number, owner.teamName);
}

// The file may name a port by its physical address or by the one that it has been given.
bool hasAddress(const InterfaceRecord& port, const CNA_MACADDR& address)
{
    return sameMac(port.PhysicalMacAddr, address) || sameMac(port.MacAddr, address);
}

bool heldAmong(const InterfaceRecord& port, std::span<const CNA_MACADDR> addresses)
{
    return std::ranges::any_of(addresses, [&](const CNA_MACADDR& address) { return hasAddress(port, address); });
}

bool sameTeam(const Owner& owner, const VtCfgTeam& team)
{
    return owner.team && team.type == *owner.team && team.members.size() == owner.ports.size() &&
           std::ranges::all_of(owner.ports,
                               [&](const InterfaceRecord* port) { return heldAmong(*port, team.members); });
}

// The VLAN ids that the file holds for the owner, or nothing when the file does not hold the owner itself. A team is
// known by its type and its members.
std::optional<std::vector<std::int32_t>> heldVlans(const Owner& owner, const VtCfgStorage& file)
{
    if (owner.team) {
        for (const VtCfgTeam& team : file.teams)
            if (sameTeam(owner, team))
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
    if (pglob.adapterCountUnknown)
        return std::nullopt;
    // A look of our own, which the user has not asked for; its failures are still told.
    const ScopedValue quiet{apptrace_state.force_trace, true};
    teaming_markStale();
    if (TEAMS_reinit_teams(false) != CLI_ERR_NONE || !allTeamMembersKnown())
        return std::nullopt;

    std::vector<Owner> owners;
    VlanListReader reader;
    for (const TeamRecord& team : teamTable()) {
        // A team whose kind cannot be read cannot be told from another.
        if (team.type == TeamType::None || team.type == TeamType::Unknown)
            return std::nullopt;
        Owner& owner = owners.emplace_back(Owner{.team = team.type,
                                                 .name = team.info.name,
                                                 .teamName = team.teamName,
                                                 .number = static_cast<int>(owners.size() + 1),
                                                 .config = team.config});
        for (const std::string& member : team.members) {
            const InterfaceRecord* const port = VLANS_get_interface_by_name(member);
            if (port == nullptr)
                return std::nullopt;
            owner.ports.push_back(port);
        }
        if (mayCarryVlans(team.info.name)) {
            const LibraryList<VlanRecord> list = reader.vlansOf(team.info.name);
            owner.vlans.assign(list.begin(), list.end());
            owner.vlanIds = idsOf(owner.vlans);
        }
    }
    for (const InterfaceRecord& record : cachedInterfaces()) {
        const std::string name{textOf(record.Name)};
        if (record.IsTeam != 0 || record.IsVLAN != 0 || !mayCarryVlans(name))
            continue;
        const LibraryList<VlanRecord> list = reader.vlansOf(name);
        if (!list.empty())
            owners.push_back({.name = name,
                              .ports = {&record},
                              .vlanIds = idsOf(list),
                              .vlans = std::vector<VlanRecord>(list.begin(), list.end())});
    }
    return reader.failed() ? std::nullopt : std::optional{std::move(owners)};
}

bool sameTaggedIds(std::span<const std::int32_t> onHost, std::span<const std::int32_t> saved)
{
    std::vector<std::int32_t> tagged;
    std::ranges::copy_if(onHost, std::back_inserter(tagged), [](std::int32_t id) { return id != 0; });
    return tagged.size() == saved.size() &&
           std::ranges::all_of(saved, [&](std::int32_t id) { return std::ranges::find(tagged, id) != tagged.end(); });
}

// Every team and port of the file is on the host with the same members and VLAN ids.
bool describesHost(const VtCfgStorage& file, std::span<const Owner> owners)
{
    const bool teamsFound = std::ranges::all_of(file.teams, [&](const VtCfgTeam& team) {
        return std::ranges::any_of(owners, [&](const Owner& owner) {
            return sameTeam(owner, team) && sameTaggedIds(owner.vlanIds, team.vlanIds);
        });
    });
    // Only the ports of our adapters are read for VLANs.
    const auto ours = [](const VtCfgPort& port) {
        return std::ranges::any_of(cachedInterfaces(), [&](const InterfaceRecord& record) {
            return hasAddress(record, port.address) && mayCarryVlans(textOf(record.Name));
        });
    };
    return teamsFound && std::ranges::all_of(file.ports, [&](const VtCfgPort& port) {
               return !ours(port) || std::ranges::any_of(owners, [&](const Owner& owner) {
                   return !owner.team && hasAddress(*owner.ports.front(), port.address) &&
                          sameTaggedIds(owner.vlanIds, port.vlanIds);
               });
           });
}

// The bytes that make up the address: four of an IPv4 one, and none where there is no address.
std::span<const std::uint8_t> addressBytes(const IpAddress& address)
{
    constexpr std::size_t kIpv4Length = 4;
    const std::span<const std::uint8_t> bytes{address.bytes};
    return address.kind == CNA_IP_V4 ? bytes.first(kIpv4Length) : address.kind == CNA_IP_V6 ? bytes : bytes.first(0);
}

// The format writes "None" for an address that is not there, which the host may also give as one of only zeros.
bool sameAddress(const IpAddress& one, const IpAddress& other)
{
    const auto isZero = [](std::uint8_t byte) { return byte == 0; };
    const std::span<const std::uint8_t> left = addressBytes(one);
    const std::span<const std::uint8_t> right = addressBytes(other);
    if (std::ranges::all_of(left, isZero) || std::ranges::all_of(right, isZero))
        return std::ranges::all_of(left, isZero) && std::ranges::all_of(right, isZero);
    return one.kind == other.kind && std::ranges::equal(left, right);
}

bool sameAddresses(std::span<const IpAddress> one, std::span<const IpAddress> other)
{
    return std::ranges::equal(one, other, sameAddress);
}

constexpr IpAddress VtCfgInterface::*kSingleAddresses[] = {
    &VtCfgInterface::IPv4Address, &VtCfgInterface::IPv4SubnetMask, &VtCfgInterface::IPv4GatewayAddr,
    &VtCfgInterface::IPv6GatewayAddr};
constexpr std::vector<IpAddress> VtCfgInterface::*kAddressLists[] = {
    &VtCfgInterface::pDHCPServers, &VtCfgInterface::pIPv6Addresses, &VtCfgInterface::pDNSServers};

bool sameInterface(const VtCfgInterface& one, const VtCfgInterface& other)
{
    return one.vlanID == other.vlanID &&
           std::ranges::all_of(kSingleAddresses, [&](auto field) { return sameAddress(one.*field, other.*field); }) &&
           std::ranges::all_of(kAddressLists, [&](auto field) { return sameAddresses(one.*field, other.*field); });
}

std::vector<IpAddress> addressList(const IpAddress* addresses, std::uint32_t count)
{
    return addresses == nullptr ? std::vector<IpAddress>{} : std::vector<IpAddress>(addresses, addresses + count);
}

// The addresses of an interface, in the fields of a saved state, and whether they come from DHCP. The library answers
// "not available", or hands out no record or an empty one, for an interface without addresses. They are gathered
// afresh, as a save from the library's older copy would match that copy.
struct InterfaceAddresses {
    VtCfgInterface fields;
    bool dhcp = false;
};

Answered<InterfaceAddresses> addressesOf(const std::string& interfaceName)
{
    InterfaceAddresses found;
    VtCfgInterface& addresses = found.fields;
    LibraryBlock<IPProperties> properties;
    const LibraryStatus status = cnainterface_getIPPropertiesV2(interfaceName, properties, true);
    if (status == CLI_ERR_PMX_NOT_AVAILABLE || (status == CLI_ERR_NONE && (!properties || properties->Valid == 0)))
        return found;
    if (status != CLI_ERR_NONE)
        return status;
    found.dhcp = properties->DHCPEnabled != 0;
    addresses.IPv4Address = properties->IPv4Address;
    addresses.IPv4SubnetMask = properties->IPv4SubnetMask;
    addresses.IPv4GatewayAddr = properties->IPv4DefaultGateway;
    addresses.pDHCPServers = addressList(properties->DHCPServers, properties->DHCPServerCount);
    addresses.IPv6GatewayAddr = properties->IPv6DefaultRouter;
    addresses.pIPv6Addresses = addressList(properties->IPv6Addresses, properties->IPv6AddressCount);
    addresses.pDNSServers = addressList(properties->DNSServers, properties->DNSServerCount);
    return found;
}

Answered<VtCfgInterface> addressesOf(const VlanRecord& vlan)
{
    const Answered<InterfaceAddresses> read = addressesOf(std::string{textOf(vlan.InterfaceName)});
    if (!read)
        return read.failure();
    VtCfgInterface addresses = (*read).fields;
    addresses.vlanID = vlan.VLAN_ID;
    return addresses;
}

std::string checkOf(std::string_view text)
{
    const auto bytes = reinterpret_cast<const Bytef*>(text.data());
    return formatText("%08lx", crc32_z(0, bytes, text.size()));
}

// What the user may change on a team beside its type, members and VLANs, which making it again from the saved file
// would undo: its settings and advanced properties, then its addresses, as one check each behind the other. A leased
// address and IPv6 addresses that the host forms itself are left out, as they may change by themselves.
Answered<std::string> teamSettingsCheck(const Owner& owner)
{
    TeamConfig config = owner.config;
    std::string text =
        formatText("%lld|%s|%s", config.Mode, conf_vt_get_team_name(config), primaryOf(config).value_or(""));
    if (const std::optional<TeamFields> fields = fieldsOf(config)) {
        for (const std::uint32_t* word :
             {fields->failbackDelayMillis, fields->failbackMode, fields->networkAddressMode})
            text += word != nullptr ? formatText("|%lld", *word) : "|-";
        text += formatText("|%lld|%s", fields->lacpActive != nullptr ? *fields->lacpActive : 0,
                           nicadapter_MACADDRToStr(*fields->networkAddress));
    }

    IfPropertyList properties{};
    if (const LibraryStatus read = cnainterface_getIfPropertyList(owner.name, properties); isNotSupported(read))
        properties = {};
    else if (read != CLI_ERR_NONE)
        return read;
    // In whatever order the library lists them.
    std::vector<std::string> values;
    for (const IfProperty& property :
         std::span{properties.Properties}.first(std::min<std::size_t>(properties.Count, CNA_MAX_IF_PROPERTIES)))
        values.push_back(formatText("|%lld=%lld:%s", property.Id, property.Value, textOf(property.ValueText)));
    std::ranges::sort(values);
    for (const std::string& value : values)
        text += value;

    const Answered<InterfaceAddresses> addresses = addressesOf(owner.name);
    if (!addresses)
        return addresses.failure();
    const VtCfgInterface& fields = (*addresses).fields;
    std::string addressText = (*addresses).dhcp ? "dhcp" : "";
    if (!(*addresses).dhcp) {
        for (const IpAddress* address : {&fields.IPv4Address, &fields.IPv4SubnetMask, &fields.IPv4GatewayAddr})
            addressText += "|" + nicadapter_IPaddToStr(*address);
        for (const IpAddress& server : fields.pDNSServers)
            addressText += "|" + nicadapter_IPaddToStr(server);
    }
    return checkOf(text) + "|" + checkOf(addressText);
}

// The check of a team's settings and properties alone.
std::string_view settingsPartOf(std::string_view check)
{
    return check.substr(0, check.find('|'));
}

std::string vlanText(const VlanRecord& vlan, const Owner& owner)
{
    return formatText("VLAN %lld \"%s\" of %s", vlan.VLAN_ID, textOf(vlan.VlanName), ownerText(owner));
}

// Each VLAN of the host with an id finds an interface line of its own with that id and the same addresses; the
// untagged VLAN has no line. A line names no team or port, and one id may stand on several, so the lines of an id are
// matched as a whole. Lines that are left over are of ports that are not ours, as the teams and ports have been
// compared before.
Status requireAddressesHeld(const VtCfgStorage& file, std::span<const Owner> owners, const std::string& path)
{
    std::vector<const VtCfgInterface*> lines;
    for (const VtCfgInterface& line : file.interfaces)
        lines.push_back(&line);
    std::vector<std::string> differing;
    for (const Owner& owner : owners) {
        for (const VlanRecord& vlan : owner.vlans) {
            if (vlan.VLAN_ID == 0)
                continue;
            const Answered<VtCfgInterface> onHost = addressesOf(vlan);
            if (!onHost) {
                printError("Not taking down teams and VLANs: the addresses of %s cannot be read (%s), so it cannot be "
                           "told whether %s holds them.\n",
                           vlanText(vlan, owner), onHost.failure().reason(), path);
                return kTeamsWouldBeLost;
            }
            const auto line =
                std::ranges::find_if(lines, [&](const VtCfgInterface* each) { return sameInterface(*each, *onHost); });
            if (line != lines.end())
                lines.erase(line);
            else
                differing.push_back(vlanText(vlan, owner));
        }
    }
    if (differing.empty())
        return CLI_ERR_NONE;
    printError("Not taking down teams and VLANs: %s does not hold the addresses that the host has for %s, and they "
               "would be lost.\n",
               path, joined(differing, ", "));
    return kTeamsWouldBeLost;
}

std::optional<VtCfgStorage> readSavedState(std::string_view text, const std::string& path)
{
    VtCfgStorage storage;
    if (vtcfg_read_vtinfo(text, path, storage) != CLI_ERR_NONE)
        return std::nullopt;
    return storage;
}

} // namespace

Status requireReadableTeaming()
{
    // A port that could not be read may be a member or carry VLANs, and the take-down works from the ports' list.
    if (reportUnreadPorts() == CLI_ERR_NONE && hostOwners())
        return CLI_ERR_NONE;
    printError("Not taking down teams and VLANs: they cannot all be read.\n");
    return kTeamsWouldBeLost;
}

Status requireNoTeamingLeft(bool teamsToo)
{
    const std::optional<std::vector<Owner>> owners = hostOwners();
    if (!owners) {
        printError("The teams and VLANs of the host cannot be read after their removal.\n");
        return CLI_ERR_CLI_PMXFAIL;
    }
    const auto left = [&](const Owner& owner) { return (teamsToo && owner.team) || !owner.vlanIds.empty(); };
    if (std::ranges::none_of(*owners, left))
        return CLI_ERR_NONE;
    printError(teamsToo ? Format{"Some teams are still on the host.\n"}
                        : Format{"Some VLANs are still on the host.\n"});
    return CLI_ERR_CLI_PMXFAIL;
}

Status requireHeldByFile(std::string_view text, const std::string& path)
{
    const std::optional<VtCfgStorage> file = readSavedState(text, path);
    if (!file) {
        printError(
            "Not taking down teams and VLANs: %s cannot be read, so it cannot be told whether it holds them all.\n",
            path);
        return kTeamsWouldBeLost;
    }
    const std::optional<std::vector<Owner>> owners = hostOwners();
    if (!owners) {
        printError("Not taking down teams and VLANs: they cannot all be read, so it cannot be told whether %s holds "
                   "them.\n",
                   path);
        return kTeamsWouldBeLost;
    }
    if (!std::ranges::all_of(*owners, [&](const Owner& owner) { return held(owner, *file); })) {
        printError(
            "Not taking down teams and VLANs: the host has some that %s does not hold, and they would be lost.\n",
            path);
        return kTeamsWouldBeLost;
    }
    // A file that holds what the host was not read to have tells of a host that was not read whole.
    if (!describesHost(*file, *owners)) {
        printError("Not taking down teams and VLANs: %s holds some that were not read on the host, so they cannot all "
                   "be read.\n",
                   path);
        return kTeamsWouldBeLost;
    }
    return requireAddressesHeld(*file, *owners, path);
}

namespace {

// Whether the user changed a team that stands without its VLANs since they were taken down; a record from before such
// checks were noted tells nothing of it.
void compareTeamSettings(Lack& lack, const Owner& team)
{
    const std::optional<std::string> noted = notedTeamSettings(lack.whole);
    if (!noted)
        return;
    const Answered<std::string> now = teamSettingsCheck(team);
    if (!now)
        lack.teamSettingsRead = now.failure();
    else
        lack.teamChanged = *now != *noted;
}

} // namespace

std::optional<std::vector<Lack>> lacksOf(std::span<const VtCfgRecord> records)
{
    const std::optional<std::vector<Owner>> owners = hostOwners();
    if (!owners)
        return std::nullopt;
    const auto lackingIds = [](std::span<const std::int32_t> saved, const Owner* owner) {
        std::vector<std::int32_t> ids;
        for (const std::int32_t id : saved)
            if (owner == nullptr || std::ranges::find(owner->vlanIds, id) == owner->vlanIds.end())
                ids.push_back(id);
        return ids;
    };
    // A team that the host has on any of the ports that a lacking team needs.
    const auto blocker = [&](const VtCfgTeam& team) -> std::string {
        for (const Owner& owner : *owners)
            if (owner.team && std::ranges::any_of(owner.ports, [&](const InterfaceRecord* port) {
                    return heldAmong(*port, team.members);
                }))
                return ownerText(owner);
        return {};
    };

    std::vector<Lack> lacks;
    std::vector<std::int32_t> lackingVlans;
    for (const VtCfgRecord& record : records) {
        if (!record.content.teams.empty()) {
            const VtCfgTeam& team = record.content.teams.front();
            const auto found = std::ranges::find_if(*owners, [&](const Owner& owner) { return sameTeam(owner, team); });
            if (found == owners->end()) {
                lacks.push_back({.record = record, .whole = record, .blockedBy = blocker(team)});
            } else if (const std::vector<std::int32_t> ids = lackingIds(savedVlanIds(record), &*found); !ids.empty()) {
                lacks.push_back({.record = withLackingIds(record, ids),
                                 .whole = record,
                                 .teamOnHost = found->name,
                                 .teamHasVlans = !found->vlans.empty(),
                                 .teamNameNow = found->teamName});
                compareTeamSettings(lacks.back(), *found);
            } else {
                continue;
            }
            std::ranges::copy(lacks.back().record.content.teams.front().vlanIds, std::back_inserter(lackingVlans));
        } else if (!record.content.ports.empty()) {
            const VtCfgPort& port = record.content.ports.front();
            const auto found = std::ranges::find_if(*owners, [&](const Owner& owner) {
                return !owner.team && hasAddress(*owner.ports.front(), port.address);
            });
            const std::vector<std::int32_t> ids =
                lackingIds(savedVlanIds(record), found == owners->end() ? nullptr : &*found);
            if (ids.empty())
                continue;
            lacks.push_back({.record = withLackingIds(record, ids), .whole = record});
            std::ranges::copy(ids, std::back_inserter(lackingVlans));
        }
    }
    for (const VtCfgRecord& record : records)
        if (!record.content.interfaces.empty() &&
            std::ranges::find(lackingVlans, record.content.interfaces.front().vlanID) != lackingVlans.end())
            lacks.push_back({.record = record, .whole = record});
    return lacks;
}

Status noteHostFacts(std::span<VtCfgRecord> records)
{
    const std::optional<std::vector<Owner>> owners = hostOwners();
    if (!owners) {
        printError("Not taking down teams and VLANs: they cannot all be read.\n");
        return kTeamsWouldBeLost;
    }
    for (VtCfgRecord& record : records) {
        const VtCfgStorage& content = record.content;
        const auto found = std::ranges::find_if(*owners, [&](const Owner& owner) {
            if (!content.teams.empty())
                return sameTeam(owner, content.teams.front());
            return !content.ports.empty() && !owner.team &&
                   hasAddress(*owner.ports.front(), content.ports.front().address);
        });
        if (found == owners->end())
            continue;
        if (found->team) {
            const Answered<std::string> settings = teamSettingsCheck(*found);
            if (!settings) {
                printError("Not taking down teams and VLANs: the settings of %s cannot be read (%s).\n",
                           ownerText(*found), settings.failure().reason());
                return kTeamsWouldBeLost;
            }
            record.lines.push_back(std::string{kTeamNameTag} + found->teamName);
            record.lines.push_back(formatText("%s%lld", kTeamNumberTag, found->number));
            record.lines.push_back(std::string{kTeamSettingsTag} + *settings);
        }
        for (const VlanRecord& vlan : found->vlans)
            record.lines.push_back(
                formatText("%s%lld|%lld|%s", kVlanNoteTag, vlan.VLAN_ID, vlan.Tagged, textOf(vlan.VlanName)));
    }
    return CLI_ERR_NONE;
}

std::optional<UnlikeNoted> teamsNotAsNoted(std::span<const VtCfgRecord> records)
{
    const std::optional<std::vector<Owner>> owners = hostOwners();
    if (!owners)
        return std::nullopt;
    UnlikeNoted unlike;
    std::vector<std::string> looked;
    // A team that has two records, one of a retry and one of the run before it, was made last from the later one,
    // which was noted before anything was taken down.
    for (auto later = records.rbegin(); later != records.rend(); ++later) {
        const VtCfgRecord& record = *later;
        const std::optional<std::string> noted = notedTeamSettings(record);
        if (record.content.teams.empty() || !noted)
            continue;
        const auto found = std::ranges::find_if(
            *owners, [&](const Owner& owner) { return sameTeam(owner, record.content.teams.front()); });
        if (found == owners->end() || std::ranges::find(looked, found->name) != looked.end())
            continue;
        looked.push_back(found->name);
        const Answered<std::string> now = teamSettingsCheck(*found);
        if (!now)
            unlike.unread.push_back(formatText("%s: %s", recordTitle(record), now.failure().reason()));
        else if (settingsPartOf(*now) != settingsPartOf(*noted))
            unlike.differing.push_back(recordTitle(record));
    }
    return unlike;
}

std::optional<std::string> notedTeamName(const VtCfgRecord& record)
{
    return noted(record, kTeamNameTag);
}

void keepNotedNumbers(std::span<VtCfgRecord> fresh, std::span<const VtCfgRecord> waiting)
{
    const auto sameMembers = [](const VtCfgTeam& one, const VtCfgTeam& other) {
        return one.type == other.type && one.members.size() == other.members.size() &&
               std::ranges::all_of(one.members, [&](const CNA_MACADDR& member) {
                   return std::ranges::any_of(other.members,
                                              [&](const CNA_MACADDR& each) { return sameMac(member, each); });
               });
    };
    for (VtCfgRecord& record : fresh) {
        if (record.content.teams.empty())
            continue;
        const auto earlier = std::ranges::find_if(waiting, [&](const VtCfgRecord& each) {
            return !each.content.teams.empty() && noted(each, kTeamNumberTag) &&
                   sameMembers(each.content.teams.front(), record.content.teams.front());
        });
        if (earlier == waiting.end())
            continue;
        const std::string number = std::string{kTeamNumberTag} + *noted(*earlier, kTeamNumberTag);
        for (std::string& line : record.lines)
            if (line.starts_with(kTeamNumberTag))
                line = number;
    }
}

std::string recordTitle(const VtCfgRecord& record)
{
    const VtCfgStorage& content = record.content;
    std::vector<std::string> vlans;
    for (const std::string& line : record.lines) {
        if (!line.starts_with(kVlanNoteTag))
            continue;
        const std::string_view note = std::string_view{line}.substr(kVlanNoteTag.size());
        const std::size_t idEnd = note.find('|');
        const std::size_t nameAt = note.find('|', idEnd + 1);
        if (idEnd == std::string_view::npos || nameAt == std::string_view::npos)
            continue;
        vlans.push_back(formatText("%s \"%s\"", note.substr(0, idEnd), note.substr(nameAt + 1)));
    }
    if (vlans.empty()) {
        for (const std::int32_t id : vtcfg_vlan_ids_of(record))
            vlans.push_back(std::to_string(id));
    }
    const std::string vlanText = vlans.empty() ? "without VLANs" : "with VLANs " + joined(vlans, ", ");

    if (!content.teams.empty()) {
        const VtCfgTeam& team = content.teams.front();
        std::vector<std::string> members;
        for (const CNA_MACADDR& member : team.members)
            members.push_back(nicadapter_MACADDRToStr(member));
        const std::optional<std::string> name = notedTeamName(record);
        const std::optional<std::string> number = noted(record, kTeamNumberTag);
        return formatText("team%s%s (%s) of ports %s, %s", number ? " " + *number : "",
                          name ? " \"" + *name + "\"" : "", TEAMS_getTeamTypeDescription(team.type),
                          joined(members, " "), vlanText);
    }
    if (!content.ports.empty())
        return formatText("port %s, %s", nicadapter_MACADDRToStr(content.ports.front().address), vlanText);
    return formatText("the settings of VLAN %lld", content.interfaces.front().vlanID);
}

std::optional<std::vector<std::string>> renumberedTeams(std::span<const VtCfgRecord> records)
{
    const std::optional<std::vector<Owner>> owners = hostOwners();
    if (!owners)
        return std::nullopt;
    std::vector<std::string> changes;
    for (const VtCfgRecord& record : records) {
        const std::optional<std::string> number = noted(record, kTeamNumberTag);
        if (record.content.teams.empty() || !number)
            continue;
        const auto found = std::ranges::find_if(
            *owners, [&](const Owner& owner) { return sameTeam(owner, record.content.teams.front()); });
        if (found != owners->end() && std::to_string(found->number) != *number)
            changes.push_back(
                formatText("%s is now team %lld, it was team %s", ownerText(*found), found->number, *number));
    }
    return changes;
}

namespace {

// A record as the library wrote it, but for its position among the others.
std::vector<std::string> comparable(const VtCfgRecord& record)
{
    std::vector<std::string> lines = record.lines;
    if (lines.empty() || !record.content.interfaces.empty())
        return lines;
    std::vector<std::string_view> fields = splitTokens(lines.front(), "|");
    if (fields.size() > 1)
        fields[1] = {};
    std::string first;
    for (const std::string_view field : fields)
        first += std::string{field} + "|";
    lines.front() = first;
    return lines;
}

} // namespace

std::optional<std::vector<std::string>> differencesFromHost(const std::string& path)
{
    const std::string fresh = path + ".check";
    const Status saved = cnainterface_saveConfigToFile(fresh);
    const std::optional<std::string> now =
        saved == CLI_ERR_NONE ? os::readFile(fresh, kMostDocumentBytes) : std::nullopt;
    os::removeFile(fresh);
    const std::optional<std::string> before = os::readFile(path, kMostDocumentBytes);
    if (!now || !before)
        return std::nullopt;

    std::vector<std::vector<std::string>> present;
    for (const VtCfgRecord& record : vtcfg_records(*now))
        present.push_back(comparable(record));
    std::vector<std::string> differences;
    for (const VtCfgRecord& record : vtcfg_records(*before)) {
        const auto match = std::ranges::find(present, comparable(record));
        if (match != present.end())
            present.erase(match);
        else
            differences.push_back(recordTitle(record));
    }
    return differences;
}
