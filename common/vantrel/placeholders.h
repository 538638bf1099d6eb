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

Status vtdriver_InstallUpdateVTDriverAllAdaptersInteractive();
Status vtdriver_UninstallVTDriverAllAdaptersInteractive();
Status vtdriver_IM_InstallUpdateVTDriverAllAdaptersInteractive();
Status vtdriver_IM_UninstallVTDriverAllAdaptersInteractive();
Status vtdriver_SaveVTConfigurationInteractive();
Status vtdriver_RestoreVTConfigurationInteractive();
Status vtdriver_SaveVTConfigurationInteractive_V2();
Status vtdriver_RestoreVTConfigurationInteractive_V2();
