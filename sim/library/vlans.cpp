// VLANs on ports and teams.
#include "sim/library/call.h"
#include "sim/library/subjects.h"
#include "sim/library/teamModel.h"

#include <set>
#include <span>

using namespace sim;

namespace {

// Keeps the VLANs of ports and teams as a list in the owner's node, and derives an interface from
// each entry. Reading goes through storedVlan, which fills in what an entry leaves out. setVlans
// checks the complete new list before it touches the old one, then removes, updates and appends
// entries. The exported calls convert between these values and VlanRecord.
constexpr uint32_t kVlanGuidGroup = 0xD000; // plus the id
// Keeps the groups of accepted ids within 0xD000 to 0xDFFE, clear of the 0xE000 that teams use.
constexpr uint32_t kHighestId = 4094;
constexpr size_t kMaxVlans = 256;

bool canCarryVlans(const Interface& owner)
{
    return owner.kind == InterfaceKind::Port || owner.kind == InterfaceKind::Team;
}

// The same on every platform, so that a state file can move between them.
uint32_t hashOf(const std::string& text)
{
    // The arithmetic wraps at 32 bits, and the cast below gives a character above 127 the same
    // value whether char is signed or not. Default interface names depend on this result, so
    // changing it would rename VLANs.
    uint32_t hash = 2166136261u;
    for (const char character : text)
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619u;
    return hash;
}

Vlan storedVlan(const Node& vlan)
{
    const auto id = static_cast<uint16_t>(vlan.get("id", 0u));
    // An entry with only the id 7 is named VLAN-7 and tagged; id 0 is untagged by default.
    return {.id = id, .name = vlan.get("name", formatNumbers("VLAN-%u", id)), .tagged = vlan.get("tagged", id != 0)};
}

Vlan storedVlan(const Node& node, const Interface& owner)
{
    Vlan vlan = storedVlan(node);
    // The owner's name enters the default, so that the same id on two owners normally gives two
    // different names.
    vlan.interfaceName =
        node.get("interfaceName", interfaceGuid(kVlanGuidGroup + vlan.id, hashOf(textOf(owner.record.Name))));
    return vlan;
}

Interface vlanInterface(const Node& node, const Interface& owner)
{
    const Vlan vlan = storedVlan(node, owner);
    const std::string description = textOf(owner.record.Description) + formatNumbers(" - VLAN %u", vlan.id);
    Interface made = makeInterface(InterfaceKind::Vlan, node, vlan.interfaceName, node.get("description", description),
                                   owner.record.MacAddr);
    made.record.Status = owner.record.Status;
    made.record.MTU = owner.record.MTU;
    return made;
}

// Searches the teams' lists, because IsSlave is also set on a port that merely has VLANs of its
// own.
bool isTeamMember(const Interface& port)
{
    return std::ranges::any_of(teams(), [&](const Interface& team) {
        return std::ranges::count(settingsOf(team).members, textOf(port.record.Name)) != 0;
    });
}

CNA_STATUS check(const Interface& owner, const std::vector<Vlan>& vlans)
{
    if (!canCarryVlans(owner))
        return owner.kind == InterfaceKind::Foreign ? CNA_STATUS_NON_MORVEK_PORT : CNA_STATUS_INVALID_PORT_TYPE;
    // An empty list passes, so a team member can still be rid of its VLANs.
    if (!vlans.empty() && isTeamMember(owner))
        return CNA_STATUS_CONFIG_CONFLICT;
    const std::vector<Vlan> had = vlansOf(owner);
    // Only ids that the owner does not have yet need the driver. Renaming or removing VLANs works
    // without it.
    const auto added = [&](const Vlan& vlan) { return std::ranges::count(had, vlan.id, &Vlan::id) == 0; };
    if (!teamingDriverPresent() && std::ranges::any_of(vlans, added))
        return CNA_STATUS_DRIVER_NOT_FOUND;
    std::set<uint16_t> ids;
    for (const Vlan& vlan : vlans) {
        if (vlan.id > kHighestId || vlans.size() > kMaxVlans)
            return CNA_STATUS_OUT_OF_RANGE;
        if (!ids.insert(vlan.id).second)
            return CNA_STATUS_NOT_UNIQUE;
    }
    return CNA_STATUS_SUCCESS;
}

VlanRecord recordOf(const Vlan& vlan)
{
    VlanRecord record{.VLAN_ID = vlan.id, .Tagged = vlan.tagged};
    setText(record.InterfaceName, vlan.interfaceName);
    setText(record.VlanName, vlan.name);
    return record;
}

// A VLAN's own interface answers with that one VLAN.
std::vector<VlanRecord> recordsOf(const Interface& asked)
{
    std::vector<VlanRecord> records;
    for (const Vlan& vlan : vlansOf(asked))
        records.push_back(recordOf(vlan));
    if (asked.kind == InterfaceKind::Vlan) {
        // An interface of this kind gets nothing from vlansOf, so this is its only record. Its
        // owner is not at hand to derive the interface name, which is therefore taken from the
        // interface itself.
        records.push_back(recordOf(storedVlan(asked.node)));
        setText(records.back().InterfaceName, textOf(asked.record.Name));
    }
    return records;
}

} // namespace

void sim::addVlanInterfaces(std::vector<Interface>& all)
{
    // Collected apart, since growing `all` inside the loop would invalidate the references into
    // it. Teams must already be in `all` for their VLANs to be found.
    std::vector<Interface> added;
    for (Interface& owner : all) {
        if (!canCarryVlans(owner))
            continue;
        for (const Node& vlan : owner.node["vlans"].items()) {
            added.push_back(vlanInterface(vlan, owner));
            owner.record.IsSlave = true;
        }
    }
    all.insert(all.end(), added.begin(), added.end());
}

std::vector<Vlan> sim::vlansOf(const Interface& owner)
{
    std::vector<Vlan> vlans;
    if (canCarryVlans(owner)) {
        for (const Node& vlan : owner.node["vlans"].items())
            vlans.push_back(storedVlan(vlan, owner));
    }
    return vlans;
}

CNA_STATUS sim::setVlans(const Interface& owner, const std::vector<Vlan>& vlans)
{
    if (const CNA_STATUS status = check(owner, vlans); status != CNA_STATUS_SUCCESS)
        return status;

    const Node list = owner.node["vlans"];
    // Runs backwards so that a removal does not shift the entries still to be visited. An empty
    // list ends the loop at once.
    for (size_t index = list.size(); index-- > 0;) {
        if (std::ranges::count(vlans, storedVlan(list.at(index)).id, &Vlan::id) == 0)
            list.at(index).remove();
    }
    // Read after the removals, so that positions here equal indexes in the list. New entries go to
    // the end and leave these indexes valid: with 10, 20, 30 stored and 30, 40 wanted, 30 is at
    // index 0 and 40 is appended.
    const std::vector<Vlan> kept = vlansOf(owner);
    for (const Vlan& vlan : vlans) {
        const auto place = std::ranges::find(kept, vlan.id, &Vlan::id);
        const Node node = place != kept.end() ? list.at(static_cast<size_t>(place - kept.begin())) : list.append();
        // Only these three keys are written, so a kept entry retains the others.
        node.set<uint32_t>("id", vlan.id);
        node.set("name", vlan.name);
        node.set("tagged", vlan.tagged);
    }
    if (vlans.empty())
        list.remove();
    return CNA_STATUS_SUCCESS;
}

CNA_STATUS cnaGetVLANIDListExistingIFs(const char* name, VlanRecord** list, uint32_t* count, const InterfaceRecord*,
                                       uint32_t)
{
    return Call(__func__).needs(list, count).onInterface(name, [&](const Interface& asked) {
        const std::vector<VlanRecord> records = recordsOf(asked);
        if (records.empty())
            return CNA_STATUS_NOT_FOUND;
        handOut(records, "vlans", list, count);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaSetVLANIDList(const char* name, const VlanRecord* list, uint32_t count, uint32_t* result)
{
    return Call(__func__).with("count", count).needs(list, result).onInterface(name, [&](const Interface& owner) {
        std::vector<Vlan> vlans;
        for (const VlanRecord& record : std::span(list, count))
            vlans.push_back({.id = record.VLAN_ID, .name = textOf(record.VlanName), .tagged = record.Tagged != 0});
        // The caller gets the status twice, in `result` and as the return value.
        return *result = setVlans(owner, vlans);
    });
}
