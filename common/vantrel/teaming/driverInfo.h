// The intermediate drivers that carry teams and VLANs: which is installed, and whether those functions may be used.
// The first family serves Brannot adapters; the second, the "IM" driver, is part of the later NIC drivers.
#pragma once

#include "core/status.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/support/versions.h"

// Each query answers yes or no, or the failure of the query that could not tell. A library that does not support the
// query has no such driver.

// The first family. The first call of the process asks afresh whatever `refresh` says.
Answered<bool> vtdriver_isVTDriverInstalled(bool refresh);
Answered<bool> vtdriver_IM_isVTDriverLoaded();

// Nothing unless the family is loaded and has a version other than zero. The current port's adapter record is updated.
Answered<std::optional<DriverVersion>> vtdriver_get_installed_vtdriver_version();
Answered<std::optional<DriverVersion>> vtdriver_IM_get_installed_vtdriver_version();

// Says that a driver query could not tell, and answers its failure.
LibraryStatus vtdriver_report_unanswered(const LibraryStatus& failure);

// 0 when team and VLAN functions may run, 183 when they may not (`verbose` says why), and the status of a driver query
// that failed, with a message: an unanswered query says nothing about the driver.
Status vtdriver_checkVLANTeamingAvailable(bool verbose);
bool vtdriver_isVLANTeamingAvailable(bool verbose);

// Warns when no driver is installed; not 0 only when a driver query failed, with a message.
Status vtdriver_warn_if_not_installed(bool verbose);

// What every install, update and removal of the first family passes first: 190, with a warning, unless the host has
// a Brannot port and the second family is not loaded.
Status vtdriver_check_first_family_allowed();

// Both families, as the library has them cached and afresh. To the trace unless `verbose`. The status of the first
// query that failed.
Status vtdriver_show_VTDriverProperties(bool verbose);

// 1 when `left` is newer, -1 when it is older, 0 when they are the same.
int vtdriver_compare_versions(const DriverVersion& left, const DriverVersion& right);

// Ends with a line feed.
std::string vtdriver_version_to_text(const DriverVersion& version);
