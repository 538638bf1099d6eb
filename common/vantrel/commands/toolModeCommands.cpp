// The commands that open the OEM update mode and the KVU tool mode.
#include "vantrel/commands/appCmdTbl.h"

#include "core/modes.h"
#include "core/scoped.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/help.h"
#include "vantrel/flash/imageUpdate.h"
#include "vantrel/flash/kvu/xmlTool.h"
#include "vantrel/flash/oem/discoveryReport.h"
#include "vantrel/flash/oem/help.h"
#include "vantrel/flash/oem/rztool.h"
#include "vantrel/flash/oem/state.h"

namespace {

// A report has an entry for every card that the library counts, also for one that could not be read; only a host
// without any has nothing to report.
Status reportGuard()
{
    return pglob.padapters.empty() ? portGuard() : CLI_ERR_NONE;
}

// An image file, then "inventory" or a report file. Further words are not read.
Status cl2_updtdiscover_params(Words words)
{
    if (words.empty())
        return CLI_ERR_CLI_INV;
    if (const Status status = setAndCheckOption(Option::FirmwareFile, words[0]);
        status != CLI_ERR_NONE || words.size() == 1)
        return status;
    if (!equalsIgnoreCase(words[1], "inventory"))
        return setAndCheckOption(Option::FirmwareFile2, words[1]);
    rztool_get_globals().inventory_only = true;
    return CLI_ERR_NONE;
}

Status cl2_updtdiscover()
{
    // Options outlive a command, and the next report must not overwrite this one.
    const ScopeExit forgetReportFile{[] { clearOption(Option::FirmwareFile2); }};

    const std::optional<std::string> image = optionText(Option::FirmwareFile);
    if (!image)
        return kNoImageGiven;
    return rztool_main_discovery({.imageFile = *image, .reportFile = optionText(Option::FirmwareFile2)});
}

Status showErrorInfo()
{
    rztool_silent_mode = false;
    cfi_printErrorInfo();
    return CLI_ERR_NONE;
}

struct TextSwitch {
    OemSwitch name;
    Status (*show)();
};

// As the first word these need no adapter.
constexpr TextSwitch kTextSwitches[] = {
    {{"v", "version"}, rztool_dispaly_version},
    {{"h", "help"}, rztool_dispaly_help},
    {{"ei"}, showErrorInfo},
    {kBoardConfigHelpSwitch, rztool_display_boardcfg_help},
};

// The mode has its own syntax, so all of its work happens here, where the words are at hand.
Status cl2_flashsupport_params(Words words)
{
    const std::string first = words.empty() ? "" : words.front();
    for (const TextSwitch& text : kTextSwitches)
        if (text.name.matches(first))
            return text.show();

    const Status guard = rztool_writesReport(first) ? reportGuard() : portGuard();
    if (guard == CLI_ERR_NONE || kSupportedSwitch.matches(first))
        return rztool_main(words);
    trace("NO CNA(s) detected.");
    return guard;
}

Status cl2_netutilssupport_params(Words words)
{
    netutils_support_mode = true;
    return cl2_flashsupport_params(words);
}

constexpr auto discoveryWords = behindPortGuard<cl2_updtdiscover_params, reportGuard>;

constexpr CommandRow kCommands[] = {
    {.key = "-updtdiscover", .name = "cl2_updtdiscover", .params = discoveryWords, .handler = cl2_updtdiscover},
    {.key = "-d", .name = "cl2_updtdiscover_d", .params = discoveryWords, .handler = cl2_updtdiscover},
    {.key = "-flashsupport",
     .name = "cl2_flashsupport",
     .params = cl2_flashsupport_params,
     .handler = noAction,
     .changes = rztool_changesHost},
    {.key = "-netutils",
     .name = "cl2_netutilssupport",
     .params = cl2_netutilssupport_params,
     .handler = noAction,
     .changes = rztool_changesHost},
    {.key = "-kvutool",
     .name = "cl2_kvutool",
     .params = xmltool_analyze_user_input,
     .handler = xmltool_process,
     .changes = xmltool_changesHost},
};

} // namespace

CommandTable toolModeCommands()
{
    return kCommands;
}
