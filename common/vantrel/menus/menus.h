// The tree of menus.
#pragma once

#include "framework/menu.h"

#include <vector>

extern const MenuRecord kMainMenu;

// No item leads to these four.
extern const MenuRecord kWakeOnLanMenu;
extern const MenuRecord kCnaParametersMenu;
extern const MenuRecord kCnaDiagnosticMenu;
extern const MenuRecord kImportMenu;

// Runs the menu under the header of the current port.
Status openMenu(const MenuRecord& menu);

// The menus in which the command line also looks for its switch.
std::vector<CommandTable> menuCommandTables();
