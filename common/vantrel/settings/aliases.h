// The names that users give to a port, its two MAC addresses and its adapter. An alias is written at once.
//
// The text is asked for while the user may be asked, and is otherwise the one that its parameter row holds. An empty
// answer gives kValueKept, an empty row kFailed.
#pragma once

#include "framework/paramEntry.h"

// These two take kCurrentInstance too.
Status conf_change_port_Alias_by_instance(int instance);
Status conf_change_CNA_Alias(int instance);

// The alias of the physical address, then that of the active one; kFailed unless both were written.
Status conf_change_port_MAC_Aliases_by_instance(int instance);

// For the current port, with the pause.
Status conf_change_port_Alias();
Status conf_change_port_MAC_Aliases();

// The first row of the adapter-level table.
ParamRow adapterAliasRow();
