#include "vantrel/teaming/vlanChanges.h"

#include "core/modes.h"
#include "core/ossimpl.h"
#include "framework/menuInput.h"
#include "os/time.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/vlanPickList.h"
#include "vantrel/teaming/vlanTable.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxVlansPerInterface = 256;
constexpr std::size_t kMaxRemovedTextLength = 1023;
constexpr std::chrono::milliseconds kRemovalWait{30};

using Targets = std::vector<VlanTarget>;

constexpr Format kVlanListHeading = "VLAN List:\n";

// What a command chose, shown as a user's answer shows on the console.
constexpr Format kIndicesEcho = "Selected ListIndices: %s\n";
constexpr Format kIdsEcho = "Selected VLAN ID: %s\n";

// The driver names the interface itself.
VlanRecord newVlanRecord(std::int32_t id, bool tagged)
{
    VlanRecord record{.VLAN_ID = static_cast<std::uint16_t>(id), .Tagged = tagged};
    copyText(record.InterfaceName, "IGNORE");
    return record;
}

std::string VLANS_make_vlan_name(std::int32_t id)
{
    return formatText("%s-%lld", "VLAN", id);
}

std::optional<std::vector<VlanRecord>> currentVlans(const std::string& interfaceName)
{
    LibraryList<VlanRecord> list;
    if (readVlans(interfaceName, list) == CLI_ERR_NONE)
        return std::vector<VlanRecord>{list.begin(), list.end()};
    VLANS_report_unread_list();
    return std::nullopt;
}

} // namespace

Status VLANS_add_vlans_to_interface(const std::string& interfaceName, std::span<const VlanRecord> added)
{
    std::optional<std::vector<VlanRecord>> vlans = currentVlans(interfaceName);
    if (!vlans)
        return CLI_ERR_CLI_PMXFAIL;
    if (vlans->size() + added.size() > kMaxVlansPerInterface) {
        printError("Unable to set VLAN ID for number exceeding %lld.\n", kMaxVlansPerInterface);
        return CLI_ERR_CLI_PMXFAIL;
    }
    for (std::size_t index = 0; index < added.size(); ++index) {
        trace("========= id_idx = %d setCnt = %d\n", index, vlans->size());
        trace("         VLAN_ID = %d\n", added[index].VLAN_ID);
        vlans->push_back(added[index]);
        copyText(vlans->back().InterfaceName, "IGNORE");
    }
    return cnainterface_setVLANIDList(interfaceName, *vlans);
}

VlanRecord VLANS_new_vlan(std::int32_t id)
{
    VlanRecord vlan = newVlanRecord(id, id != 0);
    copyText(vlan.VlanName, VLANS_make_vlan_name(id));
    return vlan;
}

Status VLANS_add_vlan_ids_to_interface(const std::string& interfaceName, const IntTokenList& ids)
{
    std::vector<VlanRecord> added;
    for (const std::int32_t id : ids)
        added.push_back(VLANS_new_vlan(id));
    return VLANS_add_vlans_to_interface(interfaceName, added);
}

namespace {

// The ids to remove: nothing stands for all.
using IdChoice = std::optional<IntTokenList>;

Status VLANS_remove_vlan_ids_from_interface(const std::string& interfaceName, const IdChoice& ids,
                                            IntTokenList& removed)
{
    const auto vlans = mayCarryVlans(interfaceName) ? currentVlans(interfaceName) : std::vector<VlanRecord>{};
    if (!vlans)
        return CLI_ERR_CLI_PMXFAIL;
    if (vlans->empty()) {
        trace("Attempt to remove VLAN ID(s) from an interface that does not have any VLAN IDs.\n");
        return kNoSuchVlan;
    }

    std::vector<VlanRecord> kept;
    for (const VlanRecord& vlan : *vlans) {
        if (!ids || std::ranges::count(*ids, vlan.VLAN_ID) != 0)
            removed.push_back(vlan.VLAN_ID);
        else
            kept.push_back(vlan);
    }
    if (removed.empty()) {
        for (const std::int32_t id : *ids)
            trace("Interface does not contain specified VLAN ID %lld.\n", id);
        return kNoSuchVlan;
    }
    if (ids && removed.size() < ids->size())
        printWarning("Not all VLAN IDs specified by the user are found.\n");

    // The library wants a record to point at even when the list is empty.
    const std::size_t count = kept.size();
    kept.push_back(newVlanRecord(0, true));
    return cnainterface_setVLANIDList(interfaceName, std::span{kept}.first(count));
}

// A command's value is echoed, as a user's answer shows on the console.
std::optional<std::string> askOrEcho(std::string_view prompt, CnaParamId parameter, Format echo)
{
    // One character more than a list may have, so that a longer one is refused and not cut inside a number.
    std::optional<std::string> answer = askOrTake(prompt, parameter, kLongAnswer + 1);
    if (!answer)
        printError("Invalid ListIndices.\n");
    else if (!isInteractive())
        print(echo, *answer);
    return answer;
}

std::optional<std::string> askForIds(Format prompt)
{
    return askOrEcho(formatText(prompt, kHighestVlanId), CNAPARAM_VLAN_NUM, kIdsEcho);
}

std::optional<std::int32_t> firstRepeated(const IntTokenList& ids)
{
    for (auto id = ids.begin(); id != ids.end(); ++id)
        if (std::find(ids.begin(), id, *id) != id)
            return *id;
    return std::nullopt;
}

// Nothing, after a message, unless the answer names distinct VLAN ids.
std::optional<IntTokenList> parseIds(std::string_view answer, bool explainRange)
{
    if (!consistsOf(answer, "0123456789 ,;\t\n")) {
        printError("Invalid input. Only \",\" or \";\" or space can be used to separate IDs. Please reenter values.\n");
        return std::nullopt;
    }
    IntTokenList ids = nutils_intlist_parse(answer);
    if (nutils_intlist_is_valid_vlan_ids(ids))
        return ids;
    print("Invalid input.\n");
    const bool inRange = std::ranges::all_of(ids, [](std::int32_t id) { return id >= 0 && id <= kHighestVlanId; });
    if (const std::optional<std::int32_t> repeated = firstRepeated(ids); inRange && repeated)
        print("VLAN Id %d is given more than once.\n", *repeated);
    else if (explainRange && !ids.empty())
        print("VLAN Id must be in the (%d..%d) range.\n", 0, kHighestVlanId);
    return std::nullopt;
}

Status addToTargets(const Targets& targets)
{
    const std::optional<std::string> answer = askForIds("Enter one or more VLAN ID(s) (0..%d) : ");
    if (!answer)
        return CLI_ERR_CLI_INV;
    if (answer->empty())
        return refuseInput();
    const std::optional<IntTokenList> ids = parseIds(*answer, true);
    if (!ids)
        return CLI_ERR_CLI_INV;

    for (const VlanTarget& target : targets) {
        print("About to set VLAN ID(s) for ListIndex: %lld\n", target.listIndex);
        const Status status = VLANS_add_vlan_ids_to_interface(target.name, *ids);
        OSSSleep(kDriverSeconds);
        if (status != CLI_ERR_NONE) {
            printError("Error while setting VLAN ID.\n");
            return CLI_ERR_CLI_PMXFAIL;
        }
        print("Successfully set VLAN ID(s).\n");
        teaming_markStale();
    }
    return settleAfterChange();
}

// Cut between two ids, never inside one.
std::string removedText(const IntTokenList& removed)
{
    const std::string text = joinNumbers(removed);
    return text.size() > kMaxRemovedTextLength ? text.substr(0, text.rfind(',', kMaxRemovedTextLength)) : text;
}

Status removeFromTarget(const VlanTarget& target, const IdChoice& ids)
{
    const std::string description = TEAMS_get_interface_description(target.name);
    print("About to remove VLAN ID(s) from ListIndex: %lld. (%s) Please wait ...\n", target.listIndex, description);
    IntTokenList removed;
    const Status status = VLANS_remove_vlan_ids_from_interface(target.name, ids, removed);
    os::sleep(kRemovalWait);
    if (status == kNoSuchVlan)
        return ids ? kNoSuchVlan : CLI_ERR_NONE;

    const std::string text = removedText(removed);
    if (status != CLI_ERR_NONE) {
        printError("Error while removing VLAN ID(s) %s.\n", text);
        return CLI_ERR_CLI_PMXFAIL;
    }
    if (!ids)
        print("Successfully removed VLAN ID(s) %s, Team: %lld Team Description: %s.\n", text, target.team, description);
    else if (const std::optional<Port> port = findPort(target.port.value_or(-1)))
        print("Successfully removed VLAN ID %s, CNA: %lld CNA Port: %lld\n", text, port->row.cna_number + 1,
              port->row.port_index + 1);
    else
        print("Successfully removed VLAN ID %s, Team: %lld Team Description: %s\n", text, target.team, description);
    teaming_markStale();
    return CLI_ERR_NONE;
}

Status removeFromTargets(const Targets& targets)
{
    const std::optional<std::string> answer = askForIds("Enter one or more VLAN ID(s) or ALL (0..%d) : ");
    if (!answer)
        return CLI_ERR_CLI_INV;
    IdChoice ids;
    if (*answer != kAllWord) {
        ids = answer->empty() ? IntTokenList{} : parseIds(*answer, false);
        if (!ids)
            return CLI_ERR_CLI_INV;
    }
    return VLANS_removeVlans(targets, ids);
}

Status reportNothingToAddTo()
{
    print("No physical ports not Teams are available to assign VLAN IDs.\n");
    print("NOTE: if ports are assigned to a team they are currently not available to assign a VLAN ID.\n");
    return isInteractive() ? settleWithoutChange() : CLI_ERR_CLI_INV;
}

Status reportNothingToRemove()
{
    print("Nothing to display.\n");
    return settleWithoutChange();
}

struct VlanChange {
    VlanTargets listed;
    bool offersAll;
    Status (*withoutTargets)();
    Status (*apply)(const Targets&);
};

constexpr VlanChange kAddition{VlanTargets::All, false, reportNothingToAddTo, addToTargets};
constexpr VlanChange kRemoval{VlanTargets::WithVlans, true, reportNothingToRemove, removeFromTargets};

std::optional<std::string> askForIndices(std::size_t count, bool offersAll)
{
    const Format prompt = count == 1 ? Format{"Select ListIndex from the list (%s%s): "}
                                     : Format{"Select one or more ListIndices from the list (%s%s): "};
    return askOrEcho(formatText(prompt, joinNumbers(numbersUpTo(count)), offersAll ? " or ALL" : ""),
                     CNAPARAM_TEAMVLAN_PORTS, kIndicesEcho);
}

Status applyToPicked(const VlanChange& change, const std::vector<VlanPickEntry>& entries, std::string_view answer)
{
    const bool all = change.offersAll && answer == kAllWord;
    if (!all && !nutils_is_decimal_list_string(answer))
        return refuseInput();
    const IntTokenList indices = all ? numbersUpTo(entries.size()) : nutils_intlist_parse(answer);
    if (indices.empty()) {
        printError("Unexpected tokesn = NULL.\n");
        return CLI_ERR_CLI_INV;
    }
    if (indices.size() > entries.size())
        return refuseInput(formatText("Too many tokens. Max=%lld\n", entries.size()));
    if (!nutils_intlist_unique_in_range(indices, 1, static_cast<std::int32_t>(entries.size())))
        return refuseInput(kValuesOutOfRange);

    Targets targets;
    for (const std::int32_t index : indices)
        targets.push_back({entries[index - 1], index});
    return change.apply(targets);
}

// Rebuilds the table of teams, and prints the list as it reads it.
Status readTargets(VlanTargets listed, std::vector<VlanPickEntry>& entries)
{
    const Status status = rebuildTeams();
    return status != CLI_ERR_NONE ? status : VLANS_build_vlan_pick_list(listed, entries);
}

Status changeVlans(const VlanChange& change)
{
    std::vector<VlanPickEntry> entries;
    if (const Status status = readTargets(change.listed, entries); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    if (entries.empty())
        return pauseAfterOutput(change.withoutTargets());

    const std::optional<std::string> answer = askForIndices(entries.size(), change.offersAll);
    if (answer && isExitAnswer(*answer))
        return CLI_ERR_NONE;
    return pauseAfterOutput(answer ? applyToPicked(change, entries, *answer) : CLI_ERR_CLI_INV);
}

} // namespace

Status VLANS_pick_every_vlan_carrier(std::vector<VlanTarget>& targets)
{
    print(kVlanListHeading);
    std::vector<VlanPickEntry> entries;
    if (const Status status = readTargets(VlanTargets::WithVlans, entries); status != CLI_ERR_NONE)
        return status;
    if (entries.empty())
        return reportNothingToRemove();
    print(kIndicesEcho, kAllWord);
    print(kIdsEcho, kAllWord);
    for (std::size_t index = 0; index < entries.size(); ++index)
        targets.push_back({entries[index], static_cast<std::int32_t>(index + 1)});
    return CLI_ERR_NONE;
}

Status VLANS_removeVlans(std::span<const VlanTarget> targets, const std::optional<IntTokenList>& ids)
{
    Status status = CLI_ERR_NONE;
    for (const VlanTarget& target : targets) {
        status = removeFromTarget(target, ids);
        if (status != CLI_ERR_NONE && status != kNoSuchVlan)
            return status;
    }
    if (status == CLI_ERR_NONE)
        return settleAfterChange();
    printWarning("Attempt to remove one or more non-existent VLan ID(s).\n");
    return status;
}

Status VLANS_AddVLANToPortOrTeam()
{
    print(kVlanListHeading);
    const Status status = requireTeaming();
    return status != CLI_ERR_NONE ? pauseAfterOutput(status) : changeVlans(kAddition);
}

Status VLANS_RemoveVLANFromPortOrTeam()
{
    print(kVlanListHeading);
    return changeVlans(kRemoval);
}

Status VLANS_RemoveVLANs()
{
    const Status status = requireTeaming();
    return status != CLI_ERR_NONE ? status : VLANS_RemoveVLANFromPortOrTeam();
}
