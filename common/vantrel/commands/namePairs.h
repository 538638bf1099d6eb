// The words of the commands that take "[target] name value ...".
#pragma once

#include "framework/paramEntry.h"
#include "framework/parseArgs.h"

struct PairSyntax {
    // Gets the first word of an odd number of them. Its refusal is the result.
    Status (*selectTarget)(std::string_view word);

    // Stores one pair, and tells the user when it refuses it.
    Status (*takePair)(std::string_view name, std::string_view value);

    // Whether to warn of a number that leads an even number of words: a value is probably missing.
    bool warnOfLeadingNumber = true;
};

// 100 for fewer than two words, and when any pair is refused; the status of the failed read where the port could not
// tell whether it takes a pair. Every pair is looked at, even after a refusal.
Status validateNamePairs(Words words, const PairSyntax& syntax);

// Looks the name up, then sets and checks the row.
LibraryStatus setParamByName(ParamTable table, std::string_view name, std::string_view value);

// Warns with "Parameter <name> is invalid." unless the status is 0, and hands the status on.
Status warnOfInvalidParameter(Status status, std::string_view name);
