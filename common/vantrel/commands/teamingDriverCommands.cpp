// The commands for the teaming drivers and for the files that keep teams and VLANs.
#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/secondFamilySetup.h"
#include "vantrel/teaming/savedState.h"
#include "vantrel/teaming/savedStateView.h"

namespace {

constexpr std::string_view kForceWord = "force";

// A source, "force", or both in either order.
Status driverFileWords(Words words)
{
    const bool forceFirst = !words.empty() && words.front() == kForceWord;
    const bool force = forceFirst || (words.size() == 2 && words.back() == kForceWord);
    const std::size_t sources = words.size() - (force ? 1 : 0);
    if (sources > 1)
        return CLI_ERR_CLI_INV;

    Status status = setAndCheckOption(Option::VtDriverForce, force ? "on" : "off");
    if (status == CLI_ERR_NONE && sources == 1)
        status = setAndCheckOption(Option::VtDriverFile, forceFirst ? words.back() : words.front());
    return status == CLI_ERR_NONE ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

Status firstFamilyFileWords(Words words)
{
    const Status status = vtdriver_check_first_family_allowed();
    return status != CLI_ERR_NONE ? status : driverFileWords(words);
}

// Drivers are installed and removed through the menus and the exports.
Status notImplemented()
{
    return CLI_ERR_CLI_FN_NOT_IMPLEMENTED;
}

template <Status (*Store)(Option, std::string_view)>
Status stateFileWord(Words words)
{
    if (words.size() > 1)
        return CLI_ERR_CLI_INV;
    return words.empty() ? CLI_ERR_NONE : Store(Option::VtConfigFile, words.front());
}

constexpr auto fileToWrite = stateFileWord<setOption>;
constexpr auto fileToRead = stateFileWord<setAndCheckOption>;

template <Status (*Service)(const std::string&)>
Status onStateFile()
{
    const Status status = requireTeaming();
    return status != CLI_ERR_NONE ? status
                                  : Service(optionText(Option::VtConfigFile).value_or(installedPath(kStateFile)));
}

// A restore that is refused before it starts says where what it would bring back waits.
template <Status (*Restore)(const std::string&)>
Status onSavedState()
{
    const std::string path = optionText(Option::VtConfigFile).value_or(installedPath(kStateFile));
    const Status status = requireTeaming();
    if (status == CLI_ERR_NONE)
        return Restore(path);
    tellIfTheyWait(path);
    return status;
}

Status conf_config_save_implementation()
{
    print("Attempting to save Configuration.\n");
    return notImplemented();
}

Status conf_config_restore_implementation()
{
    print("Attempting to restore Configuration.\n");
    return notImplemented();
}

Status cl2_isvtinstalled()
{
    const Answered<std::optional<DriverVersion>> version = vtdriver_get_installed_vtdriver_version();
    if (!version.answered())
        return vtdriver_report_unanswered(version.failure());
    if (*version)
        print("VT driver is installed: %s\n", vtdriver_version_to_text(**version));
    else
        print("VT driver is NOT installed\n");
    return CLI_ERR_NONE;
}

Status cl2_vtinstalled()
{
    const Status status = requireTeaming();
    print(status == CLI_ERR_NONE ? Format{"vt driver installed\n"} : Format{"vt driver NOT installed\n"});
    return status;
}

Status cl2_vttest()
{
    return vtdriver_show_VTDriverProperties(true);
}

// Older scripts put two words, which mean nothing, before the optional file.
Status viewStateFile(Words words)
{
    const Words file = words.size() >= 2 ? words.subspan(2) : words;
    if (file.size() > 1)
        return CLI_ERR_CLI_INV;
    return vtdriver_vtcfgview_implementation(file.empty() ? installedPath(kStateFile) : file.front());
}

Status saveAndDumpTestFile(Words)
{
    const std::string path = "c:\\tmp\\temp.txt";
    const Status saved = cnainterface_saveConfigToFile(path);
    return firstFailure(vtcfg_load_vtinfo_storage(path, true), saved);
}

Status anyWordsWithPort(Words)
{
    return portGuard();
}

constexpr auto noWords = cl2_validate_port_args_when_no_args_needed;

constexpr CommandRow kCommands[] = {
    {.key = "-update_vtdriver", .name = "cl2_update_driver", .params = firstFamilyFileWords, .handler = notImplemented},
    {.key = "-update_imvtdriver", .name = "cl2_update_imdriver", .params = driverFileWords, .handler = notImplemented},
    {.key = "-uninstall_vtdriver", .name = "cl2_uninstall_driver", .params = noWords, .handler = notImplemented},
    {.key = "-uninstall_imvtdriver", .name = "cl2_uninstall_imdriver", .params = noWords, .handler = notImplemented},
    {.key = "-imvt_dirtest", .name = "cl2_imvt_dirtest", .handler = vtdriver_IM_test_install_new_vtdriver},
    {.key = "-isvtinstalled", .name = "cl2_isvtinstalled", .params = anyWordsWithPort, .handler = cl2_isvtinstalled},
    {.key = "-vtinstalled", .name = "cl2_vtinstalled", .handler = cl2_vtinstalled},
    {.key = "-vttest", .name = "cl2_vttest", .handler = cl2_vttest},

    {.key = "-vtsave",
     .name = "cl2_vtsave",
     .params = fileToWrite,
     .handler = onStateFile<vtdriver_vtsave_implementation>},
    {.key = "-vt_save",
     .name = "cl2_vt_save",
     .params = fileToWrite,
     .handler = onStateFile<vtdriver_vtsave_implementation>},
    {.key = "-vtrestore",
     .name = "cl2_vtrestore",
     .params = fileToRead,
     .handler = onSavedState<vtdriver_vtrestore_implementation>,
     .changes = alwaysChanges},
    {.key = "-vt_restore",
     .name = "cl2_vt_restore",
     .params = fileToRead,
     .handler = onSavedState<vtdriver_vtrestore_implementation_V2>,
     .changes = alwaysChanges},
    {.key = "-config_save",
     .name = "cl2_config_save",
     .params = fileToWrite,
     .handler = conf_config_save_implementation},
    {.key = "-config_restore",
     .name = "cl2_config_restore",
     .params = fileToRead,
     .handler = conf_config_restore_implementation},
    {.key = "-vtcfgview", .name = "cl2_vtcfgview", .params = viewStateFile, .handler = noAction},
    {.key = "-test1", .name = "cl2_test1", .params = saveAndDumpTestFile, .handler = noAction},
};

} // namespace

CommandTable teamingDriverCommands()
{
    return kCommands;
}
