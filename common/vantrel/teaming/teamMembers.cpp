/*
 * Lets the user add interfaces to a team or take members out of it. Both dialogues print a
 * numbered list, turn the answer into records or names, test the whole selection against the
 * team's rules, and only then change members one at a time through the library. Each attempted
 * change marks the cached teaming data stale. The numbering is a contract between the listing and
 * the parsing functions: when adding, a number is a place in the candidate list; when removing, it
 * is a position in team.members. Neither dialogue goes on when the team's configuration could not
 * be read.
 */
#include "vantrel/teaming/teamMembers.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/linkAggregation.h"
#include "vantrel/teaming/memberSelection.h"
#include "vantrel/teaming/portRules.h"
#include "vantrel/teaming/teamDisplay.h"

#include <algorithm>
#include <utility>

namespace {

Interfaces listOwnCandidates(const TeamRecord& team)
{
    // Ports of a CNA are kept out of an 802.3ad team unless the host allows that combination.
    const bool cnaPortsBarred = is802_3ad(team.type) && !allow802_3adTeamOverCNA();
    Interfaces candidates;
    for (const InterfaceRecord& record : pglob.pinterfaces) {
        if (record.IsMorvek == 0 || !isFreeInterface(record) || (record.IsCNA != 0 && cnaPortsBarred))
            continue;
        // An interface without a port index is put to the test as -1.
        if (!TEAMS_isVTSupportedAdapter(TEAMS_get_port_idx_of_member(textOf(record.Name)).value_or(-1)))
            continue;
        // The heading waits for the first port that passes the filters, so an empty list shows
        // only the line saying that none are available.
        if (candidates.empty()) {
            print("Morvek Ports:\n");
            print("-------------\n");
        }
        // Added before printing, so the size is already the number to show: the first port gets 1.
        candidates.push_back(record);
        printMemberCandidate(candidates.size(), record);
    }
    if (candidates.empty())
        print("Morvek Ports are not available.\n");
    return candidates;
}

// Our ports, then the other makers' when the user wants them. They are numbered from 1 in this order.
Interfaces listCandidates(const TeamRecord& team)
{
    const Interfaces foreign = freeForeignInterfaces();
    // Asked before any port is listed, and only when there is a foreign port to offer and a user
    // to answer.
    const bool withForeign = !foreign.empty() && isInteractive() &&
                             nutils_ProceedQuestion_NO_default("Consider Non-Morvek Ports as members?") == Answer::Yes;
    Interfaces candidates = listOwnCandidates(team);
    if (withForeign) {
        print("Non-Morvek Ports:\n");
        print("-----------------\n");
        for (const InterfaceRecord& record : foreign) {
            // The numbers run on from our own ports: after three of ours the first foreign port is
            // 4.
            candidates.push_back(record);
            printMemberCandidate(candidates.size(), record);
        }
    }
    return candidates;
}

// "ALL" goes by the order of the interface table, and numbers by that of the list.
Interfaces takeCandidates(const Interfaces& candidates, std::string_view answer)
{
    Interfaces taken;
    if (answer == kAllWord) {
        for (const InterfaceRecord& record : pglob.pinterfaces)
            if (nicadapter_findInterfaceByName(textOf(record.Name), candidates) != nullptr)
                taken.push_back(record);
    } else {
        const IntTokenList numbers = nutils_intlist_parse(answer);
        // Going through the valid numbers instead of the answer drops repeats and strays and gives
        // list order. With four candidates, the numbers 3, 1, 3, 9 take candidates 1 and 3.
        for (const std::int32_t number : numbersUpTo(candidates.size()))
            if (std::ranges::count(numbers, number) != 0)
                taken.push_back(candidates[number - 1]);
    }
    // Surplus choices are cut off without a message. This only bounds the selection; mayJoin adds
    // the members that the team already has.
    taken.resize(std::min<std::size_t>(taken.size(), CNA_MAX_TEAM_MEMBERS));
    return taken;
}

bool mayJoin(const Interfaces& joining, const TeamRecord& team)
{
    // Existing and joining members count together. The message goes to the trace, so the console
    // shows no reason for this refusal.
    if (team.members.size() + joining.size() > CNA_MAX_TEAM_MEMBERS) {
        trace("Max. number of team numbers must not exceed %lld\n", CNA_MAX_TEAM_MEMBERS);
        return false;
    }
    // Only interfaces that are known ports take part in the partition checks; foreign ones are
    // passed over but did count towards the limit above.
    std::vector<Port> ports;
    for (const InterfaceRecord& record : joining)
        if (const std::optional<Port> port = portOfInterface(textOf(record.Name)))
            ports.push_back(*port);
    return TEAMS_check_partitions_of_selected_ports(ports) && TEAMS_check_partitions_against_team(ports, team);
}

Status addMembers(const Interfaces& joining, const TeamRecord& team)
{
    print("About to add member(s)..\n");
    for (const InterfaceRecord& record : joining) {
        trace("Adding (%s) %s\n", team.info.name, record.Name);
        trace("Adding (%s) %s\n", team.info.description, record.Description);
        print("Adding %s\n", record.Description);
        // Members are added singly. The first failure ends the loop, and those added before it
        // stay in the team.
        const Status status = cnainterface_addTeamMember(team.info.name, std::string{textOf(record.Name)});
        teaming_markStale();
        if (status != CLI_ERR_NONE) {
            print("Failed to add members to Team: %s\n", team.info.description);
            return status;
        }
    }
    print("Successfully added member(s) to Team: %s\n", team.info.description);
    return CLI_ERR_NONE;
}

Status TEAMS_AddMemberToTeam_IMPLEMENTATION(const ChosenTeam& team)
{
    // Without its members the team's limit and partitions cannot be checked.
    if (team.configRead != CLI_ERR_NONE)
        return reportUnreadTeamConfig(team.configRead);
    const Interfaces candidates = listCandidates(team);
    Interfaces joining;
    if (isInteractive()) {
        const std::optional<std::string> answer = askForAdditionalPorts(candidates.size(), TraceLevel::User);
        if (!answer)
            return kNothingEntered;
        joining = takeCandidates(candidates, *answer);
    }
    // The whole selection is tested before the first member is added, so a refusal here changes
    // nothing.
    if (!mayJoin(joining, team))
        return CLI_ERR_CLI_INV;
    if (joining.empty()) {
        print("No members to be added.\n");
        return CLI_ERR_NONE;
    }
    return addMembers(joining, team);
}

using Names = std::vector<std::string>;

// In the order of the interface table, each with its position in the team. Answers the number of lines.
std::size_t listMembers(const TeamRecord& team)
{
    printTeamMembers(team);
    print("\n");
    print("Team Members:\n");
    std::size_t listed = 0;
    for (const InterfaceRecord& record : pglob.pinterfaces) {
        // The number shown is the position in team.members, not the number of the line. If the
        // team holds B, A and the interface table has A, B, the lines read 2 for A and 1 for B. A
        // member without an interface record gets no line.
        const auto member = std::ranges::find(team.members, textOf(record.Name));
        if (member != team.members.end()) {
            printMemberCandidate(static_cast<std::size_t>(member - team.members.begin()) + 1, record);
            ++listed;
        }
    }
    return listed;
}

// A number that is repeated, or is no position in the team, is skipped.
Names membersNamedBy(std::string_view answer, const TeamRecord& team)
{
    Names named;
    // The range is tested before the element is read. The names keep the order of the answer: in a
    // team of three, the numbers 3, 1, 3, 7 give the third member and then the first.
    for (const std::int32_t position : nutils_intlist_parse(answer))
        if (position >= 1 && std::cmp_less_equal(position, team.members.size()) &&
            std::ranges::count(named, team.members[position - 1]) == 0)
            named.push_back(team.members[position - 1]);
    return named;
}

// Looks at what would stay, not at what goes. One remaining port of the required family is enough.
// Foreign members and members without an interface record do not count, and ownPortStays only
// decides which refusal is printed.
bool mayLeave(const Names& leaving, const TeamRecord& team)
{
    bool ownPortStays = false;
    for (const std::string& member : team.members) {
        const InterfaceRecord* const record = nicadapter_findInterfaceByName(member, pglob.pinterfaces);
        if (record == nullptr || record->IsMorvek == 0 || std::ranges::count(leaving, member) != 0)
            continue;
        ownPortStays = true;
        if (const std::optional<Port> port = portOfInterface(member); port && TEAMS_is_required_family_port(*port))
            return true;
    }
    if (ownPortStays)
        print("Cannot delete. At least one of the team members must belong to a MV47xx or MV48xx family adapter.\n");
    else
        print("At least one Morvek port must be left as a team member.\n");
    return false;
}

// 100 when the host has none of them.
Status removeMembers(const Names& leaving, const TeamRecord& team)
{
    // This value survives only if no name matches an interface record. After a match the status is
    // that of the last removal.
    Status status = CLI_ERR_CLI_INV;
    for (const InterfaceRecord& record : pglob.pinterfaces) {
        for (const std::string& member : leaving) {
            trace("->     Compering: %s\n", record.Description);
            trace("  with Compering: %s\n", TEAMS_get_interface_description(member));
            if (textOf(record.Name) != member)
                continue;
            print("About to delete member: %s\n", record.Description);
            // Removal follows the interface table, not the answer. The first failure returns at
            // once, and members removed before it stay removed.
            status = cnainterface_removeTeamMember(team.info.name, member);
            teaming_markStale();
            if (status != CLI_ERR_NONE)
                return status;
        }
    }
    return status;
}

Status TEAMS_DeleteMemberFromTeam_IMPLEMENTATION(const ChosenTeam& team)
{
    if (team.configRead != CLI_ERR_NONE)
        return reportUnreadTeamConfig(team.configRead);
    if (team.members.empty())
        return CLI_ERR_CLI_INV;
    const std::size_t listed = listMembers(team);
    if (!isInteractive())
        return CLI_ERR_NONE;

    print("Select Port Indices to be removed from the team (%s) : ", joinNumbers(numbersUpTo(listed)));
    const std::string answer = readAnswer();
    const Names leaving = membersNamedBy(answer, team);
    // An answer without a valid position, such as 9 in a team of three, passes this test with an
    // empty selection. removeMembers then matches nothing and answers CLI_ERR_CLI_INV, so the
    // failure line below is printed.
    if (answer.empty() || (!leaving.empty() && !mayLeave(leaving, team)))
        return CLI_ERR_CLI_INV;

    const Status status = removeMembers(leaving, team);
    if (status != CLI_ERR_NONE)
        print("Failed to delete members from Team: %s\n", team.info.description);
    else
        print("Successfully deleted members from Team: %s\n", team.info.description);
    return status;
}

} // namespace

Status TEAMS_AddMemberToTeam()
{
    return teamingAction([] { return withChosenTeams({}, TEAMS_AddMemberToTeam_IMPLEMENTATION); });
}

Status TEAMS_DeleteMembersFromTeam()
{
    // Static, so that the lambda can use it without a capture.
    static constexpr TeamQuestion kQuestion{.refusal = "Invalid Team Index selection.\n",
                                            .refusalLevel = TraceLevel::User};
    return teamingAction([] { return withChosenTeams(kQuestion, TEAMS_DeleteMemberFromTeam_IMPLEMENTATION); });
}
