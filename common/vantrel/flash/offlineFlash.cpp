#include "vantrel/flash/offlineFlash.h"

#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/cnaFlash.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/flash/cardReset.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/support/appReturn.h"

#include <algorithm>

namespace {

// A card that says it cannot be reset is asked for the reset all the same, and the user learns that it may not happen.
// One that cannot say is not reset, as on every other road.
bool tellResetSupport(const Port& port)
{
    bool supported = false;
    if (const LibraryStatus status = cnainterface_isChipResetSupported(port.adapter.adapter_handle, supported);
        status != CLI_ERR_NONE) {
        print("Unable to tell whether this adapter can be reset (%s); it is not reset.\n", status.reason());
        return false;
    }
    if (!supported)
        print("Reset is not supported for this adapter.\n");
    return true;
}

// The failures whose text speaks for itself.
constexpr Status kFlashFailures[] = {
    CNA_STATUS_FLASH_READ_FAILED,      CNA_STATUS_FLASH_WRITE_FAILED, CNA_STATUS_NOT_SUPPORTED,
    CNA_STATUS_IMAGE_MISMATCH,         CNA_STATUS_IMAGE_CORRUPT,      CNA_STATUS_CHIP_RESET_ERROR,
    CNA_STATUS_ISOLATION_NEEDS_REBOOT,
};

// The refusal of someone who is no administrator is not the library's, and has been reported already.
void printLibraryError(const LibraryStatus& status)
{
    if (status != CLI_ERR_CLI_USER_NOT_PRIVILEGED_FOR_OPERATION)
        print("ERROR: (Lib netPMXAPI ERROR) %s\n", status.reason());
}

bool readOrReport(const std::string& path, std::vector<std::uint8_t>& image)
{
    const ImageRead read = readImageFile(path, image);
    if (read == ImageRead::CannotOpen)
        print("Error opening flash image file=%s\n", path);
    else if (read == ImageRead::CannotRead)
        print("Error while reading file=%s\n", path);
    else if (read == ImageRead::NoMemory)
        print("Error allocating image buffer for file=%s\n", path);
    return read == ImageRead::Complete;
}

Status reportFailedLoad(int instance, const LibraryStatus& libraryStatus)
{
    if (std::ranges::count(kFlashFailures, static_cast<Status>(libraryStatus)) != 0)
        print("ERROR: %s\n", cnainterface_getNETPMXAPIErrorDescription(libraryStatus));
    else
        printLibraryError(libraryStatus);
    print("Failed to update flash (offline) for %lld. CNA Port Index\n", instance + 1);
    return cliret_PMXErr2CLIErr(libraryStatus);
}

Status image_update_ofline_images_by_instance(FlashImage image, bool reset, int instance)
{
    if (image.empty()) {
        print("Flash image file error - NULL or size 0\n");
        return CLI_ERR_CLI_INV;
    }
    print("\n");
    print("=== About to update flash (offline) for %lld. CNA Port Index ===\n", instance + 1);
    const std::optional<Port> port = findPort(instance);
    if (!port) {
        print("No adapter available.\n");
        return CLI_ERR_CLI_NO_PORT;
    }

    const std::optional<AdapterBootInfo> boot = readBootInfo(*port);
    const bool supportKnown = !reset || tellResetSupport(*port);
    if (reset && !boot)
        print("Unable to read the boot settings of this adapter; it is not reset.\n");
    const bool resetWithheld = reset && (!supportKnown || !allowsUnattendedReset(boot));
    const LibraryStatus status =
        cnainterface_disableAndLoadFlashImageBufferV2(port->adapter.adapter_handle, image, reset && !resetWithheld);
    if (status != CLI_ERR_NONE)
        return reportFailedLoad(instance, status);

    print("Successfully updated flash (offline) for %lld. CNA Port Index\n", instance + 1);
    if (resetWithheld)
        image_print_reboot_banner();
    return CLI_ERR_NONE;
}

} // namespace

Status image_offline_flash_by_instance_main(const std::string& path, bool reset, std::optional<int> instance)
{
    std::vector<std::uint8_t> image;
    if (!readOrReport(path, image))
        return CLI_ERR_CLI_INV;

    const auto flash = [&](int target) { return image_update_ofline_images_by_instance(image, reset, target); };
    const Status status = instance ? flash(*instance) : forEachCard(Combine::FirstFailure, CLI_ERR_CLI_NO_PORT, flash);
    return status != CLI_ERR_NONE ? CLI_ERR_CLI_FLASH_UPDATE_ERROR : CLI_ERR_NONE;
}

Status image_offline_enable_devices()
{
    print("About to start enabling devices (offline)\n");
    print("This may take several minutes. Please wait ...\n");
    const LibraryStatus status = cnainterface_isolateMorvekNics();
    if (status == CLI_ERR_NONE) {
        print("Successfully enabled devices (offline)\n");
        return status;
    }
    if (status == CNA_STATUS_ISOLATION_NEEDS_REBOOT)
        print("Please reboot the system before moving on the next command\n");
    else
        printLibraryError(status);
    print("Failed to enable devices (offline)\n");
    return status;
}

Status image_offline_restore_devices()
{
    print("About to start restoring devices (offline)\n");
    print("This may take several minutes. Please wait ...\n");
    const LibraryStatus status = cnainterface_restoreMorvekNics();
    if (status == CLI_ERR_NONE) {
        print("Successfully restored devices (offline)\n");
        return status;
    }
    printLibraryError(status);
    print("Failed to restore devices (offline)\n");
    return status;
}
