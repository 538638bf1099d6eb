#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/menus/menus.h"

void cfi_initAllCmdTbl()
{
    cmd_table_list = {
        generalCommands(),  informationCommands(), settingsCommands(),   dcbxCommands(),    flashCommands(),
        miniDumpCommands(), parityCommands(),      diagnosticCommands(), teamingCommands(), teamingDriverCommands(),
        sriovCommands(),    toolModeCommands(),    legacyCommands(),
    };
    for (const CommandTable items : menuCommandTables())
        cmd_table_list.push_back(items);
}
