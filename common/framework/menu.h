// Numbered console menus. A submenu is an item whose action opens another menu, so the loops nest.
#pragma once

#include "framework/parseArgs.h"

struct MenuRecord {
    std::string_view name; // for the trace
    std::string_view title;
    Status (*precondition)() = nullptr; // says itself why the menu cannot open
    CommandTable items;                 // numbered from 1; a key in capitals selects its item too
};

// Shows the menu, with the header below its title, and runs what the user chooses until an item calls menu_exit or the
// input ends. A precondition that fails is a failure, and so is a header that could not show all that it should: the
// menu then answers the header's first failure when it is left.
Status menu_run(const MenuRecord& menu, Status (*header)());

// Ends the loop of the menu whose item is running.
Status menu_exit();
