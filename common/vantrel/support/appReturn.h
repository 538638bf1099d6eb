// Status codes as the user sees them: their texts, their listing, and the mapping of the adapter library's statuses.
#pragma once

#include "core/appTrace.h"
#include "vantrel/support/statusTables.h"

#include <span>
#include <string>

// The text of a row, without a line feed; empty for an index outside the table.
std::string cliret_getDescriptionByIndex(StatusTable table, std::size_t index);

// The text of a command or adapter-library status; "Unknown" for any other.
std::string cliret_getDescription(Status status);

// The text of any status that an export can answer. All ones (-1) has the empty text. The sum of the latest loop
// over ports or cards is described as such, and never by the text of the status that has the same number.
std::string describeStatus(Status status);

// A loop that adds up the failures of its ports or cards ("ports", "cards") leaves them here; a sum of fewer than
// two failures is no sum.
void noteStatusSum(std::span<const Status> failures, std::string_view unit);

// The sum of the parts, noted as such where two or more of them failed.
Status sumOfStatuses(std::span<const Status> parts, std::string_view unit);

// A command begins: no status is a sum yet.
void forgetStatusSum();

Status cliret_listAllErrorReturns_Implementation(StatusTable table, bool withoutHeader);

// Lists every status that the program and the exports can end with, under one header.
Status listAllStatuses();

// Keeps the adapter library's statuses that callers tell apart; every other failure becomes CLI_ERR_CLI_PMXFAIL.
Status cliret_PMXErr2CLIErr(Status libraryStatus);

// Where the messages of a flash update go: to the user, or to the trace in the quiet tool modes.
TraceLevel flashMessageLevel();

// Tells the user why a flash update failed, where the status says so, and answers the mapped status.
Status cliret_getNICFlashUpdateStatusDescription(Status libraryStatus);
