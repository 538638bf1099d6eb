// What the commands share: the port guard, the port word, and acting on one port or on all.
//
// A command is a row of a table: a validator, which checks the words and leaves what it accepts in the options, and a
// handler, which reads the options and calls the service. Users count ports from 1, the options from 0.
#pragma once

#include "framework/appParamTbl.h"
#include "framework/parseArgs.h"

// 103 without a current port; 104, naming them, where the library has ports but none could be read. A current port
// that could not be read among others that can passes: what needs it refuses it then.
Status portGuard();

// The same, and says so.
Status reportingPortGuard();

// Selects the port that the word names: 113 for a word that is no number, 103 for a number that is no port, 104 with
// a line for one that could not be read.
Status selectPortWord(std::string_view word);

// For the commands that answer 100 whatever is wrong with their words: that, but 104 for a port that could not be read,
// which every command refuses alike.
Status asInvalidWord(Status status);

// The same, or "all", which drops the port that an earlier command selected.
Status selectPortOrAllWord(std::string_view word);

// No word, or one port word.
Status cl2_validate_port_args(Words words);

Status cl2_validate_port_args_when_no_args_needed(Words words);

// A validator behind the port guard.
template <Status (*Validate)(Words), Status (*Guard)() = portGuard>
Status behindPortGuard(Words words)
{
    const Status status = Guard();
    return status != CLI_ERR_NONE ? status : Validate(words);
}

// The validator of most commands.
constexpr auto optionalPort = behindPortGuard<cl2_validate_port_args>;

// The handler of most commands: the first service for the selected port, the second when none is selected.
template <Status (*OnePort)(int), Status (*AllPorts)()>
Status onePortOrAll()
{
    const std::optional<int> port = selectedPort();
    return port ? OnePort(*port) : AllPorts();
}

// The handler of a command that has nothing to do beyond what its validator does.
Status noAction();
