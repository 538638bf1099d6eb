// Saving the host's teams and VLANs to a file, taking them down, and bringing them back. Nothing here deletes a saved
// state.
#pragma once

#include "core/appTrace.h"

#include <array>
#include <string>

// The default of the commands, and the working file of driver updates and address changes.
constexpr std::string_view kStateFile = "vtstate.cfg";

// What the host had before a driver was removed.
constexpr std::string_view kStateFileUponUninstall = "vtstate.upon.uninstall.cfg";

// Where the driver runs and the address change take teams down. Whatever takes down teams into one carries what waits
// beside the other, and whatever brings them back after a run looks at both.
inline constexpr std::array kWorkingFiles{kStateFile, kStateFileUponUninstall};

// These two say what they attempt and how it went. A restore in which the library met errors answers 102. A save over a
// file whose teams and VLANs were taken down and never restored is refused with kTeamsWouldBeLost. Every restore is
// refused before it changes anything where the load could not read a card or port, as reportUnreadPorts says.
Status vtdriver_vtsave_implementation(const std::string& path);
Status vtdriver_vtrestore_implementation(const std::string& path);

// Leaves it to the next use of the tables to rebuild them.
Status vtdriver_vtrestore_implementation_V2(const std::string& path);

// Rebuilds the tables of teams and VLANs from the host's interfaces as they are now.
Status reloadTeaming();

Status removeTeamsBeforeRestore();

// 0 when the file can be read whole; otherwise it says so, and that nothing was taken down or restored, and answers
// 188.
Status requireRestorableFile(const std::string& path);

// A take-down leaves a mark beside the file that it saved to, naming what it took down; whatever brings teams and VLANs
// back leaves the mark naming only what is still lacking, and removes it when nothing is. A mark counts only beside
// the very file that it was written with. The restores of a marked file bring back only what the mark names and the
// host lacks, each team and VLAN whole, and never over what the host has; a mark that was cut short is refused with
// 188 and kept. True also for such a mark.
bool hasUnrestoredState(const std::string& path);

// Beside either working file of the installation directory.
bool anythingWaits();

// Names the teams and VLANs that wait beside this file, if any do, and how to bring them back: for a restore that is
// refused before it starts.
void tellIfTheyWait(const std::string& path);

struct TakeDown {
    std::string_view file = kStateFile;     // in the installation directory
    TraceLevel progress = TraceLevel::User; // failures are always errors
    Format saved = "Done with saving teaming/Vlan current state.\n";
    Status (*beforeSaving)() = [] { return CLI_ERR_NONE; }; // nothing is saved or removed when it fails
};

// Saves, removes all VLANs, then removes all teams, and stops at the first failure. Nothing is removed unless the
// host's teams and VLANs can be read and the file holds them all. A removal that fails puts back what it took down
// before it answers; what waited beside the file from an earlier run still waits.
Status saveAndRemoveTeaming(const TakeDown& how = {});

// After a later step of the same run failed: brings back what the take-down into this file of the installation
// directory took down, and says what could not be. Only a host that matches the file again is called as it was.
void putBackTakenDown(std::string_view file);

// Within another operation the tables may be stale without being marked so. Not 0 when they could not be rebuilt or
// read, or the driver could not be read.
Status rebuildTeamsWhenNested();

// The pair around a change of the current port's address or frame size, which the first driver family does not survive.
// The second is due when the first has answered 0 and set `saved`.
Status vtdriver_SAVE_and_REMOVE_VT_upon_LLA_change_by_user(bool& saved);
Status vtdriver_RESTORE_VT_upon_LLA_change_by_user();
