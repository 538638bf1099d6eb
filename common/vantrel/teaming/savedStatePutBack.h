// Bringing back the teams and VLANs that a take-down saved and the host lacks, each whole and never over what the host
// has, and comparing the host with the saved file once they are back.
#pragma once

#include "core/appTrace.h"
#include "vantrel/teaming/savedStateCoverage.h"

#include <span>
#include <string>
#include <vector>

constexpr Format kRestoreErrors = "The following errors were encountered during the team/vlan restore operation:\n";

// A restore through the library: its status, and the errors that it told of on the way.
struct Restoration {
    Status libraryStatus;
    std::vector<std::string> errors;

    Status status() const { return firstFailure(libraryStatus, errors.empty() ? CLI_ERR_NONE : CLI_ERR_CLI_PMXFAIL); }
};

// Leaves the tables of teams and VLANs marked stale.
Restoration restoreFrom(const std::string& path);

// Shows the heading only when there are errors.
void listErrors(const Restoration& restoration, Format heading);

// The line after what could not be brought back, which says how to bring it back.
void tellWhereTheyWait(const std::string& path);

// What a mark names of each lack: a team that has to be made again goes whole.
std::vector<VtCfgRecord> recordsOf(std::span<const Lack> lacks);

// Brings back what the mark names and the host lacks, and leaves the mark naming what is still lacking. What was put
// back before and could not be checked then is not brought back when the host lacks it now: it was deleted since.
Status restoreWaiting(const std::string& path, std::span<const VtCfgRecord> waiting);

// After a failure, puts back what the run took down into `path`, before it answers. Only a host that matches the file
// again is called as it was.
void putBack(const std::string& path);
