// Turns one command line into one command: general options, then a switch, then the switch's own words.
#pragma once

#include "core/status.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

using Words = std::span<const std::string>;

// Whether a command with these words, or a menu item (given no words), changes the host.
using ChangeTest = bool (*)(Words);

constexpr bool alwaysChanges(Words)
{
    return true;
}

// A command switch or a menu item.
struct CommandRow {
    std::string_view key;
    const char* name = nullptr;        // the trace shows "<name>_params" for the validator and "<name>" for the handler
    std::string_view description;      // a menu item's label
    Status (*params)(Words) = nullptr; // checks the words and stores what it accepts; null takes any
    Status (*handler)() = nullptr;     // null: not implemented
    ChangeTest changes = nullptr;      // null: open to anyone; otherwise for administrators only when it says so
};

// The row, for administrators only whenever `changes` says that it changes the host.
constexpr CommandRow forAdministrators(CommandRow row, ChangeTest changes = alwaysChanges)
{
    row.changes = changes;
    return row;
}

// Refuses anyone but an administrator a row that these words make change the host, before it asks or writes anything.
Status cfi_checkRight(const CommandRow& row, Words words);

using CommandTable = std::span<const CommandRow>;

// Searched in order; the first row with the key wins.
inline std::vector<CommandTable> cmd_table_list;

// `words` is the command line without the program's name.
Status cfi_cmdline(Words words);
