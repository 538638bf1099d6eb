#include "vantrel/commands/returnCodeText.h"

#include "core/text.h"

namespace {

// Commands that share a list of statuses. Each title is printed as it stands; "|" separates titles and names.
struct CommandGroup {
    std::string_view titles;
    std::string_view statuses;
};

constexpr CommandGroup kGeneralCommands[] = {
    {"-allowedvalues:|-beacon:|-beacon_status:|-c:|-ch:|-g:|-i:|-icna:|-intloopback:|-extloopback:|-iset:|-link:|-n:|"
     "-nh :|-pinfo:|-ping:|-rd:|-updimages:|-ver/-v:|-cwd:|-vpd:",
     "CLI_ERR_CLI_PMXFAIL|CLI_ERR_CLI_INV|CLI_ERR_CLI_PORTINV|CLI_ERR_CLI_NO_PORT"},
    {"-idcbx:|-ieeedcbx:|-set_dcbxparam:|-set_dcbxieee:|-sreset:|-statport:|-sunreset:|-tlvdetails:",
     "CLI_ERR_CLI_PMXFAIL|CLI_ERR_CLI_INV|CLI_ERR_CLI_PORTINV|CLI_ERR_CLI_NO_PORT|"
     "CLI_ERR_CLI_STATS_UNAVAILABLE|CLI_ERR_CLI_STATS_UNAVAILABLE_GEN"},
    {"-z:|-zvt:",
     "CLI_ERR_CLI_PMXFAIL|CLI_ERR_CLI_INV|CLI_ERR_CLI_PORTINV|CLI_ERR_CLI_NO_PORT|CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED"},
    {"-h/-?/?:", ""},
    {"-rc:", "CLI_ERR_CLI_INV"},
};

constexpr CommandGroup kTeamingCommands[] = {
    {"-vlanlist:|-vlaninfo:|-vlanadd_preview:|-vlanadd:|-vlandel_preview:|-vlandel:|-teamlist|-teaminfo|"
     "-teamnew_portspreview|-teamnew:|-team_setname:|-team_primarypreview:|-team_unsetprimary:|-team_setprimary:|"
     "-teamdel:|-team_allowCNAsIn8023adTeam:|-update_vtdriver:|-vtsave:",
     "CLI_ERR_CLI_PMXFAIL|CLI_ERR_CLI_INV"},
    {"-vtcfgview:|-vtrestore:", "CLI_ERR_CLI_PMXFAIL|CLI_ERR_CLI_INV|CLI_ERR_CLI_FILE_NOT_FOUND"},
};

void addSection(std::vector<std::string>& lines, std::string_view heading, std::span<const CommandGroup> groups)
{
    lines.emplace_back();
    lines.emplace_back(heading);
    lines.push_back(" " + std::string(heading.size() - 1, '-'));
    lines.emplace_back();
    for (const CommandGroup& group : groups) {
        for (const std::string_view title : splitTokens(group.titles, "|")) {
            lines.push_back("    " + std::string{title});
            for (const std::string_view status : splitTokens(group.statuses, "|"))
                lines.push_back("       " + std::string{status});
            lines.emplace_back();
        }
    }
}

} // namespace

std::vector<std::string> returnCodeLines()
{
    std::vector<std::string> lines;
    addSection(lines, " Return Codes for non-interactive mode commands:", kGeneralCommands);
    addSection(lines, " for VLAN & Teaming:", kTeamingCommands);
    return lines;
}
