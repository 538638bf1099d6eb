// The one road back from a saved state: bringing back the teams and VLANs that a take-down saved and the host lacks,
// each whole and never over what the host has, or a whole file that no mark names, and comparing the host with the
// saved file once they are back.
#pragma once

#include "core/appTrace.h"

#include <string>

constexpr Format kRestoreErrors = "The following errors were encountered during the team/vlan restore operation:\n";
constexpr Format kRestoringAfterUpdate =
    "Attempting to restore TEAMs and VLANs if configured prior to vtdriver update.\n";
constexpr Format kRestoreFailed = "Failed to restore TEAMs/VLANs\n";

// What tells one caller of the put-back from another. Where a mark waits beside the file, every road brings back what
// it names and the host lacks, each team and VLAN whole and never over what the host has; the rest is about a file
// without a mark, and the words around it.
struct PutBackRoad {
    Format intro;                // the first line, unless it is empty
    bool namedFile = true;       // a missing file is refused with 110 and named, with where else teams wait
    bool everyPort = true;       // refused before it changes anything where the load could not read a card or port
    bool afterFailedRun = false; // only what this run took down: quiet where nothing lacks, no verdict, no whole file
    bool tellsWhatIsHeld = true; // a host that already holds the whole file is told so, and nothing is restored
    bool reloads = true;         // the tables are rebuilt after a restore of the whole file, and must be
    bool verdictFirst = false;   // the verdict of a whole file's restore comes before its errors and the reload
    Format errorsHeading = kRestoreErrors;
};

// "-vtrestore", the first restore dialogue and the end of a driver update.
constexpr PutBackRoad kRestoreCommand{.intro = kRestoringAfterUpdate};

// "-vt_restore", which leaves it to the next use of the tables to rebuild them, and lets the library tell what the
// host has already.
constexpr PutBackRoad kRestoreCommandV2{.intro = kRestoringAfterUpdate, .tellsWhatIsHeld = false, .reloads = false};

// The second restore dialogue, which gives its verdict before the errors.
constexpr PutBackRoad kRestoreDialogueV2{.intro = kRestoringAfterUpdate,
                                         .namedFile = false,
                                         .tellsWhatIsHeld = false,
                                         .verdictFirst = true,
                                         .errorsHeading =
                                             "The following errors were encountered during the restore operation:\n"};

// After the change of a port's address or frame size, for which the teams were taken down a moment ago. The caller
// says what it attempts, once for both working files.
constexpr PutBackRoad kAfterAddressChange{.namedFile = false, .everyPort = false};

// After a later step of a run failed, what it took down, before it answers. Only a host that matches the file again is
// called as it was.
constexpr PutBackRoad kAfterFailedRun{.namedFile = false, .everyPort = false, .afterFailedRun = true};

// The one road back for a saved state. A restore in which the library met errors answers 102; a whole file is put back
// only when it holds all that it announces. Whatever brings teams and VLANs back leaves the mark naming only what is
// still lacking.
Status putBack(const std::string& path, const PutBackRoad& road);

// The line after what could not be brought back, which says how to bring it back.
void tellWhereTheyWait(const std::string& path);
