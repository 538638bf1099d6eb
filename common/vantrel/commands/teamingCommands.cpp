// The commands for teams and VLANs. Their validators leave the words in CnaParams, where the dialogues find them.
#include "vantrel/commands/appCmdTbl.h"

#include "framework/menuInput.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/namePairs.h"
#include "vantrel/display/combined.h"
#include "vantrel/settings/portSupport.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/linkAggregation.h"
#include "vantrel/teaming/teamCreation.h"
#include "vantrel/teaming/teamDeletion.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/teamParameters.h"
#include "vantrel/teaming/teamPrimary.h"
#include "vantrel/teaming/teamTypes.h"
#include "vantrel/teaming/vlanChanges.h"
#include "vantrel/teaming/vlanInformation.h"
#include "vantrel/teaming/vlanPickList.h"

namespace {

bool allowCnaPortsWord = false;

Status takeWord(ParamRow& row, std::string_view word)
{
    return paramEntry_setAndCheck(row, word) == CLI_ERR_NONE ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

// Exactly one word for each of the parameters.
template <CnaParamId... Ids>
Status wordsFor(Words words)
{
    auto word = words.begin();
    const bool taken = words.size() == sizeof...(Ids) && ((takeWord(CnaParams[Ids], *word++) == CLI_ERR_NONE) && ...);
    return taken ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

constexpr auto noWords = cl2_validate_port_args_when_no_args_needed;
constexpr auto teamWord = wordsFor<CNAPARAM_TEAM_INST>;
constexpr auto teamAndMemberWords = wordsFor<CNAPARAM_TEAM_INST, CNAPARAM_TEAM_MEMBER_DESC>;

// The list entries, then the VLAN ids; a refused word is named.
Status targetAndVlanWords(Words words)
{
    if (words.size() != 2)
        return CLI_ERR_CLI_INV;
    if (takeWord(CnaParams[CNAPARAM_TEAMVLAN_PORTS], words[0]) != CLI_ERR_NONE) {
        printWarning("Invalid list indices: %s. Expecting numbers separated by commas, or ALL.\n", words[0]);
        return CLI_ERR_CLI_INV;
    }
    if (takeWord(CnaParams[CNAPARAM_VLAN_NUM], words[1]) != CLI_ERR_NONE) {
        printWarning("Invalid VLAN ID: %s. Expecting ids from 1 to %d separated by commas, or ALL.\n", words[1],
                     kHighestVlanId);
        return CLI_ERR_CLI_INV;
    }
    return CLI_ERR_NONE;
}

// A refused name is explained: too long, or a character that a name may not hold.
Status takeTeamName(std::string_view name)
{
    if (takeWord(PortParam[PORTPARAM_VT_NAME], name) == CLI_ERR_NONE)
        return CLI_ERR_NONE;
    if (name.size() > kMaxTeamNameLength)
        printWarning("The team name is longer than %d characters.\n", kMaxTeamNameLength);
    else if (holdsControlCharacter(name))
        printWarning("The team name may not hold control characters.\n");
    else
        printWarning("The team name %s may hold only letters, digits, \"-\" and \"_\".\n", name);
    return CLI_ERR_CLI_INV;
}

Status teamWordOrAll(Words words)
{
    return words.empty() ? takeWord(CnaParams[CNAPARAM_TEAM_INST], kAllWord) : teamWord(words);
}

Status teamAndNameWords(Words words)
{
    if (words.size() != 2 || teamWord(words.first(1)) != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    return takeTeamName(words[1]);
}

Status cl2_validate_port_args_for_new_team(Words words)
{
    if (words.size() != 2 && words.size() != 3)
        return CLI_ERR_CLI_INV;
    if (takeWord(CnaParams[CNAPARAM_TEAM_TYPE], words[0]) != CLI_ERR_NONE) {
        print("Selected Team Type: %s is out of range.\n", words[0]);
        return CLI_ERR_CLI_INV;
    }
    if (takeWord(CnaParams[CNAPARAM_TEAMVLAN_PORTS], words[1]) != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    // Without a word the row would still hold the name of the team that was last shown or made.
    return takeTeamName(words.size() == 3 ? words[2] : "");
}

Status cl2_validate_port_args_for_allowCNAsIn802_3Teams(Words words)
{
    if (words.size() != 1) {
        printWarning("Missing parameter.\n");
        return CLI_ERR_CLI_INV;
    }
    allowCnaPortsWord = nutils_is_on(words[0]);
    return allowCnaPortsWord || nutils_is_off(words[0]) ? CLI_ERR_NONE
                                                        : warnOfInvalidParameter(CLI_ERR_CLI_INV, words[0]);
}

// A word that is no number answers 113, and a number that is no team 103, as for a port.
Status selectTeamWord(std::string_view word)
{
    Status status = CLI_ERR_CLI_PORTINV;
    if (nutils_is_decimal_string(word)) {
        TEAMS_reload_stale_teams();
        status = teamsNamedBy(word).empty() ? CLI_ERR_CLI_NO_PORT : CLI_ERR_NONE;
    }
    if (status != CLI_ERR_NONE) {
        printWarning("There is no team %s; -teamlist shows the teams.\n", word);
        return status;
    }
    return setCnaParam(CNAPARAM_TEAM_INST, word);
}

// What a value may be depends on the team, so it is checked once that is loaded.
Status takeTeamParameter(std::string_view name, std::string_view value)
{
    ParamRow* row = nullptr;
    if (paramEntry_findByName(PortParam, name, row) != CLI_ERR_NONE ||
        (row->group & (kInterfacePropertyGroup | kTeamParameterGroup)) == 0)
        return warnOfInvalidParameter(CLI_ERR_CLI_INV, name);
    pendingTeamParameters[static_cast<PortParamId>(row->id)] = value;
    return CLI_ERR_NONE;
}

Status cl2_validate_port_args_for_non_int_configure_vt_switch(Words words)
{
    pendingTeamParameters.clear();
    const Status status = validateNamePairs(words, {.selectTarget = selectTeamWord, .takePair = takeTeamParameter});
    if (status != CLI_ERR_NONE)
        pendingTeamParameters.clear();
    return status;
}

Status cl2_validate_port_args_for_vtparconfig_switch(Words words)
{
    constexpr auto takePair = [](std::string_view name, std::string_view value) -> Status {
        const LibraryStatus status = setParamByName(PortParam, name, value);
        if (!isUnreadSupport(status))
            return warnOfInvalidParameter(status, name);
        printUnreadSupport(TraceLevel::User, name, "this adapter/port", status);
        return status;
    };
    if (words.empty())
        return CLI_ERR_CLI_INV;
    const Status status = portGuard();
    return status != CLI_ERR_NONE ? status
                                  : validateNamePairs(words, {.selectTarget = selectPortWord, .takePair = takePair});
}

template <Status (*Service)()>
Status whenAvailable()
{
    const Status status = requireTeaming();
    return status != CLI_ERR_NONE ? status : Service();
}

// For the commands whose validator has no port guard.
template <Status (*Service)()>
Status whenPortsAndAvailable()
{
    const Status status = portGuard();
    return status != CLI_ERR_NONE ? status : whenAvailable<Service>();
}

Status renameTeam()
{
    const Status status = TEAMS_ConfigureTeamName();
    print(status == CLI_ERR_NONE ? Format{"Successfully changed the Team Name...\n"}
                                 : Format{"Failed to change Team Name...\n"});
    return status;
}

Status setPrimary()
{
    const Status status = cl2_TEAMS_SetPrimaryTeamMember();
    if (status != CLI_ERR_NONE)
        print("Failed to set Primary Team Member...\n");
    return status;
}

Status clearPrimary()
{
    const Status status = cl2_TEAMS_UnSetPrimaryTeamMember();
    print(status == CLI_ERR_NONE ? Format{"Successfully Cleared Primary Team Member...\n"}
                                 : Format{"Failed to clear Primary Team Member...\n"});
    return status;
}

Status allowCnaPorts()
{
    return cl2_allowCNAsIn802_3Teams(allowCnaPortsWord);
}

Status configureTeam()
{
    const Status status = requireTeaming();
    return status != CLI_ERR_NONE ? pauseAfterOutput(status) : TEAMS_ConfigureTeamParameters();
}

// This command has never changed a team. Scripts see only whether "-ALIAS" was given.
Status requireAliasOption()
{
    return optionText(Option::Alias) ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

constexpr CommandRow command(std::string_view key, const char* name, Status (*params)(Words), Status (*handler)())
{
    return {.key = key, .name = name, .params = params, .handler = handler};
}

constexpr CommandRow kCommands[] = {
    command("-vlanlist", "cl2_VLANLIST", behindPortGuard<noWords>, whenAvailable<VLANS_DisplayVLANList>),
    command("-vlaninfo", "cl2_VLANINFO", behindPortGuard<teamWordOrAll>, whenAvailable<VLANS_DisplayVLANInformation>),
    forAdministrators(command("-vlanadd", "cl2_VLANADD", behindPortGuard<targetAndVlanWords>,
                              whenAvailable<VLANS_AddVLANToPortOrTeam>)),
    forAdministrators(command("-vlandel", "cl2_VLANDEL", behindPortGuard<targetAndVlanWords>, VLANS_RemoveVLANs)),
    command("-vlanadd_preview", "cl2_VLANADDPREV", behindPortGuard<noWords>,
            whenAvailable<VLANS_DisplayVLANAddPreview>),
    command("-vlandel_preview", "cl2_VLANDELPREV", behindPortGuard<noWords>,
            whenAvailable<VLANS_DisplayVLANDelPreview>),

    command("-teamlist", "cl2_TEAMLIST", behindPortGuard<noWords>, whenAvailable<TEAMS_DisplayTeamsList>),
    command("-teaminfo", "cl2_TEAMINFO", behindPortGuard<teamWordOrAll>, whenAvailable<TEAMS_DisplayTeamInformation>),
    forAdministrators(command("-teamnew", "cl2_TEAMNEW", behindPortGuard<cl2_validate_port_args_for_new_team>,
                              whenAvailable<TEAMS_ConfigureNewTeam>)),
    forAdministrators(command("-teamdel", "cl2_TEAMDEL", behindPortGuard<teamWord>, whenAvailable<TEAMS_DeleteTeam>)),
    command("-teamnew_portspreview", "cl2_TEAMNEWPORTSPREV", behindPortGuard<noWords>,
            whenAvailable<TEAMS_DisplayNewTeamPortsPreview>),
    forAdministrators(command("-team_setname", "cl2_TEAMSETNAME", teamAndNameWords, whenPortsAndAvailable<renameTeam>)),
    forAdministrators(
        command("-team_setprimary", "cl2_TEAMSETPRIMARY", teamAndMemberWords, whenPortsAndAvailable<setPrimary>)),
    forAdministrators(
        command("-team_unsetprimary", "cl2_TEAMUNSETPRIMARY", teamWord, whenPortsAndAvailable<clearPrimary>)),
    command("-team_primarypreview", "cl2_TEAMPRIMARYPREV", noWords,
            whenPortsAndAvailable<TEAMS_DisplayTeamsPrimaryPreview>),
    forAdministrators(command("-team_allowCNAsIn8023adTeam", "cl2_allowCNAsIn802_3Teams",
                              cl2_validate_port_args_for_allowCNAsIn802_3Teams, allowCnaPorts)),
    command("-vt_c", "cl2_vt_c", behindPortGuard<teamWord>, whenAvailable<TEAMS_DisplayTeamParameters>),
    forAdministrators(command("-vt_n", "cl2_vt_n",
                              behindPortGuard<cl2_validate_port_args_for_non_int_configure_vt_switch>, configureTeam)),
    command("-zvt", "cl2_zvt", behindPortGuard<noWords>, dsp_display_VLAN_Teaming_info),

    command("-vt_prim_set", "cl2_vt_prim_set", behindPortGuard<teamAndMemberWords>, requireAliasOption),
    command("-vt_prim_clear", "cl2_vt_prim_clear", behindPortGuard<teamWord>, noAction),
    command("-vtparview", "cl2_vtparview", optionalPort, noAction),
    command("-vtparconfig", "cl2_vtparconfig", cl2_validate_port_args_for_vtparconfig_switch, noAction),
};

} // namespace

CommandTable teamingCommands()
{
    return kCommands;
}
