// Choosing the members of a team: our ports, the primary among them, and other makers' ports.
#pragma once

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/teaming/teamTable.h"

// Rebuilds the table of teams, and collects the ports that may join a new team of the type. With `show` it prints
// their summaries and answers the sum of their statuses. 103 when there is no such port.
Status dsp_display_ports_allowed_for_team_type(TeamType type, bool show, std::vector<Port>& eligible);

struct PortSelection {
    std::vector<Port> eligible;
    std::vector<Port> selected; // in the order typed, eligible or not; empty when the user left the prompt
};

// Without prompts the ports come from the parameter TEAMVLAN_PORTS.
Status TEAMS_getSelectPortInstance(TeamType type, PortSelection& selection);

// `primary` receives the name of the port's interface. A single port is taken without a question.
Status TEAMS_select_primary(const std::vector<Port>& ports, std::string& primary);

// Copies of records of the port model's interface table.
using Interfaces = std::vector<InterfaceRecord>;

// Those that are neither a team nor a VLAN, and are used by none.
bool isFreeInterface(const InterfaceRecord& record);
Interfaces freeForeignInterfaces();

void printMemberCandidate(std::size_t number, const InterfaceRecord& record);

// Asks for some of the numbers 1 to `count`, or "ALL". An empty answer is reported at the level, with a pause.
std::optional<std::string> askForAdditionalPorts(std::size_t count, TraceLevel refusalLevel);

// What the dialogues answer after that empty answer.
constexpr Status kNothingEntered = 44;

// Offers the other makers' ports, of which it takes at most eight.
Status fteam_display_all_foreign_ports(Interfaces& chosen);
