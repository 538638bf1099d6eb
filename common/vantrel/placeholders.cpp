#include "vantrel/placeholders.h"

#include "framework/upcalls.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/display/hostInformation.h"

// Diagnostics

CommandTable diagnosticCommands()
{
    return {};
}

// Saved state and intermediate drivers

CommandTable teamingDriverCommands()
{
    return {};
}

bool vtdriver_is_readable_package(const std::string&)
{
    return false;
}

void vtdriver_update_mvnic_if_newer() {}

void vtcfg_free_vtinfo_storage() {}

bool teamsAllowFrameSizeChange(int)
{
    return true;
}

Status vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(bool& saved)
{
    saved = false;
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_RESTORE_VT_upon_LLA_change_by_user()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

// SR-IOV and NPAR

CommandTable sriovCommands()
{
    return {};
}

void nicsriov_BuildAdapterNPARInformation() {}

// Menus and older commands

CommandTable legacyCommands()
{
    return {};
}

std::vector<CommandTable> menuCommandTables()
{
    static constexpr CommandRow kHostLevel[] = {{.key = "-g", .handler = MAIN_DisplayGeneralSystemInformation}};
    return {kHostLevel};
}

Status dsp_display_VLAN_Teaming_info()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}
