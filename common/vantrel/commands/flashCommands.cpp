// The commands that update and validate the flash, and reset cards.
#include "vantrel/commands/flashCommands.h"

#include "vantrel/adapter/portActions.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/flash/cardReset.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/flash/imageUpdate.h"
#include "vantrel/flash/imageValidation.h"
#include "vantrel/flash/offlineFlash.h"
#include "vantrel/support/words.h"

namespace {

constexpr Keyword kReset{"reset"};
constexpr Keyword kNoReset{"noreset"};

bool isResetWord(std::string_view word)
{
    return kReset(word) || kNoReset(word);
}

Status takeResetWord(std::string_view word)
{
    return isResetWord(word) ? setAndCheckOption(Option::ChipReset, word) : CLI_ERR_CLI_INV;
}

// What stands before the file: nothing, a port, a reset word, or both in that order.
Status takeWordsBeforeFile(Words words, std::string_view file)
{
    if (words.empty())
        return nutils_is_decimal_string(file) || isResetWord(file) ? CLI_ERR_CLI_INV : CLI_ERR_NONE;
    if (!nutils_is_decimal_string(words.front()))
        return words.size() == 1 ? takeResetWord(words.front()) : CLI_ERR_CLI_INV;
    if (words.size() == 1)
        return isResetWord(file) ? CLI_ERR_CLI_INV : asInvalidWord(selectPortWord(words.front()));

    const Status status = selectPortWord(words.front());
    return status != CLI_ERR_NONE ? status : takeResetWord(words.back());
}

Status cl2_validate_port_args_for_images(Words words)
{
    setOption(Option::ChipReset, kReset.word);
    if (words.empty() || words.size() > 3)
        return CLI_ERR_CLI_INV;
    const Status status = takeWordsBeforeFile(words.first(words.size() - 1), words.back());
    return status != CLI_ERR_NONE ? status : setAndCheckOption(Option::FirmwareFile, words.back());
}

struct ImageOptions {
    std::string file;
    bool reset;
};

std::optional<ImageOptions> imageOptions()
{
    const std::optional<std::string> file = optionText(Option::FirmwareFile);
    const std::string resetWord = optionText(Option::ChipReset).value_or("");
    if (!file || !isResetWord(resetWord))
        return std::nullopt;
    return ImageOptions{*file, kReset(resetWord)};
}

Status cl2_offline_flash()
{
    const std::optional<ImageOptions> options = imageOptions();
    if (!options)
        return kNoImageGiven;
    return image_offline_flash_by_instance_main(options->file, options->reset, selectedPort());
}

Status cl2_update_images_viewver_params(Words words)
{
    return words.size() == 1 ? setAndCheckOption(Option::FirmwareFile, words.front()) : CLI_ERR_CLI_INV;
}

Status cl2_update_images_viewver()
{
    const std::optional<std::string> file = optionText(Option::FirmwareFile);
    return file ? image_update_images_by_instance_viewver(*file) : kNoImageGiven;
}

Status cl2_cardreset_impl(int instance)
{
    if (!findPort(instance))
        return CLI_ERR_CLI_NO_PORT;
    print("=== Card Reset for %lld. CNA Port Index ===\n", instance + 1);
    return image_card_reset_by_instance(instance);
}

Status resetAllCards()
{
    return forEachPort({}, cl2_cardreset_impl);
}

Status cl2_validateflash_params(Words words)
{
    if (words.size() != 2)
        return CLI_ERR_CLI_INV;
    if (const Status status = selectPortOrAllWord(words.front()); status != CLI_ERR_NONE)
        return status == CLI_ERR_CLI_PORTINV ? CLI_ERR_CLI_INV : status;
    return setAndCheckOption(Option::MiniDumpFile, words.back());
}

Status validateFlash(int instance)
{
    return image_validate_images_by_instance_implementation(instance, optionText(Option::MiniDumpFile).value_or(""));
}

Status validateAllFlashes()
{
    return forEachPort({.banner = "=== Validating flash for %lld. CNA Port Index ===\n",
                        .spaced = true,
                        .makeCurrent = true,
                        .failure = CLI_ERR_CLI_FLASH_VALIDATION_ERROR},
                       validateFlash);
}

// The parts of the flash were once updated one by one; the switches remain, say that they do nothing and answer 190,
// once for one port as for all.
constexpr Format kBiosBanner = "=== Updating BIOS for %lld. CNA Port Index ===\n";
constexpr Format kFCodeBanner = "=== Updating FCode for %lld. CNA Port Index ===\n";
constexpr Format kPxeBanner = "=== Updating PXE for %lld. CNA Port Index ===\n";
constexpr Format kFlashBanner = "=== Updating Flash for %lld. CNA Port Index ===\n";

Status announceNotImplemented(int)
{
    return PORT_DCB_NotImplementedYet();
}

template <const Format& Banner>
Status partialUpdate()
{
    if (selectedPort())
        return PORT_DCB_NotImplementedYet();
    return forEachPort({.banner = Banner, .failure = CLI_ERR_CLI_FN_NOT_IMPLEMENTED}, announceNotImplemented);
}

constexpr CommandRow kCommands[] = {
    {.key = "-upduefi",
     .name = "cl2_upduefi",
     .params = optionalPort,
     .handler = partialUpdate<kBiosBanner>,
     .changes = alwaysChanges},
    {.key = "-updfcode",
     .name = "cl2_updfcode",
     .params = optionalPort,
     .handler = partialUpdate<kFCodeBanner>,
     .changes = alwaysChanges},
    {.key = "-updpxe",
     .name = "cl2_updpxe",
     .params = optionalPort,
     .handler = partialUpdate<kPxeBanner>,
     .changes = alwaysChanges},
    {.key = "-updflash",
     .name = "cl2_updflash",
     .params = optionalPort,
     .handler = partialUpdate<kFlashBanner>,
     .changes = alwaysChanges},
    {.key = "-updmpi",
     .name = "cl2_updmpi",
     .params = optionalPort,
     .handler = onePortOrAll<announceNotImplemented, image_update_MPI_FW_for_all_ports>,
     .changes = alwaysChanges},
    {.key = "-updimages",
     .name = "cl2_update_images",
     .params = behindPortGuard<cl2_validate_port_args_for_images>,
     .handler = cl2_update_images,
     .changes = alwaysChanges},
    {.key = "-updimages_viewver",
     .name = "cl2_update_images_viewver",
     .params = cl2_update_images_viewver_params,
     .handler = cl2_update_images_viewver},
    {.key = "-offline_flash",
     .name = "cl2_offline_flash",
     .params = behindPortGuard<cl2_validate_port_args_for_images>,
     .handler = cl2_offline_flash,
     .changes = alwaysChanges},
    {.key = "-offline_enable_devices",
     .name = "cl2_offline_enable_devices",
     .handler = image_offline_enable_devices,
     .changes = alwaysChanges},
    {.key = "-offline_restore",
     .name = "cl2_offline_restore",
     .handler = image_offline_restore_devices,
     .changes = alwaysChanges},
    {.key = "-cardreset",
     .name = "cl2_cardreset",
     .params = optionalPort,
     .handler = onePortOrAll<cl2_cardreset_impl, resetAllCards>,
     .changes = alwaysChanges},
    {.key = "-validateflash",
     .name = "cl2_validateflash",
     .params = behindPortGuard<cl2_validateflash_params, reportingPortGuard>,
     .handler = onePortOrAll<validateFlash, validateAllFlashes>},
};

} // namespace

Status cl2_update_images()
{
    const std::optional<ImageOptions> options = imageOptions();
    if (!options)
        return kNoImageGiven;
    if (const std::optional<int> port = selectedPort())
        return image_update_images_by_instance(*port, options->file, options->reset);
    return image_update_images_for_all_adapters(options->file, options->reset);
}

CommandTable flashCommands()
{
    return kCommands;
}
