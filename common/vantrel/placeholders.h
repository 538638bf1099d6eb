// What is called already but not built yet. Each of these does nothing, or answers that it has nothing.
#pragma once

#include "framework/parseArgs.h"

#include <optional>

// Saved state and intermediate drivers

void vtdriver_update_mvnic_if_newer();
void vtcfg_free_vtinfo_storage();
bool teamsAllowFrameSizeChange(int instance);
Status vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(bool& saved);
Status vtdriver_RESTORE_VT_upon_LLA_change_by_user();

// SR-IOV and NPAR

void nicsriov_BuildAdapterNPARInformation();

// Menus and older commands

std::vector<CommandTable> menuCommandTables();
Status dsp_display_VLAN_Teaming_info();
