/*
 * Splits a command line into general options, one command switch and that switch's words, then
 * runs the command. Parsing goes from left to right and sets options as it meets them, but an
 * option whose check writes something has that check held back until the line is parsed. Running a
 * command tests the user's right, then calls its validator and last its handler, and the first
 * failure ends it.
 */
#include "framework/parseArgs.h"

#include "core/scoped.h"
#include "framework/appParamTbl.h"
#include "framework/upcalls.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxPositionalWords = 64;

struct ParsedLine {
    const CommandRow* command = nullptr;
    std::vector<std::string> positional;
    bool faulty = false;
    Status refusal = CLI_ERR_NONE;    // of an option that named a port that could not be read, which ends the line
    std::vector<ParamRow*> unchecked; // set, and checked once the command's right is known
};

ParamRow* findOption(std::string_view word)
{
    const ParamTable options = app_param_table();
    const auto row = std::ranges::find(options, word, &ParamRow::name);
    return row != options.end() ? &*row : nullptr;
}

const CommandRow* findCommand(std::string_view word)
{
    for (const CommandTable table : cmd_table_list)
        if (const auto row = std::ranges::find(table, word, &CommandRow::key); row != table.end())
            return &*row;
    return nullptr;
}

// A switch starts with "-"; "?" alone asks for the help.
bool isSwitch(std::string_view word)
{
    return word.starts_with('-') || word == "?";
}

const std::string& takeWord(Words& words)
{
    // The reference points into the caller's strings and not into the span, so it stays valid
    // after the span has moved on. The span must not be empty, since front() would then be
    // undefined.
    const std::string& word = words.front();
    words = words.subspan(1);
    return word;
}

// Takes the option's value off `rest`, unless the option is a flag.
Status cfi_cmdline_setOption(ParamRow& option, Words& rest)
{
    if (option.kind == ParamValueKind::Flag || option.kind == ParamValueKind::KeptFlag)
        return option.set(option, "on");
    if (rest.empty())
        return CLI_ERR_CLI_INV;
    return paramEntry_setAndCheck(option, takeWord(rest));
}

Status setOptionUnchecked(ParamRow& option, Words& rest)
{
    return !rest.empty() && option.set != nullptr ? option.set(option, takeWord(rest)) : CLI_ERR_CLI_INV;
}

ParsedLine parse(Words rest)
{
    ParsedLine line;
    while (!rest.empty()) {
        const std::string& word = takeWord(rest);
        // Once a command is found, every later word belongs to it, even one that starts with "-".
        // General options therefore have to stand before the command: after it, the same word is
        // just a positional one.
        if (line.command != nullptr || !isSwitch(word)) {
            line.positional.push_back(word);
        } else if (ParamRow* const option = findOption(word)) {
            const bool later = optionCheckWrites(*option);
            const Status status = later ? setOptionUnchecked(*option, rest) : cfi_cmdline_setOption(*option, rest);
            // Only an option that took its value waits for a check. One given twice is queued
            // twice, and both checks see the value set last.
            if (later && status == CLI_ERR_NONE)
                line.unchecked.push_back(option);
            // This failure stops the parse at once and leaves the later words unread. Any other
            // failure only marks the line faulty, so several bad options each get their own
            // message.
            if (status == CLI_ERR_CLI_PORTOPEN) {
                line.refusal = status;
                return line;
            }
            if (status != CLI_ERR_NONE) {
                printError("error searching for param\n");
                line.faulty = true;
            }
        } else if (line.command = findCommand(word); line.command == nullptr) {
            printError("error searching for cmd %s\n", word);
            line.faulty = true;
        }
    }

    // Without a command the limit is 0, so a single stray word makes the line faulty. With one, 64
    // words pass and 65 do not.
    if (line.positional.size() > (line.command != nullptr ? kMaxPositionalWords : 0))
        line.faulty = true;
    return line;
}

Status run(const CommandRow& command, Words words)
{
    // Declared first so that it runs on every return below, including the early refusals.
    const ScopeExit endSlot{cfi_endCommandSlot};
    VLANS_forget_said_unread_list();
    forgetStatusSum();
    // The right comes before the validator, which stores what it accepts: a refused user leaves
    // nothing behind from it.
    if (const Status status = cfi_checkRight(command, words); status != CLI_ERR_NONE)
        return status;
    if (command.params != nullptr) {
        if (command.name != nullptr)
            trace("Entering: %s_params\n", command.name);
        if (const Status status = command.params(words); status != CLI_ERR_NONE)
            return status;
    }
    // Tested after the validator, so wrong words are reported even for a command that has no
    // handler.
    if (command.handler == nullptr)
        return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
    if (command.name != nullptr)
        traceEntry(command.name);
    return command.handler();
}

} // namespace

Status cfi_checkRight(const CommandRow& row, Words words)
{
    return row.changes != nullptr && row.changes(words) ? requireAdministrator() : CLI_ERR_NONE;
}

Status cfi_cmdline(Words words)
{
    const ParsedLine line = parse(words);
    if (line.refusal != CLI_ERR_NONE)
        return line.refusal;
    // Someone who may not run the command is refused before an option's check writes anything.
    if (line.command != nullptr && !line.faulty)
        if (const Status status = cfi_checkRight(*line.command, line.positional); status != CLI_ERR_NONE)
            return status;
    bool faulty = line.faulty;
    // The loop goes on after a failed check, so each bad option is reported and not just the
    // first.
    for (ParamRow* const option : line.unchecked) {
        if (option->check(*option) != CLI_ERR_NONE) {
            printError("error searching for param\n");
            faulty = true;
        }
    }
    if (line.command != nullptr && !faulty)
        return run(*line.command, line.positional);

    printError("Error on cfi_cmdline\n");
    return faulty ? CLI_ERR_CLI_INV : CLI_ERR_NONE;
}
