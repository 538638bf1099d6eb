// The exports of the frame: start-up and clean-up, modes, output routing and the command line.
#include "vrel/exportFrame.h"

#include "core/appConfig.h"
#include "core/featureMasks.h"
#include "core/modes.h"
#include "framework/parseArgs.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/flash/kvu/xmlTool.h"
#include "vantrel/main.h"
#include "vantrel/menus/menus.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/program.h"

#include <algorithm>

namespace {

StartOptions toStartOptions(const InitRecord& record)
{
    return {.readConfiguration = record.argv != nullptr,
            .kvuToolMode = record.kvuToolMode == 1,
            .stopAfterConfiguration = record.stopAfterConfiguration == 1,
            .commandLineMode = record.commandLineMode == 1};
}

Status checkOutputMode(const OutputRecord* record)
{
    if (record != nullptr && record->mode == VREL_OUTPUT_NOT_IMPLEMENTED)
        return VREL_STATUS_FEATURE_NOT_IMPLEMENTED;
    return record != nullptr && record->mode <= VREL_OUTPUT_CONSOLE ? CLI_ERR_NONE : VREL_STATUS_INVALID_CALL_PARAMETER;
}

void enterToolModes(Words words)
{
    for (const std::string& word : words) {
        if (word == "-kvutool")
            xmltools_silent_mode = true;
        else if (word == "-updtdiscover" || word == "-flashsupport" || word == "-d")
            rztool_silent_mode = true;
    }
}

Status runCommandLine(std::span<char*> arguments)
{
    // The program's name is never read, so only that word may be missing.
    const std::span<char*> given = arguments.subspan(std::min<std::size_t>(arguments.size(), 1));
    if (std::ranges::find(given, nullptr) != given.end())
        return VREL_STATUS_INVALID_CALL_PARAMETER;

    const std::vector<std::string> words{given.begin(), given.end()};
    cfi_initAllCmdTbl();
    enterToolModes(words);
    const Status status = cfi_cmdline(words);
    // Output that never arrived leaves the user without what was asked for, or without the word that it failed.
    if (!apptrace_standard_output_lost())
        return status;
    printErrorAlways("Unable to write standard output\n");
    return status == CLI_ERR_NONE ? kFailed : status;
}

Status setFlag(bool& flag, bool value)
{
    flag = value;
    return CLI_ERR_NONE;
}

Status getFlag(std::uint8_t* out, bool value)
{
    return answerThrough(out, [value] { return value; });
}

} // namespace

VrelStatus vrel_Initialize(const InitRecord* record)
{
    if (record == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([record] { return main_start(toStartOptions(*record)); });
}

VrelStatus vrel_ReLoadAdapters(const InitRecord* record)
{
    if (record == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([record] { return main_load_adapters(record->verbose != 0); });
}

VrelStatus vrel_NparSetBitmaskOFVREL(const InitRecord* record)
{
    if (record == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([record] { return main_reread_configuration(toStartOptions(*record)); });
}

VrelStatus vrel_Cleanup()
{
    return guarded(main_stop);
}

VrelStatus vrel_GetVersion(VersionRecord* record)
{
    if (record == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([record] {
        *record = {};
        copyText(record->title, kProgramTitle);
        copyText(record->versionPlaceholder, "00.00.00");
        std::string libraryVersion;
        const Status status = cnainterface_getnetPMXAPIVersion(libraryVersion);
        copyText(record->libraryVersion, libraryVersion);
        copyText(record->legalNotice, kLegalNotice);
        copyText(record->programVersion, app_getProgramVersion());
        return library_initialized ? status : VREL_STATUS_LIB_NOT_INITIALIZED;
    });
}

VrelStatus vrel_SetOutput(const OutputRecord* record)
{
    apptrace_set_output_buffer({});
    if (const Status status = checkOutputMode(record); status != CLI_ERR_NONE)
        return status;

    cfi_setPause(record->pause == 1 && record->mode != VREL_OUTPUT_NONE);
    if (record->mode == VREL_OUTPUT_BUFFER) {
        if (record->buffer == nullptr || record->size == 0)
            return VREL_STATUS_INVALID_CALL_PARAMETER;
        apptrace_set_output_buffer({record->buffer, record->size});
    }
    return setFlag(apptrace_state.silent, record->mode == VREL_OUTPUT_NONE);
}

VrelStatus vrel_GetNonInteractiveArgsOutput(int32_t argc, char** argv, const OutputRecord* record)
{
    if (argv == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    if (const Status status = checkOutputMode(record); status != CLI_ERR_NONE)
        return status;
    if (record->mode != VREL_OUTPUT_CONSOLE)
        return VREL_STATUS_FEATURE_NOT_IMPLEMENTED;
    return guarded([&] { return runCommandLine({argv, static_cast<std::size_t>(std::max(argc, 0))}); });
}

VrelStatus vrel_MainMenuInteractive()
{
    return guarded([] { return openMenu(kMainMenu); });
}

BuiltArgsList* vrel_GetBuiltArgsList(const char* word, VrelStatus* status)
{
    constexpr int kCapacity = 100;
    static std::array<std::string, kCapacity> words;
    static std::array<char*, kCapacity> items;
    static BuiltArgsList list;

    const Status result = guarded([word] {
        if (word == nullptr) {
            words = {};
            list = {};
            return CLI_ERR_NONE;
        }
        if (list.count + 1 == kCapacity)
            return VREL_STATUS_UNABLE_TO_ALLOCATE_MEMORY;
        words[list.count] = word;
        items[list.count] = words[list.count].data();
        list = {.items = items.data(), .count = list.count + 1, .capacity = kCapacity};
        return CLI_ERR_NONE;
    });

    if (status != nullptr)
        *status = result == CLI_ERR_NONE ? CLI_ERR_NONE : VREL_STATUS_UNABLE_TO_ALLOCATE_MEMORY;
    return result == CLI_ERR_NONE ? &list : nullptr;
}

VrelStatus vrel_SetPortInstance(int32_t instance)
{
    // A port that could not be read is the user's choice all the same: nothing meant for it may reach the port that was
    // current before, and everything refuses it until another is chosen.
    if (isUnreadInstance(instance)) {
        pglob.currentInstance = instance;
        return reportUnreadInstance(instance);
    }
    if (!findPort(instance))
        return CLI_ERR_CLI_NO_PORT;
    pglob.currentInstance = instance;
    return CLI_ERR_NONE;
}

VrelStatus vrel_SetSilent(uint8_t silent)
{
    return setFlag(apptrace_state.silent, silent != 0);
}

VrelStatus vrel_GetSilent(uint8_t* silent)
{
    return getFlag(silent, apptrace_state.silent);
}

VrelStatus vrel_SetVerbose(uint8_t verbose)
{
    return setFlag(apptrace_state.silent, verbose == 0);
}

VrelStatus vrel_GetVerbose(uint8_t* verbose)
{
    return getFlag(verbose, !apptrace_state.silent);
}

VrelStatus vrel_SetInteractiveMode(uint8_t interactive)
{
    return setFlag(interactive_mode, interactive == 1);
}

VrelStatus vrel_GetInteractiveMode(uint8_t* interactive)
{
    return getFlag(interactive, interactive_mode);
}

VrelStatus vrel_SetPause(uint8_t pause)
{
    return setFlag(library_pause, pause == 1);
}

VrelStatus vrel_GetPause(uint8_t* pause)
{
    return getFlag(pause, library_pause);
}

void vrel_xmltools_SetSilent(uint32_t silent)
{
    xmltools_silent_mode = silent != 0;
}

void vrel_rztool_SetSilent(uint8_t silent)
{
    rztool_silent_mode = silent != 0;
}

VrelStatus vrel_xmltool_setPackageVersion(const char* version)
{
    if (version == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    copyText(xmltool_package_version(), version);
    return CLI_ERR_NONE;
}

const char* vrel_xmltool_getPackageVersion()
{
    return xmltool_package_version().data();
}

VrelStatus vrel_GetOEMCode(uint32_t* code)
{
    return answerThrough(code, getOEMCode);
}

VrelStatus vrel_getVantreCfgMask(uint32_t* mask)
{
    return answerThrough(mask, [] { return vantrel_bitmask1; });
}

bool vrel_getVantrelBitmask1BitValue(uint32_t bit)
{
    return bit < kMaskBits && hasFeature(static_cast<FeatureBit>(bit));
}

const char* vrel_GetStatusDescription(VrelStatus status)
{
    static char description[1024];
    return handOut(description, [status] { return describeStatus(status); });
}

const char* vrel_GetStatusDescriptionPlus(VrelStatus status)
{
    return vrel_GetStatusDescription(status);
}

const char* vrel_getNETPMXAPIErrorDescription(uint32_t status)
{
    static char description[1024];
    return handOut(description, [status] { return cnainterface_getNETPMXAPIErrorDescription(status); });
}

uint32_t vrel_cnaFreeMem(void* block)
{
    return cnaFreeMem(block);
}

VrelStatus vrel_listAllErrorReturns()
{
    return guarded(listAllStatuses);
}
