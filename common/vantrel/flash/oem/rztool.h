// The OEM update mode, which a partner's update framework drives: its switches, and the commands behind them.
#pragma once

#include "framework/parseArgs.h"

// A switch is written "-name" or "/name", and its long form "--name" or "/name", all in any letter case.
struct OemSwitch {
    std::string_view shortName;
    std::string_view longName; // may be empty
    bool withSlash = true;

    bool matches(std::string_view word) const;
};

constexpr OemSwitch kBoardConfigHelpSwitch{"bh", "boardcfg-help"};
constexpr OemSwitch kSupportedSwitch{"s", "supported"};

// Whether the switch is a command that answers with a report.
bool rztool_writesReport(std::string_view word);

// Whether the words hold a command that updates, resets or sets something on the cards.
bool rztool_changesHost(Words words);

// Takes the selection switches, then runs the first command among the words. Nothing of an earlier call carries over.
Status rztool_main(Words words);
