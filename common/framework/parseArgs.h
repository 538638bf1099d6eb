// Turns one command line into one command: general options, then a switch, then the switch's own words.
#pragma once

#include "core/status.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

using Words = std::span<const std::string>;

// A command switch or a menu item.
struct CommandRow {
    std::string_view key;
    const char* name = nullptr;        // the trace shows "<name>_params" for the validator and "<name>" for the handler
    std::string_view description;      // a menu item's label
    Status (*params)(Words) = nullptr; // checks the words and stores what it accepts; null takes any
    Status (*handler)() = nullptr;     // null: not implemented
};

using CommandTable = std::span<const CommandRow>;

// Searched in order; the first row with the key wins.
inline std::vector<CommandTable> cmd_table_list;

// `words` is the command line without the program's name.
Status cfi_cmdline(Words words);
