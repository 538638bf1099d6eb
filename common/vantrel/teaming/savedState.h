// Saving the host's teams and VLANs to a file, taking them down, and bringing them back. Nothing here deletes a saved
// state.
#pragma once

#include "core/appTrace.h"

#include <string>

// The default of the commands, and the working file of driver updates and address changes.
constexpr std::string_view kStateFile = "vtstate.cfg";

// What the host had before a driver was removed.
constexpr std::string_view kStateFileUponUninstall = "vtstate.upon.uninstall.cfg";

// These two say what they attempt and how it went. A restore in which the library met errors answers 102. A save over a
// file whose teams and VLANs were taken down and never restored is refused with kTeamsWouldBeLost.
Status vtdriver_vtsave_implementation(const std::string& path);
Status vtdriver_vtrestore_implementation(const std::string& path);

// Leaves it to the next use of the tables to rebuild them.
Status vtdriver_vtrestore_implementation_V2(const std::string& path);

// The restore of the V2 dialogue, which gives its verdict before the errors and also fails when the reload does.
Status restoreAndReload(const std::string& path);

// Rebuilds the tables of teams and VLANs from the host's interfaces as they are now.
Status reloadTeaming();

Status removeTeamsBeforeRestore();

// A take-down leaves a mark beside the file that it saved to, and only a restore from that file without errors removes
// it. While the mark is there the file holds teams and VLANs that were taken down and never brought back: later
// take-downs keep the file rather than save over it, and the next driver update restores the one in "vtstate.cfg". A
// user who deletes the file forgets it.
bool hasUnrestoredState(const std::string& path);

struct TakeDown {
    std::string_view file = kStateFile;     // in the installation directory
    TraceLevel progress = TraceLevel::User; // failures are always errors
    Format saved = "Done with saving teaming/Vlan current state.\n";
    void (*beforeSaving)() = [] {};
};

// Saves, removes all VLANs, then removes all teams, and stops at the first failure. A file with an unrestored state is
// kept as it is, and nothing is removed unless it holds every team and VLAN that the host has.
Status saveAndRemoveTeaming(const TakeDown& how = {});

// Within another operation the tables may be stale without being marked so.
void rebuildTeamsWhenNested();

// The pair around a change of the current port's address or frame size, which the first driver family does not survive.
// The second is due when the first has answered 0 and set `saved`.
Status vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(bool& saved);
Status vtdriver_RESTORE_VT_upon_LLA_change_by_user();
