#include "vantrel/flash/imageUpdate.h"

#include "core/appConfig.h"
#include "core/coreErr.h"
#include "core/featureMasks.h"
#include "core/modes.h"
#include "framework/menuInput.h"
#include "os/files.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/cnaFlash.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portActions.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/flash/cardReset.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/prompts.h"

#include <algorithm>

namespace {

constexpr int kMaxAttempts = 100;

enum class Activation { Reset, Reboot, Cancelled };

int configuredAttempts()
{
    const TextSetting& setting = genericText(GenericText::FlashAttempts);
    return setting.active ? std::clamp(toNumber(setting.value), 1, kMaxAttempts) : 1;
}

FileNameAnswer askForImageName(int instance)
{
    print("Enter a file name or Hit <RETURN> to abort: ");
    FileNameAnswer answer = menu_readFileName();
    if (answer.name && !isQuietToolMode()) {
        image_display_flash_versions(os::nativePath(*answer.name), instance);
    } else if (!answer.name && !answer.tooLong) {
        print("\n");
        printError("Unable to read filename from user.\n");
    }
    return answer;
}

// Leaves the native path of a file that opens in `chosen`.
Status chooseImageFile(int instance, const std::optional<std::string>& given, std::string& chosen)
{
    const bool ask = isInteractive() && !(library_mode_flag && isQuietToolMode());
    const FileNameAnswer answer = ask ? askForImageName(instance) : FileNameAnswer{.name = given};
    if (answer.tooLong)
        return CLI_ERR_CLI_INVFILE;
    const std::optional<std::string>& name = answer.name;
    if (!name)
        return ask ? kFailed : kNoImageGiven;
    if (name->empty()) {
        printError("No file was specified.\n");
        return kFailed;
    }
    chosen = os::nativePath(*name);
    if (!image_file_readable(chosen)) {
        printError("Unable to open file: %s\n", chosen);
        return kFailed;
    }
    return CLI_ERR_NONE;
}

// Nothing when the library cannot tell: the card is then left running, and the user is told why.
std::optional<bool> readResetSupport(const Port& port)
{
    bool supported = false;
    if (const LibraryStatus status = cnainterface_isChipResetSupported(port.adapter.adapter_handle, supported);
        status != CLI_ERR_NONE) {
        printWarning("Unable to tell whether this card can be reset (%s); it is not reset.\n", status.reason());
        return std::nullopt;
    }
    return supported;
}

// The boot settings come first. Where they allow a reset, the user decides if there is one to ask, else the caller.
Activation decideActivation(const Port& port, const std::optional<AdapterBootInfo>& boot, bool resetRequested)
{
    if (!isInteractive() || isQuietToolMode()) {
        if (resetRequested && !boot)
            printWarning("The boot settings of this card cannot be read; it is not reset.\n");
        return allowsUnattendedReset(boot) && resetRequested ? Activation::Reset : Activation::Reboot;
    }

    if (nutils_ProceedQuestion("Load Flash (Boot & Firmware images)?") != Answer::Yes)
        return Activation::Cancelled;
    if (!allowsAttendedReset(boot)) {
        if (boot)
            print("NOTE: Boot From SAN mode is enabled, so card reset must not happen.\n");
        else
            print("NOTE: The boot settings of this card cannot be read, so card reset must not happen.\n");
        return Activation::Reboot;
    }
    if (!readResetSupport(port).value_or(false))
        return Activation::Reboot;

    const Answer answer = nutils_ProceedQuestion_with_Cancel("Activate flash update when update complete (card reset)");
    if (answer == Answer::Cancel)
        return Activation::Cancelled;
    return answer == Answer::Yes ? Activation::Reset : Activation::Reboot;
}

LibraryStatus loadImage(const Port& port, const std::string& path, bool resetWanted, FlashUpdateResult* result,
                        bool* resetUnknown)
{
    print("Loading file %s, please wait ...\n", path);
    trace("Value in reset=%d\n", resetWanted);
    bool reset = false;
    if (resetWanted) {
        const std::optional<bool> supported = readResetSupport(port);
        reset = supported.value_or(false);
        if (!supported && resetUnknown != nullptr)
            *resetUnknown = true;
    }
    const LibraryStatus status =
        cnainterface_loadFlashImageV3(port.adapter.adapter_handle, path, reset, hasFeature(FeatureBit::FlashOptionA),
                                      hasFeature(FeatureBit::FlashOptionB), result);
    if (status == CLI_ERR_NONE && !reset)
        image_print_reboot_banner();
    // A menu session answers 0 whatever happened, so its user learns of the failure only here.
    if (status != CLI_ERR_NONE && isInteractive() && !isQuietToolMode())
        printError("The flash was not updated: %s\n", cliret_getDescription(status));
    return status;
}

LibraryStatus image_update_images_by_instance_implementation_of_imp(int instance,
                                                                    const std::optional<std::string>& given, bool reset,
                                                                    FlashUpdateResult* result, bool* resetUnknown)
{
    if (result != nullptr)
        *result = {};
    if (resetUnknown != nullptr)
        *resetUnknown = false;
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;
    if (getSuppressionCode_Flash_Update_Functionality_For_Tamsa() && nicadapter_isTamsaAdapter(port->adapter)) {
        print("\n\tFlash Update not available for this adapter - %s.\n", port->adapter.adapter.Model);
        return CLI_ERR_CLI_NOT_SUPPORTED_FOR_CNA;
    }

    const std::optional<AdapterBootInfo> boot = readBootInfo(*port);
    if (!boot)
        trace("cnainterface_getAdapterBootInfo() call fails\n");

    std::string path;
    if (const Status status = chooseImageFile(instance, given, path); status != CLI_ERR_NONE)
        return status;
    const Activation activation = decideActivation(*port, boot, reset);
    if (activation == Activation::Cancelled)
        return CLI_ERR_CLI_USER_CANCELED;
    if (resetUnknown != nullptr && reset && !boot)
        *resetUnknown = true;
    return loadImage(*port, path, activation == Activation::Reset, result, resetUnknown);
}

} // namespace

LibraryStatus image_update_images_by_instance_implementation(int instance, const std::optional<std::string>& path,
                                                             bool reset, FlashUpdateResult* result, bool* resetUnknown)
{
    const int attempts = configuredAttempts();
    LibraryStatus status = kFailed;
    for (int attempt = 0; attempt < attempts && status != CLI_ERR_NONE; ++attempt) {
        trace("Flash update loop_idx=%d\n", attempt);
        status = image_update_images_by_instance_implementation_of_imp(instance, path, reset, result, resetUnknown);
        trace("rc of image_update_images_by_instance_implementation rc = %d\n", static_cast<Status>(status));
    }
    return status;
}

Status image_update_images_by_instance(int instance, const std::optional<std::string>& path, bool reset)
{
    traceEntry();
    return image_update_images_by_instance_implementation(instance, path, reset, nullptr);
}

Status image_update_images_for_all_adapters(const std::string& path, bool reset)
{
    return forEachCard(Combine::Sum, CLI_ERR_CLI_NO_PORT, [&](int instance) {
        print("=== Updating images for %lld. CNA Port Index ===\n", instance + 1);
        return image_update_images_by_instance(instance, path, reset);
    });
}

Status image_update_images_interactive()
{
    if (!hasCurrentPort())
        return reportNoPorts();
    // Without prompts the file cannot be asked for: this is the refusal of a command line that names none.
    if (!isInteractive()) {
        Core_PrintReturnCodeMessage(CLI_ERR_CLI_INV);
        return CLI_ERR_CLI_INV;
    }
    return pauseAfterOutput(image_update_images_by_instance(nicadapter_getCurrentInstance(), std::nullopt, true));
}

Status image_update_MPI_FW_for_all_ports()
{
    return forEachPort({.failure = CLI_ERR_CLI_FN_NOT_IMPLEMENTED}, [](int instance) {
        if (nicadapter_isBrannotPort(instance))
            print("=== Updating MPI FW for %lld. CNA Port Index ===\n", instance + 1);
        else
            print("=== Updating Active FW for %lld. CNA Port Index ===\n", instance + 1);
        return PORT_DCB_NotImplementedYet();
    });
}
