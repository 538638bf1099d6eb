// The steps that the dialogues for teams and VLANs share. They prompt while the user may be asked, and otherwise take
// what a command has left in CnaParams.
#pragma once

#include "framework/menuInput.h"
#include "vantrel/adapter/upcalls.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/teaming/teamTable.h"

constexpr std::string_view kNoTeams = "*** No Teams available ***";
constexpr std::string_view kValuesOutOfRange = "One or more values out of range.\n";

// What the driver needs to create or remove an interface.
constexpr std::uint32_t kDriverSeconds = 30;

// 183, with the reason, when teams and VLANs cannot be used on this host.
Status requireTeaming();

// The same, then 103 when no adapter was read, also where the library could not count them: no team member could then
// be told from another. And 104 where a port could not be read.
Status requireTeamingOnKnownAdapters();

// The frame of a menu action: the action when teaming is available, and a pause either way.
Status teamingAction(Status (*action)());

// TEAMS_reinit_teams, with a trace when it fails.
Status rebuildTeams(bool verbose = true);

// What follows a change at the console: the adapters are refreshed and, after a wait, the teams rebuilt.
Status settleAfterChange();

// The same without the refresh.
Status settleWithoutChange();

// The end of the input reads as an empty line.
std::string readAnswer(std::size_t maxLength = kLongAnswer);

// The answer to the prompt, or the parameter's value; nothing when that has none.
std::optional<std::string> askOrTake(std::string_view prompt, CnaParamId parameter,
                                     std::size_t maxLength = kLongAnswer);

// A single "e" leaves a selection.
bool isExitAnswer(std::string_view answer);

std::string joinNumbers(std::span<const std::int32_t> numbers, std::string_view separator = ",");

// From 1.
IntTokenList numbersUpTo(std::size_t last);

// Both print the reason as an error and answer 100. The second adds "Invalid input.".
Status refuse(Format reason);
Status refuseInput(std::string_view reason = {});

// A copy, so it outlives the rebuilds that the displays and editors make.
struct ChosenTeam : TeamRecord {
    std::size_t number = 0; // from 1
};

// True, after saying so, when the table is empty.
bool reportNoTeams();

// Lists the teams and asks for one, or takes TEAM_INST.
std::optional<std::string> askForTeam(bool offersAll);

// The team with the number that the text starts with; every team for "ALL", where that is offered.
std::vector<ChosenTeam> teamsNamedBy(std::string_view answer, bool offersAll = false);

// The team in TEAM_INST, for a command that never prompts.
std::optional<ChosenTeam> teamOfCommand();

struct TeamQuestion {
    bool offersAll = false; // then an empty answer means all teams too
    Status withoutTeams = CLI_ERR_CLI_INV;
    Status withoutValue = kFailed;
    Format refusal = "Invaild Team Index selection.\n";
    TraceLevel refusalLevel = TraceLevel::Error;
};

// Rebuilds the table, asks, and runs the action on each chosen team. Their statuses are added up.
Status withChosenTeams(const TeamQuestion& question, Status (*action)(const ChosenTeam&));
