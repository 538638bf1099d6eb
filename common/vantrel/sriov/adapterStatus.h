// SR-IOV on a whole adapter: its status, and the number of virtual functions on each physical port.
#pragma once

#include "vantrel/sriov/sriovPort.h"

// The first three numbers are those that vrel_isSRIOVEnabled answers; for an adapter without SR-IOV it answers
// Disabled, and for Unread the failure.
enum class SriovState : Status {
    Disabled = 0,
    Enabled = 1,
    Suppressed = CLI_ERR_PMX_NOT_SUPPORTED,
    Unsupported,
    Unread
};

struct SriovReading {
    SriovState state = SriovState::Disabled;
    LibraryStatus failure; // of the read, for Unread
};

// Whether SR-IOV is there, enabled or not. Not 0 when the adapter could not tell; the status of that read.
LibraryStatus nicsriov_isAdapterSRIOVCapable(const Port& port, bool& capable);

// Enabled also while NPAR keeps the configuration from being active.
SriovReading nicsriov_is_sriov_status_enabled_impl(int instance);

// The line for an adapter whose SR-IOV status could not be read.
void reportUnreadSriovStatus(const Port& port, const LibraryStatus& failure);

// In place of an instance, it leaves the serial number out of the line that says that SR-IOV is disabled.
constexpr int kUnnamedAdapter = -1;
Status nicsriov_display_sriov_disabled_impl(int instance);

Status nicsriov_display_sriov_status_with_result(int instance);
Status nicsriov_display_sriov_ranges(int instance);

// Stores the counts for the next boot. Two zeros disable SR-IOV.
Status nicsriov_configure_sriov_with_result(int instance, const VfCounts& counts);
