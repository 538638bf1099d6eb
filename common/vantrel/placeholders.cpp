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

// SR-IOV and NPAR

CommandTable sriovCommands()
{
    return {};
}

void nicsriov_BuildAdapterNPARInformation() {}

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
