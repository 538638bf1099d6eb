#include "vantrel/flash/imageFile.h"

#include "os/files.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/versions.h"
#include "vantrel/teaming/driverInfo.h"

#include <new>

namespace {

std::optional<std::uint32_t> sizeOf(std::FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return std::nullopt;
    const long size = std::ftell(file);
    if (!std::in_range<std::uint32_t>(size) || std::fseek(file, 0, SEEK_SET) != 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(size);
}

// Ends with a line feed.
std::string versionLine(std::string_view text)
{
    const std::optional<DriverVersion> version = nutils_parse_dotted_version(text);
    return version ? vtdriver_version_to_text(*version) : "Unable to determine.\n";
}

} // namespace

ImageRead readImageFile(const std::string& path, std::vector<std::uint8_t>& image)
{
    image.clear();
    os::FileTrouble trouble = os::FileTrouble::none;
    const os::File file = os::openRegularFile(path, trouble);
    if (!file)
        return trouble == os::FileTrouble::notRegular ? ImageRead::CannotRead : ImageRead::CannotOpen;
    const std::optional<std::uint32_t> size = sizeOf(file.get());
    if (!size)
        return ImageRead::CannotRead;

    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(*size);
    } catch (const std::bad_alloc&) {
        return ImageRead::NoMemory;
    }

    // The size is only a promise: a file that is still being copied goes on beyond it.
    const bool filled = bytes.empty() || std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (!filled || std::fgetc(file.get()) != EOF || std::ferror(file.get()) != 0)
        return ImageRead::CannotRead;
    image = std::move(bytes);
    return ImageRead::Complete;
}

bool readImageOrReport(const std::string& path, std::vector<std::uint8_t>& image)
{
    const ImageRead read = readImageFile(path, image);
    if (read == ImageRead::CannotOpen)
        printErrorAlways("Unable to open file: %s\n", path);
    else if (read == ImageRead::CannotRead)
        printErrorAlways("Unable to read file: %s: it is no regular file, or not one that can be read whole\n", path);
    else if (read == ImageRead::NoMemory)
        printErrorAlways("Unable to read file: %s: there is not enough memory for it\n", path);
    return read == ImageRead::Complete;
}

bool image_file_readable(const std::string& path)
{
    os::FileTrouble trouble = os::FileTrouble::none;
    return os::openRegularFile(path, trouble) != nullptr;
}

LibraryStatus image_GetImageVersions_all(const std::string& path, FlashImageVersion& versions)
{
    versions = {};
    std::vector<std::uint8_t> image;
    if (readImageFile(path, image) != ImageRead::Complete)
        return kFailed;
    return cnainterface_getFlashImageVersion(versions, image);
}

std::optional<std::string> image_GetImageVersions(const std::string& path)
{
    FlashImageVersion versions{};
    if (image_GetImageVersions_all(path, versions) != CLI_ERR_NONE)
        return std::nullopt;
    return std::string{textOf(versions.ImageVersion)};
}

Status image_update_images_by_instance_viewver(const std::string& path)
{
    const std::optional<std::string> version = image_GetImageVersions(path);
    if (!version) {
        printError("Unable to determine Flash Image Version for file: %s\n", path);
        return kFailed;
    }
    print("File                : %s\n", path);
    print("Flash Image Version : %s\n", *version);
    return CLI_ERR_NONE;
}

void image_display_flash_versions(const std::string& path, int instance)
{
    const std::optional<Port> port = findPort(instance);
    print("Installed flash version      : %s", versionLine(port ? textOf(port->adapter.adapter.FlashVersion) : ""));
    print("To be installed flash version: %s", versionLine(image_GetImageVersions(path).value_or("")));
}

void traceImageVersions(const FlashImageVersion& versions)
{
    trace("ImageVersion         : %s\n", versions.ImageVersion);
    trace("FCFirmwareVersion    : %s\n", versions.FCFirmwareVersion);
    trace("FCoEFirmwareVersions : %s\n", versions.FCoEFirmwareVersions);
    trace("NICFirmwareVersion   : %s\n", versions.NICFirmwareVersion);
}
