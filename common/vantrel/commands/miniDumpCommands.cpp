// The commands that save a firmware mini-dump and say what it captures.
#include "vantrel/commands/appCmdTbl.h"

#include "core/featureMasks.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/flash/captureMask.h"
#include "vantrel/flash/miniDump.h"
#include "vantrel/support/words.h"

namespace {

constexpr Keyword kForce{"force"};
constexpr Keyword kNoForce{"noforce"};
constexpr Keyword kSet{"set"};

enum class MaskMode { Info, Set };

MaskMode minidump_mask_mode = MaskMode::Info;

Status cl2_minidump_params(Words words)
{
    if (words.size() < 2 || words.size() > 3)
        return CLI_ERR_CLI_INV;
    if (const Status status = selectPortWord(words[0]); status != CLI_ERR_NONE)
        return status;
    if (const Status status = setAndCheckOption(Option::MiniDumpFile, words[1]); status != CLI_ERR_NONE)
        return status;
    return setAndCheckOption(Option::MiniDumpParam, words.size() == 3 ? words[2] : kNoForce.word);
}

Status cl2_minidump()
{
    const std::optional<int> port = selectedPort();
    const std::optional<std::string> file = optionText(Option::MiniDumpFile);
    const std::string forceWord = optionText(Option::MiniDumpParam).value_or("");
    if (!port || !file || !(kForce(forceWord) || kNoForce(forceWord)))
        return CLI_ERR_CLI_INV;
    return image_get_fw_minidump_impl_v2(file, *port, kForce(forceWord));
}

void printExpectedWords(Keyword one, Keyword other)
{
    print("Invalid input parameters. Expecting %s|%s.\n", one.word, other.word);
}

// The state, and optionally the level.
Status takeCaptureSettings(Words words)
{
    if (const Status status = setAndCheckOption(Option::MiniDumpEnable, words.front()); status != CLI_ERR_NONE) {
        printExpectedWords(nutils_is_on, nutils_is_off);
        return status;
    }
    return words.size() > 1 ? setAndCheckOption(Option::MiniDumpLevel, words[1]) : CLI_ERR_NONE;
}

Status captureMaskGuard()
{
    if (hasFeature(FeatureBit::MiniDumpCaptureMask))
        return reportingPortGuard();
    print("Feature (Capture Mask State/Level) not supported for this OS/port/driver.\n");
    return CLI_ERR_CLI_INV;
}

bool setsTheMask(Words words)
{
    return !words.empty() && kSet(words.front());
}

Status cl2_minidump_mask_params(Words words)
{
    if (words.empty() || words.size() > 4 || !(kSet(words[0]) || nutils_is_info(words[0]))) {
        printExpectedWords(nutils_is_info, kSet);
        return CLI_ERR_CLI_INV;
    }
    minidump_mask_mode = kSet(words[0]) ? MaskMode::Set : MaskMode::Info;

    const Status status = words.size() > 1 ? selectPortOrAllWord(words[1]) : CLI_ERR_NONE;
    if (status == CLI_ERR_CLI_NO_PORT)
        print("Invalid cna_port_inst.");
    if (status != CLI_ERR_NONE || minidump_mask_mode == MaskMode::Info)
        return status;
    return words.size() > 2 ? takeCaptureSettings(words.subspan(2)) : CLI_ERR_CLI_INV;
}

// The banner comes also when there is only one port to serve.
Status onSelectedPortOrAll(Format banner, const std::function<Status(int)>& action)
{
    const PortLoop loop{.banner = banner, .failure = kFailed};
    const std::optional<int> port = selectedPort();
    if (!port)
        return forEachPort(loop, action);
    printBanner(loop, *port);
    return action(*port);
}

Status cl2_minidump_mask()
{
    if (minidump_mask_mode == MaskMode::Info)
        return onSelectedPortOrAll("*** Displaying Mini Dump Settings for %lld. CNA Port Index ***\n",
                                   image_FWMiniDumpWithCaptureMask_Display);

    if (checkOption(Option::MiniDumpEnable) != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    const bool enable = nutils_is_on(*optionText(Option::MiniDumpEnable));
    std::optional<int> level;
    if (const std::optional<std::string> text = optionText(Option::MiniDumpLevel))
        level = toNumber(*text);
    return onSelectedPortOrAll("*** Setting Mini Dump Parameters for %lld. CNA Port Index ***\n", [&](int instance) {
        return image_FWMiniDumpWithCaptureMask_Set(instance, enable, level);
    });
}

constexpr CommandRow kCommands[] = {
    {.key = "-minidump",
     .name = "cl2_minidump",
     .params = behindPortGuard<cl2_minidump_params, reportingPortGuard>,
     .handler = cl2_minidump,
     .changes = alwaysChanges},
    {.key = "-minidump_mask",
     .name = "cl2_minidump_mask",
     .params = behindPortGuard<cl2_minidump_mask_params, captureMaskGuard>,
     .handler = cl2_minidump_mask,
     .changes = setsTheMask},
};

} // namespace

CommandTable miniDumpCommands()
{
    return kCommands;
}
