/*
 * Gives fixed answers to the calls about teaming and the VT driver, so that callers can link and
 * run without either. Nothing here keeps state or looks at its input: the functions return an
 * empty table, a constant or CLI_ERR_CLI_FN_NOT_IMPLEMENTED, or do nothing.
 */
#include "vantrel/placeholders.h"

#include "framework/upcalls.h"
#include "vantrel/commands/appCmdTbl.h"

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
    // True means that no team stands in the way of a new frame size, whatever the instance.
    return true;
}

Status vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(bool& saved)
{
    // Set before the error is returned, so that the caller's variable says nothing was saved,
    // whatever it held before.
    saved = false;
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_RESTORE_VT_upon_LLA_change_by_user()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_InstallUpdateVTDriverAllAdaptersInteractive()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_UninstallVTDriverAllAdaptersInteractive()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_IM_InstallUpdateVTDriverAllAdaptersInteractive()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_IM_UninstallVTDriverAllAdaptersInteractive()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_SaveVTConfigurationInteractive()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_RestoreVTConfigurationInteractive()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_SaveVTConfigurationInteractive_V2()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

Status vtdriver_RestoreVTConfigurationInteractive_V2()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}
