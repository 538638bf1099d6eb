#include "vantrel/teaming/memberSelection.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/display/hostInformation.h"
#include "vantrel/display/portList.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/prompts.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/linkAggregation.h"
#include "vantrel/teaming/portRules.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t kSelectionCapacity = 256;
constexpr std::int32_t kHighestPrimaryAnswer = 65535;

std::string indicesOf(const std::vector<Port>& ports)
{
    IntTokenList indices;
    for (const Port& port : ports)
        indices.push_back(port.instance + 1);
    return joinNumbers(indices);
}

Status selectPorts(std::string_view answer, PortSelection& selection)
{
    if (isExitAnswer(answer))
        return CLI_ERR_NONE;
    if (answer == kAllWord) {
        // Whether a port that could not be read would have been one of them nobody can tell.
        if (const Status status = reportUnreadPorts(); status != CLI_ERR_NONE)
            return status;
        if (selection.eligible.size() >= kSelectionCapacity) {
            printError("Too many ports. Allowed number: %lld\n", kSelectionCapacity);
            return CLI_ERR_CLI_INV;
        }
        selection.selected = std::vector{selection.eligible};
        return CLI_ERR_NONE;
    }
    if (!nutils_is_decimal_list_string(answer)) {
        refuseInput();
        printError("At least one Morvek Port needs to be selected.\n");
        return CLI_ERR_CLI_INV;
    }

    // A port named twice is a wrong answer (100), one that is not there no port (103), as for any other command.
    const IntTokenList indices = nutils_intlist_parse(answer, ",");
    if (const auto unread =
            std::ranges::find_if(indices, [](std::int32_t index) { return isUnreadInstance(index - 1); });
        unread != indices.end())
        return reportUnreadInstance(*unread - 1);
    if (!nutils_intlist_unique_in_range(indices, 1, activePortCount())) {
        refuseInput(kValuesOutOfRange);
        const bool allThere =
            std::ranges::all_of(indices, [](std::int32_t index) { return findPort(index - 1).has_value(); });
        return allThere ? CLI_ERR_CLI_INV : CLI_ERR_CLI_NO_PORT;
    }
    for (const std::int32_t index : indices)
        selection.selected.push_back(*findPort(index - 1));
    return CLI_ERR_NONE;
}

Status readPortAnswer(const std::vector<Port>& eligible, std::string& answer)
{
    if (!isInteractive()) {
        const std::optional<std::string> given = CnaParams[CNAPARAM_TEAMVLAN_PORTS].text();
        if (!given) {
            printError("Invalid Port selection.\n");
            return pauseAfterOutput(CLI_ERR_CLI_INV);
        }
        answer = *given;
        print("User selected CNA Port Indices: %s\n", answer);
        return CLI_ERR_NONE;
    }

    print("Select one or more CNA Port Indices (%s or ALL) : ", indicesOf(eligible));
    if (const std::optional<std::string> line = menu_readLine(kShortAnswer)) {
        answer = *line;
        return CLI_ERR_NONE;
    }
    refuseInput();
    print("Press a key to continue.\n");
    std::getchar();
    return CLI_ERR_CLI_INV;
}

} // namespace

Status dsp_display_ports_allowed_for_team_type(TeamType type, bool show, std::vector<Port>& eligible)
{
    if (!hasCurrentPort())
        return reportNoPorts();
    rebuildTeams(!library_mode_flag);

    Status sum = CLI_ERR_NONE;
    for (const Port& port : allPorts()) {
        if (suppress_CNA_Port_for_802_3(port, type)) {
            trace("Warning: CNA Port %lld is not allowed for Team Type: %lld\n", port.instance + 1, type);
        } else if (TEAMS_is_port_available_for_a_new_team(port)) {
            if (show)
                sum += dsp_display_active_port_summary(port.instance);
            eligible.push_back(port);
        }
    }
    return eligible.empty() ? CLI_ERR_CLI_NO_PORT : sum;
}

Status TEAMS_getSelectPortInstance(TeamType type, PortSelection& selection)
{
    if (!hasCurrentPort())
        return reportNoPorts(TraceLevel::User);
    if (dsp_display_ports_allowed_for_team_type(type, isInteractive(), selection.eligible) != CLI_ERR_NONE) {
        if (selection.eligible.empty())
            trace("No ports available for selection.\n");
        return CLI_ERR_NONE;
    }

    std::string answer;
    if (const Status status = readPortAnswer(selection.eligible, answer); status != CLI_ERR_NONE)
        return status;
    const Status status = selectPorts(answer, selection);
    return status != CLI_ERR_NONE ? pauseAfterOutput(status) : status;
}

Status TEAMS_select_primary(const std::vector<Port>& ports, std::string& primary)
{
    if (ports.size() == 1) {
        primary = ports.front().interfaceName();
        print("Member selected as Primary: %s\n", ports.front().record.interace_attr.Description);
        return CLI_ERR_NONE;
    }

    print("Out of the selected: %s\n", indicesOf(ports));
    print("Select primary : ");
    const std::string answer = readAnswer();
    if (answer.empty())
        return CLI_ERR_CLI_INV;
    if (!nutils_is_decimal_string(answer))
        return refuse("Entered value must be numeric.\n");
    if (toNumber(answer) > kHighestPrimaryAnswer)
        return refuse("Entered value is out of range.\n");
    const auto port = std::ranges::find(ports, toNumber(answer) - 1, &Port::instance);
    if (port == ports.end())
        return refuse("Entered value is incorrect.\n");
    primary = port->interfaceName();
    return CLI_ERR_NONE;
}

bool isFreeInterface(const InterfaceRecord& record)
{
    return record.IsTeam == 0 && record.IsVLAN == 0 && record.IsSlave == 0;
}

Interfaces freeForeignInterfaces()
{
    Interfaces found;
    for (const InterfaceRecord& record : pglob.pinterfaces)
        if (record.IsMorvek == 0 && isFreeInterface(record))
            found.push_back(record);
    return found;
}

void printMemberCandidate(std::size_t number, const InterfaceRecord& record)
{
    print("%2lld. Description: %s \n", number, record.Description);
    print("    Mac: %s\n", nicadapter_MACADDRToStr(record.MacAddr));
    print("    Link Status: %s\n", interfaceStatusText(record));
    trace("    GUID: %s \n", record.Name);
}

std::optional<std::string> askForAdditionalPorts(std::size_t count, TraceLevel refusalLevel)
{
    print("Select additional Port Indices (%s or ALL) : ", joinNumbers(numbersUpTo(count)));
    if (std::string answer = readAnswer(); !answer.empty())
        return answer;
    printAt(refusalLevel, "Invaild user input\n");
    pauseAfterOutput();
    return std::nullopt;
}

Status fteam_display_all_foreign_ports(Interfaces& chosen)
{
    traceInterfaceTable(pglob.pinterfaces);
    const Interfaces foreign = freeForeignInterfaces();
    if (foreign.empty() || !isInteractive() ||
        nutils_ProceedQuestion_NO_default("Add Non-Morvek Ports as members?") != Answer::Yes)
        return CLI_ERR_NONE;

    print("Non-Morvek Ports available as team members:\n");
    for (std::size_t index = 0; index < foreign.size(); ++index)
        printMemberCandidate(index + 1, foreign[index]);
    const std::optional<std::string> answer = askForAdditionalPorts(foreign.size(), TraceLevel::Error);
    if (!answer)
        return kNothingEntered;

    const IntTokenList numbers = *answer == kAllWord ? numbersUpTo(foreign.size()) : nutils_intlist_parse(*answer);
    for (std::size_t index = 0; index < foreign.size() && chosen.size() < CNA_MAX_TEAM_MEMBERS; ++index) {
        for (const std::int32_t number : numbers) {
            if (number < 1 || std::cmp_greater(number, foreign.size())) {
                print("Invaild Non-Morvek Port number selection %lld.\n", number);
                return CLI_ERR_CLI_INV;
            }
            if (std::cmp_equal(number, index + 1)) {
                chosen.push_back(foreign[index]);
                break;
            }
        }
    }
    return CLI_ERR_NONE;
}
