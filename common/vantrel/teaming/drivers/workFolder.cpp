#include "vantrel/teaming/drivers/workFolder.h"

#include "core/appTrace.h"
#include "os/files.h"
#include "os/folders.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/drivers/packageFiles.h"
#include "zip/zipReader.h"

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::size_t kMaxPathLength = 259;
constexpr std::size_t kChunkSize = 128 * 1024;

// Windows takes these for devices in every folder, whatever their extension.
bool isDeviceName(std::string_view name)
{
    constexpr std::string_view kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    constexpr std::string_view kPortDigits = "0123456789\xB9\xB2\xB3"; // the superscripts count too

    const std::string stem = toUpper(cfgn_trim_right(name.substr(0, name.find('.'))));
    if (stem.starts_with("COM") || stem.starts_with("LPT"))
        return stem.size() == 4 && consistsOf(stem.substr(3), kPortDigits);
    return std::ranges::count(kDevices, stem) != 0;
}

// Windows drops the points and blanks at the end of a name, and a colon names a drive or a stream.
bool isPlainFileName(std::string_view name)
{
    return !consistsOf(name, ". ") && name.find(':') == std::string_view::npos && !isDeviceName(name);
}

os::File createOutput(const std::string& path, std::string_view name)
{
    os::File file;
    errno = path.size() > kMaxPathLength ? ENAMETOOLONG : isPlainFileName(name) ? 0 : EINVAL;
    if (errno == 0)
        file = os::openFile(path, "wb");
    if (file)
        trace("The file '%s' was opened. errno=0x%x\n", path, errno);
    else
        printError("The file '%s' was not opened. errno=0x%x\n", path, errno);
    return file;
}

Status reportReaderError(const ZipArchive& archive)
{
    printError("error %d\n", archive.lastError);
    return kFailed;
}

Status extractEntry(ZipArchive& archive, const std::string& entryName, std::span<char> buffer)
{
    const std::string name = nutils_basename(entryName);
    if (name.empty())
        return CLI_ERR_NONE; // a folder
    const OpenZipEntry entry = zipr_open_entry(archive, entryName, {.ignoreCase = true});
    if (!entry)
        return reportReaderError(archive);
    const std::string path = findInFolder(vtdriver_get_wip_dir(), name);
    os::File output = createOutput(path, name);
    if (!output)
        return kFailed;

    std::optional<std::size_t> count;
    while ((count = zipr_read_entry(*entry, buffer)) > 0u) {
        if (std::fwrite(buffer.data(), 1, *count, output.get()) != *count) {
            printError("The file '%s' was not written. errno=0x%x\n", path, errno);
            return kFailed;
        }
    }
    if (!count)
        return reportReaderError(archive);
    if (std::fclose(output.release()) == 0)
        return CLI_ERR_NONE;
    printError("The file '%s' was not closed\n", path);
    return kFailed;
}

void vtdriver_delete_file(const std::string& path)
{
    if (!os::isReachable(path)) {
        if (errno == EACCES)
            trace("Access denied: file's %s permission setting does not allow specified access\n", path);
        else if (errno == ENOENT)
            trace("A Filename or path not found (%s).\n", path);
        else
            trace("Unknown error while accessing file %s.\n", path);
        return;
    }
    if (!os::makeWritable(path))
        trace("Unable to change permissions\n");
    if (!os::removeFile(path))
        trace("Unable to unlink file %s\n", path);
}

std::string_view whyNotRemoved(int error)
{
    switch (error) {
    case ENOTEMPTY:
        return "The folder is not empty.";
    case ENOENT:
        return "The folder was not found.";
    case EACCES:
        return "Access to the folder was denied.";
    default:
        return "The cause is unknown.";
    }
}

} // namespace

std::string vtdriver_get_wip_dir()
{
    return installedPath("wip");
}

Status vtdriver_unzip_to_wip(const std::string& archivePath)
{
    if (!os::createFolder(vtdriver_get_wip_dir())) {
        printError("Unable to create dir: %s\n", vtdriver_get_wip_dir());
        return kFailed;
    }
    errno = 0;
    ZipError error{};
    const std::unique_ptr<ZipArchive> archive = zipr_open_archive(archivePath, error);
    if (!archive) {
        printError("error %d errno=%d.\n", error, errno);
        return kFailed;
    }

    std::vector<char> buffer(kChunkSize);
    for (const ZipDirEntry& entry : archive->directory)
        if (const Status status = extractEntry(*archive, entry.name, buffer); status != CLI_ERR_NONE)
            return status;
    return CLI_ERR_NONE;
}

Status cleanWipDir()
{
    const std::string folder = vtdriver_get_wip_dir();
    const std::optional<std::vector<std::string>> names = os::listFolder(folder);
    if (!names) {
        printAt(TraceLevel::Detail, errno == EINVAL
                                        ? Format{"cleanWipDir: Invalid filename specification."}
                                        : Format{"cleanWipDir: File specification that could not be matched."});
        return CLI_ERR_NONE;
    }
    for (const std::string& name : *names)
        vtdriver_delete_file(os::joinPath(folder, name));
    if (os::removeFolder(folder))
        return CLI_ERR_NONE;

    const std::string_view cause = whyNotRemoved(errno);
    trace("Unable to delete wip dir %s\n", folder);
    trace("%s\n", cause);
    return kFailed;
}
