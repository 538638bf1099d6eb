#include "vantrel/placeholders.h"

#include "framework/upcalls.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/display/hostInformation.h"

// Flash update

CommandTable flashCommands()
{
    return {};
}

std::optional<std::string> image_GetImageVersions(const std::string&)
{
    return std::nullopt;
}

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

// Update tool modes

CommandTable toolModeCommands()
{
    return {};
}

void xmltool_load_config_file() {}

std::span<char> xmltool_package_version()
{
    static char version[32];
    return version;
}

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
