// The command-line table. Each family of commands has its rows, validators and handlers in a file of its name.
#pragma once

#include "framework/parseArgs.h"

CommandTable generalCommands();
CommandTable informationCommands();
CommandTable settingsCommands();
CommandTable dcbxCommands();
CommandTable flashCommands();
CommandTable miniDumpCommands();
CommandTable parityCommands();
CommandTable diagnosticCommands();
CommandTable teamingCommands();
CommandTable teamingDriverCommands();
CommandTable sriovCommands();
CommandTable toolModeCommands();
CommandTable legacyCommands();

// Hands the tables to the parser: the commands first, then the menus whose keys work as switches too.
void cfi_initAllCmdTbl();
