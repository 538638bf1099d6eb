// The adapter-level parameter table: the adapter's alias, and the rows in which the commands for teams and VLANs leave
// their words. A row is filled with paramEntry_setAndCheck, or with its `set` alone.
#pragma once

#include "framework/paramEntry.h"

enum CnaParamId : std::uint32_t {
    CNAPARAM_CNA_ALIAS,
    CNAPARAM_TEAM_INST,        // "ALL" or a decimal list
    CNAPARAM_TEAMVLAN_PORTS,   // "ALL" or a decimal list
    CNAPARAM_VLAN_NUM,         // "ALL" or a text that starts with a VLAN id
    CNAPARAM_TEAM_TYPE,        // 1 or 2, or 3 to 5 where 802.3ad teams are allowed
    CNAPARAM_VLAN_INST,        // "ALL" or a decimal list
    CNAPARAM_TEAM_MEMBER_DESC, // not empty
    CNAPARAM_COUNT
};

constexpr std::uint32_t kAdapterAliasGroup = 0x1;
constexpr std::string_view kAllWord = "ALL";

extern std::array<ParamRow, CNAPARAM_COUNT> CnaParams;

// Stores a row's value without checking it.
Status setCnaParam(CnaParamId id, std::string_view text);

// Whether 802.3ad teams may contain CNA ports.
bool cl2_getAllowCNAsIn802_3Teams();
void cl2_setAllowCNAsIn802_3Teams(bool allowed);

// The table as the legacy port objects use it. No slot ever holds an object, so these give the answers for an empty
// one: 0 from the two that display slots, 103 from the others.
Status CNA_DisplayParams();
Status CNA_ConfigureParams();
Status CNA_DisplayInstCNASet(int slot);
Status CNA_DisplayAllCNASet();
Status ParamsToCnaParms(int slot);
