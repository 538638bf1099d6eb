// SR-IOV on a whole adapter: its status, and the number of virtual functions on each physical port.
#pragma once

#include "vantrel/sriov/sriovPort.h"

// The numbers are those that vrel_isSRIOVEnabled answers.
enum class SriovState : Status { Disabled = 0, Enabled = 1, Suppressed = CLI_ERR_PMX_NOT_SUPPORTED };

// True whether SR-IOV is enabled or not.
bool nicsriov_isAdapterSRIOVCapable(const Port& port);

// Enabled also while NPAR keeps the configuration from being active; Disabled when the status cannot be read.
SriovState nicsriov_is_sriov_status_enabled_impl(int instance);

// In place of an instance, it leaves the serial number out of the line that says that SR-IOV is disabled.
constexpr int kUnnamedAdapter = -1;
Status nicsriov_display_sriov_disabled_impl(int instance);

Status nicsriov_display_sriov_status_with_result(int instance);
Status nicsriov_display_sriov_ranges(int instance);

// Stores the counts for the next boot. Two zeros disable SR-IOV.
Status nicsriov_configure_sriov_with_result(int instance, const VfCounts& counts);
