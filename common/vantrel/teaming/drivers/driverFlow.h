// The steps that installing and removing the two driver families have in common.
#pragma once

#include "core/appTrace.h"
#include "os/process.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/support/prompts.h"
#include "vantrel/support/versions.h"

#include <functional>

constexpr Format kUnableToExecute = "Unable to execute %s\n";
constexpr Format kStillInstalled = "Failed to uninstall the driver. Please try again or use a different method.\n";

struct SetupResult {
    Status status = CLI_ERR_NONE;
    bool rebootRequired = false;
    // The reload after it could not read back a card or port: what was done stands, but the run fails.
    Status readBack = CLI_ERR_NONE;
};

// What an installer wrote: it tells of its errors and of the need for a reboot only there.
struct InstallLog {
    std::string text;

    bool reportsError() const;
    bool asksForReboot() const;
    void show() const; // line by line, each after the log's name
};

// Nothing when the log cannot be read.
std::optional<InstallLog> vtdriver_check_install_log();

extern const Format kRebootAfterInstall;

// Held from the take-down of the teams to the end of their put-back, which a closed output stream or terminal must not
// cut short.
struct UnstoppableRun {
    UnstoppableRun() { os::beginUnstoppable(); }
    ~UnstoppableRun() { os::endUnstoppable(); }
    UnstoppableRun(const UnstoppableRun&) = delete;
    UnstoppableRun& operator=(const UnstoppableRun&) = delete;
};

// How the flows speak of a family. Each format but the two about saving takes a version.
struct DriverFamily {
    Format installedVersion;
    Format offeredVersion;
    std::string_view updateQuestion;
    Format aboutToInstall;
    Format stateSaved;
    Format nothingToSave;
    Format installSucceeded;
    Format installFailed;
    Status (*refreshTables)(); // before they are saved; a failure saves and removes nothing
};

// Nothing stands for a version that cannot be determined. An installed version that no query could tell stops the
// update before anything is taken down.
struct DriverUpdate {
    const DriverFamily& family;
    Answered<std::optional<DriverVersion>> installed;
    std::optional<DriverVersion> offered;

    // A query answered that the family has a driver with a version.
    bool replacesADriver() const;
    bool isDowngrade() const;
    std::string offeredText() const;
};

// The frame of a menu action: refuses when teaming is switched off (183) or the user is no administrator, and pauses.
Status driverAction(Status (*dialogue)());

// Asks whether the driver is to come from a source of the user's: yes, no or cancel, no by default. Scripts answer it
// on a command line too.
Answer askForExternalSource(std::string_view question);

// Runs an update whose source is settled. Only its own confirmation still prompts.
Status runUpdate(Status (*flow)());

// Shows both versions and asks.
bool confirmUpdate(const DriverUpdate& update);

// Names the version to be installed. An install is judged by its version, so without one it would fail after
// everything had been taken down: it fails here instead.
Status announceInstall(const DriverUpdate& update);

bool confirmRemoval();

// Saves and removes the teams and VLANs when there is a driver to replace.
Status takeDownForUpdate(const DriverUpdate& update);

// The same, without progress messages and into a file of its own.
Status takeDownForRemoval();

// After a removal: where the teams and VLANs that it took down wait, if it took any down.
void tellWhereRemovedTeamsWait();

// Says how the install went, and hands the status on.
Status reportInstall(const DriverUpdate& update, Status status);

// After an install that wants a reboot. The restore dialogue keeps the working file for the updates, so the command is
// the road back.
void adviseRestoreAfterReboot();

// Restores the state that the update took down (`tookDown`: it found a driver to replace), or that waits from an
// earlier run beside either working file, unless `mayRestore` is false. A failed restore keeps the work folder.
Status finishUpdate(bool tookDown, bool mayRestore = true);

// A command that runs in the installation directory.
os::Command installerCommand(const std::string& program, const std::vector<std::string>& arguments);

// Fails when the tool is not there or does not start. Whether it did its work shows only in the driver's state and in
// the install log, which takes its output.
Status runInstaller(const os::Command& command, TraceLevel failureLevel);

// Waits a second before each look. True as soon as `reached` is.
bool pollEachSecond(int seconds, const std::function<bool()>& reached);

// Reads the driver's state again, dates the install log and takes the console's title back from the installer.
void concludeInstallerRun(bool sayDone = true);
