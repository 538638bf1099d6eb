/*
 * Holds an image file against the adapter behind a port instance, either asking whether the image
 * suits the card or whether the card's flash already holds it. Both functions hand the file's
 * bytes to the library through the adapter's handle.
 */
#include "vantrel/flash/imageValidation.h"

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/flash/imageFile.h"

LibraryStatus image_ValidateImage(const std::string& path, int instance, bool& mismatch)
{
    // Cleared ahead of the early returns, so a missing port or an unreadable file does not leave
    // the caller's old value standing.
    mismatch = false;
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;
    std::vector<std::uint8_t> image;
    if (readImageFile(path, image) != ImageRead::Complete)
        return kFailed;

    std::uint32_t unused = 0;
    const LibraryStatus status = cnainterface_ValidateFlashImage(port->adapter.adapter_handle, image, unused);
    mismatch = status == CLI_ERR_PMX_IMAGE_MISMATCH;
    return mismatch ? LibraryStatus{} : status;
}

LibraryStatus image_validate_images_by_instance_implementation(int instance, const std::string& path)
{
    if (path.empty()) {
        trace("ERROR: parameter flashImageFile is NULL\n");
        return CLI_ERR_CLI_INV;
    }
    std::vector<std::uint8_t> image;
    // The file comes before the port here: with both bad, the answer is kFailed and not
    // CLI_ERR_CLI_PORTINV.
    if (!readImageOrReport(path, image))
        return kFailed;
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;

    const std::string_view model = textOf(port->adapter.adapter.Model);
    print("About to validate flash on the adapter %s vs. the image in the file: %s\n", model, path);
    const LibraryStatus status = cnainterface_PostValidateFirmwareImage(port->adapter.adapter_handle, image);
    if (status == CLI_ERR_NONE)
        print("Successfully validated flash on adapter %s.\n", model);
    else if (isNotSupported(status))
        print("Validation feature not supported for this adapter %s.\n", model);
    else
        print("Failed to validate flash on adapter %s.\n", model);
    // A card without the feature gets its own message, yet its status is still a failure to the
    // caller.
    return status;
}
