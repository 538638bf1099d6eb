#include "os/files.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

char pathSeparator()
{
    return '/';
}

bool pathExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool isFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
}

bool isSpecialFile(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

std::string linkTarget(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

bool renameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path)
{
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

File openRegularFile(const std::string& path, FileTrouble& trouble)
{
    // Without O_NONBLOCK the open of a pipe would wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        trouble = errno == ENOENT || errno == ENOTDIR ? FileTrouble::missing : FileTrouble::unreadable;
        return nullptr;
    }
    struct stat status {};
    const bool known = fstat(descriptor, &status) == 0;
    const int flags = fcntl(descriptor, F_GETFL);
    if (!known || !S_ISREG(status.st_mode) || flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        trouble = known && !S_ISREG(status.st_mode) ? FileTrouble::notRegular : FileTrouble::unreadable;
        close(descriptor);
        return nullptr;
    }
    File file{fdopen(descriptor, "rb")};
    if (!file) {
        close(descriptor);
        trouble = FileTrouble::unreadable;
        return nullptr;
    }
    trouble = FileTrouble::none;
    return file;
}

File openToAppend(const std::string& path)
{
    return openFile(path, "a");
}

std::optional<long long> fileSize(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

std::optional<FileStamp> regularFileStamp(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    constexpr long long kNanoseconds = 1'000'000'000;
    return FileStamp{.size = status.st_size,
                     .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec,
                     .identity = status.st_ino};
}

bool isFileAt(std::FILE* file, const std::string& path)
{
    struct stat open {
    }, named{};
    return fstat(fileno(file), &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

bool holdFile(std::FILE* file)
{
    int result = 0;
    do
        result = flock(fileno(file), LOCK_EX);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

HoldAttempt tryHoldFile(std::FILE* file)
{
    int result = 0;
    do
        result = flock(fileno(file), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return HoldAttempt::held;
    return errno == EWOULDBLOCK ? HoldAttempt::busy : HoldAttempt::failed;
}

bool isPipe(std::FILE* file)
{
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

bool emptyFile(std::FILE* file)
{
    // A device such as a terminal has nothing to cut.
    struct stat status {};
    if (std::fflush(file) != 0 || fstat(fileno(file), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) || ftruncate(fileno(file), 0) == 0;
}

} // namespace os
