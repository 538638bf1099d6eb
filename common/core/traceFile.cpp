#include "core/traceFile.h"

#include "core/appConfig.h"
#include "core/scoped.h"
#include "os/files.h"

#include <cstdio>

namespace {

constexpr std::size_t kMaxPathLength = 260;

os::File trace_file;

// Keeps the rotation's own messages from starting another rotation.
bool rotating = false;

// Absent until the first check after a reset; empty when the name does not fit.
std::optional<std::string> archive_name;

std::string formArchiveName(const std::string& path)
{
    const std::string& configured = cfgn_trace_struct.van_trel_trace_output_file_archive_filename_extension.value;
    // Windows drops a trailing dot, so without an extension the archive would be the trace file itself.
    const std::string_view extension = configured.empty() ? kDefaultArchiveExtension : configured;

    std::string name = formatText("%s.%s", path, extension);
    if (name.size() <= kMaxPathLength)
        return name;
    printError("Suspected file name: %s.%s\n", path, extension);
    return {};
}

std::optional<long long> apptrace_get_file_size(const std::string& path)
{
    return os::fileSize(path);
}

void apptrace_rotate_file(std::int32_t maxSize)
{
    const ScopedValue inRotation{rotating, true};
    const std::string& path = cfgn_trace_struct.van_trel_trace_output_file_filename.value;

    if (!archive_name)
        archive_name = formArchiveName(path);
    if (archive_name->empty())
        return;

    // After another process has rotated the file, this one would go on writing to the archive.
    if (trace_file && !os::isFileAt(trace_file.get(), path))
        apptrace_open_file(path);
    if (const std::optional<long long> size = apptrace_get_file_size(path); size && *size < maxSize)
        return;

    // Another process may be rotating the same file. The second of two that found it full must find it rotated, or it
    // would archive the fresh file in place of the full one. Without the lock file a rotation goes on as it would
    // alone. A long wait is told straight on the error stream, since the trace is what waits, and at start-up the
    // configuration may not let anything else through yet.
    const std::string lockName = path + ".lock";
    const os::File rotation = os::holdLockFile(lockName, [&lockName] {
        std::fprintf(stderr, "Waiting for another process to release %s\n", lockName.c_str());
        std::fflush(stderr);
    });
    const std::optional<long long> size = apptrace_get_file_size(path);
    if (!size) {
        printError("Unable to get file size for file: %s\n", path);
        return;
    }
    if (*size < maxSize)
        return;

    apptrace_close_file();
    if (!os::removeFile(*archive_name))
        printError("Unable to unlink file %s\n\n", *archive_name);
    else if (!os::renameFile(path, *archive_name))
        printError("Unable to rename file: %s to %s\n", path, *archive_name);
    apptrace_open_file(path);
}

} // namespace

bool apptrace_file_is_open()
{
    return trace_file != nullptr;
}

Status apptrace_open_file(const std::string& path)
{
    apptrace_close_file();
    trace_file = os::openToAppend(path);
    if (trace_file)
        return CLI_ERR_NONE;
    printError("Unable to open file: %s\n", path);
    return kFailed;
}

void apptrace_close_file()
{
    trace_file.reset();
}

void apptrace_reset_file()
{
    apptrace_close_file();
    archive_name.reset();
}

void apptrace_write_file(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), trace_file.get());
    if (!cfgn_trace_struct.van_trel_trace_output_buffered.value)
        std::fflush(trace_file.get());

    const std::int32_t maxSize = cfgn_trace_struct.van_trel_trace_output_file_maxsize.value;
    if (!rotating && maxSize != 0 && maxSize != kUnlimitedFileSize)
        apptrace_rotate_file(maxSize);
}
