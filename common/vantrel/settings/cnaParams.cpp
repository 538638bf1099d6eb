/*
 * Builds a table with one row per CnaParamId, in which commands leave their words for teams and
 * VLANs, and judges such a word when its row is checked. The row's id leads checkWord back to the
 * entry of kWords that holds the test. The test of a team type also depends on a flag shared by
 * the whole program. The functions that take a slot look for a port object there and let its
 * absence decide the answer.
 */
#include "vantrel/settings/cnaParams.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/legacyPorts.h"
#include "vantrel/settings/aliases.h"
#include "vantrel/settings/paramRows.h"
#include "vantrel/support/numberLists.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/teamTypes.h"

#include <algorithm>

namespace {

bool global_allowCNAsIn802_3Teams = false;

bool isAllOrList(std::string_view text)
{
    return text == kAllWord || nutils_is_decimal_list_string(text);
}

// A list passes on its first number alone: "10,20" is accepted because 10 is in range, while "0"
// and "abc" are refused.
bool isAllOrVlanId(std::string_view text)
{
    return text == kAllWord || leadingNumberWithin(text, 1, kHighestVlanId);
}

// The flag is read at each check: "3" is refused while it is false, its initial value, and
// accepted once it is true; "1" passes either way.
bool isAllowedTeamType(std::string_view text)
{
    const std::optional<TeamType> type = toTeamType(toNumber(text));
    return type && (cl2_getAllowCNAsIn802_3Teams() || !is802_3ad(*type));
}

bool isNotEmpty(std::string_view text)
{
    return !text.empty();
}

struct TeamingWord {
    CnaParamId id;
    std::string_view name;
    std::string_view handlerName; // for the trace
    decltype(ParamRow::set) store;
    bool (*accepts)(std::string_view text);
};

// Two entries carry the name TEAM_INST, so a row has to be told apart by its id and not by its
// name.
constexpr TeamingWord kWords[] = {
    {CNAPARAM_TEAM_INST, "TEAM_INST", "TEAM_INST", paramEntry_setList, isAllOrList},
    {CNAPARAM_TEAMVLAN_PORTS, "TEAMVLAN_PORTS", "TEAMVLAN_PORTS", paramEntry_setList, isAllOrList},
    {CNAPARAM_VLAN_NUM, "VLAN_NUM", "VLAN_NUM", paramEntry_setList, isAllOrVlanId},
    {CNAPARAM_TEAM_TYPE, "TEAM_TYPE", "TEAM_TYPE", paramEntry_set, isAllowedTeamType},
    {CNAPARAM_VLAN_INST, "TEAM_INST", "VLAN_INST", paramEntry_setList, isAllOrList},
    {CNAPARAM_TEAM_MEMBER_DESC, "TEAM_MEMBER_DESC", "TEAM_MEMBER_DESC", paramEntry_set, isNotEmpty},
};

LibraryStatus checkWord(const ParamRow& row)
{
    // The result of find is used without a test for the end. That holds because makeTable gives
    // this check just to rows made from kWords.
    const TeamingWord& word = *std::ranges::find(kWords, row.id, &TeamingWord::id);
    traceHandler("CNA_check", word.handlerName);
    return validIf(row.given() && word.accepts(*row.text()));
}

std::array<ParamRow, CNAPARAM_COUNT> makeTable()
{
    // The alias row lands at index 0, which is CNAPARAM_CNA_ALIAS. The loop puts each other row at
    // the index of its id, so that CnaParams[id] finds it.
    std::array<ParamRow, CNAPARAM_COUNT> table{adapterAliasRow()};
    for (const TeamingWord& word : kWords)
        table.at(word.id) = {.id = word.id, .name = word.name, .set = word.store, .check = checkWord};
    return table;
}

// No row of the table is meant for a legacy port object, so there is nothing to show of one, or to ask and put.
Status requirePortObject(int slot)
{
    return CNA_getPort(slot) != nullptr ? CLI_ERR_NONE : CLI_ERR_CLI_NO_PORT;
}

Status CNA_Display_portparms_portparams(int slot)
{
    const Status status = requirePortObject(slot);
    return status != CLI_ERR_NONE ? status : pauseAfterOutput(status);
}

} // namespace

std::array<ParamRow, CNAPARAM_COUNT> CnaParams = makeTable();

Status setCnaParam(CnaParamId id, std::string_view text)
{
    return CnaParams[id].set(CnaParams[id], text);
}

bool cl2_getAllowCNAsIn802_3Teams()
{
    trace("cl2_getAllowCNAsIn802_3Teams: getting global_allowCNAsIn802_3Teams \n");
    return global_allowCNAsIn802_3Teams;
}

void cl2_setAllowCNAsIn802_3Teams(bool allowed)
{
    trace("cl2_setAllowCNAsIn802_3Teams: setting global_allowCNAsIn802_3Teams to %d\n", allowed);
    global_allowCNAsIn802_3Teams = allowed;
}

Status CNA_DisplayParams()
{
    return CNA_Display_portparms_portparams(current_port_slot);
}

Status CNA_ConfigureParams()
{
    // The values go before the port is looked for, so the table is emptied even when the answer is
    // CLI_ERR_CLI_NO_PORT.
    paramEntry_freeAllValues(CnaParams);
    return requirePortObject(current_port_slot);
}

Status CNA_DisplayInstCNASet(int slot)
{
    // An empty slot gives 0 here and not the error of requirePortObject, so a walk over the slots
    // does not fail on it.
    if (CNA_getPort(slot) == nullptr)
        return CLI_ERR_NONE;
    print("*** port instance: %d\n", slot);
    return CNA_Display_portparms_portparams(slot);
}

Status CNA_DisplayAllCNASet()
{
    Status status = CLI_ERR_NONE;
    for (int slot = 0; slot < kLegacySlotCount; ++slot) {
        CNA_setCurrenPorttInstance(slot);
        status = CNA_DisplayInstCNASet(slot);
    }
    return status;
}

Status ParamsToCnaParms(int slot)
{
    return requirePortObject(slot);
}
