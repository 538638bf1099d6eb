#include "vantrel/teaming/savedStateDialogues.h"

#include "core/modes.h"
#include "core/scoped.h"
#include "framework/menuInput.h"
#include "os/files.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/prompts.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/savedState.h"
#include "vantrel/teaming/savedStatePutBack.h"
#include "vantrel/teaming/savedStateView.h"

namespace {

// The two forms of the dialogues. The names are of files in the installation directory.
struct FileForm {
    std::string_view reserved;
    std::string_view usual;
    Status (*restore)(const std::string& path);
};

// A pipe or a device is no saved state, and would keep the open waiting.
bool isReadable(const std::string& path)
{
    os::FileTrouble trouble = os::FileTrouble::none;
    return os::openRegularFile(path, trouble) != nullptr;
}

// Nothing at the end of the input, for a name too long, and for the reserved file.
std::optional<std::string> askForFile(const FileForm& form, bool offersUsual)
{
    if (offersUsual)
        print("Enter file name (or ENTER for %s) : ", form.usual);
    else
        print("Enter file name : ");
    const std::optional<std::string> answer = menu_readFileName().name;
    if (!answer)
        return std::nullopt;

    const bool isPath = answer->find_first_of("/\\:") != std::string::npos;
    const std::string path = isPath ? os::nativePath(*answer) : installedPath(answer->empty() ? form.usual : *answer);
    if (!equalsIgnoreCase(path, installedPath(form.reserved)))
        return path;
    print("File: %s is reserved by vantrel as internal working file. Please specify another file.\n", path);
    return std::nullopt;
}

template <const FileForm& Form>
Status saveDialogue()
{
    const std::optional<std::string> path = askForFile(Form, true);
    if (!path)
        return CLI_ERR_CLI_INV;
    if (isReadable(*path)) {
        print("\nFile %s exists.\n\n", *path);
        if (nutils_ProceedQuestion_NO_default("Override existing file?") != Answer::Yes)
            return CLI_ERR_NONE;
    }
    const ScopedValue nested{no_prompt_mode, true};
    return vtdriver_vtsave_implementation(*path);
}

template <const FileForm& Form>
Status restoreDialogue()
{
    const std::optional<std::string> path = askForFile(Form, os::pathExists(installedPath(Form.usual)));
    if (!path)
        return CLI_ERR_CLI_INV;
    if (!isReadable(*path)) {
        print("Unable to find file: %s\n", *path);
        return CLI_ERR_CLI_INV;
    }
    trace("Executing vtdriver_vtrestore_implementation with file %s\n", *path);
    return Form.restore(*path);
}

bool confirmRestore()
{
    return nutils_ProceedQuestion("Proceed to restore VLAN/Teaming?") == Answer::Yes;
}

Status showAndRestore(const std::string& path)
{
    vtdriver_vtcfgview_implementation(path);
    if (!confirmRestore())
        return CLI_ERR_NONE;
    const ScopedValue nested{no_prompt_mode, true};
    return vtdriver_vtrestore_implementation(path);
}

Status clearAndRestore(const std::string& path)
{
    if (teams_refresh_flag) {
        trace("1Old Refreshing interfaces ... Please wait ...\n");
        if (const Status status = reloadTeaming(); status != CLI_ERR_NONE)
            return status;
    }
    if (!confirmRestore())
        return CLI_ERR_NONE;
    if (const Status status = requireRestorableFile(path); status != CLI_ERR_NONE)
        return status;
    if (nutils_ProceedQuestion("Do you want to remove existing teams before restoring from the file?") == Answer::Yes) {
        if (const Status status = removeTeamsBeforeRestore(); status != CLI_ERR_NONE)
            return status;
    }
    const ScopedValue nested{no_prompt_mode, true};
    return putBack(path, kRestoreDialogueV2);
}

// The frame of a restore dialogue: refused before it asks for a file, it says where teams and VLANs wait.
Status restoreAction(Status (*dialogue)())
{
    const Status status = requireTeamingOnKnownAdapters();
    if (status == CLI_ERR_NONE)
        return pauseAfterOutput(dialogue());
    for (const std::string_view file : kWorkingFiles)
        tellIfTheyWait(installedPath(file));
    return pauseAfterOutput(status);
}

constexpr FileForm kFirstForm{.reserved = kStateFile, .usual = "vtstate-user.cfg", .restore = showAndRestore};
constexpr FileForm kSecondForm{.reserved = "vtstate2.cfg", .usual = "vtstate-user.xml", .restore = clearAndRestore};

} // namespace

Status vtdriver_SaveVTConfigurationInteractive()
{
    return teamingAction(saveDialogue<kFirstForm>);
}

Status vtdriver_SaveVTConfigurationInteractive_V2()
{
    return teamingAction(saveDialogue<kSecondForm>);
}

Status vtdriver_RestoreVTConfigurationInteractive()
{
    return restoreAction(restoreDialogue<kFirstForm>);
}

Status vtdriver_RestoreVTConfigurationInteractive_V2()
{
    return restoreAction(restoreDialogue<kSecondForm>);
}
