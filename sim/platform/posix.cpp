#include "sim/platform/platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

std::filesystem::path executableFolder()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::filesystem::path pathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::filesystem::path pathFromCaller(const char* path)
{
    return path;
}

uint32_t processId()
{
    return static_cast<uint32_t>(getpid());
}

void killThisProcess()
{
    kill(getpid(), SIGKILL);
    _exit(EXIT_FAILURE);
}

namespace {

bool isFileAt(int file, const std::filesystem::path& path)
{
    struct stat open {
    }, named{};
    return fstat(file, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int lockFile(int file, int operation)
{
    int result = 0;
    do
        result = flock(file, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

Replacement replaceUnlessChanged(const std::filesystem::path& draft, const std::filesystem::path& path,
                                 const std::function<bool()>& unchanged)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno != ENOENT)
            return Replacement::failed;
        // A link cannot replace anything, so of several processes that found no file only one makes it.
        if (!unchanged())
            return Replacement::stale;
        if (link(draft.c_str(), path.c_str()) != 0)
            return errno == EEXIST ? Replacement::stale : Replacement::failed;
        unlink(draft.c_str());
        return Replacement::done;
    }
    // Each process holds the file that it replaces, so the next finds the file at the path another one.
    Replacement replacement = Replacement::failed;
    if (lockFile(file, LOCK_EX) == 0) {
        if (!isFileAt(file, path) || !unchanged())
            replacement = Replacement::stale;
        else if (std::rename(draft.c_str(), path.c_str()) == 0)
            replacement = Replacement::done;
    }
    close(file);
    return replacement;
}

bool processRuns(uint32_t id)
{
    // A process that this one may not signal runs all the same.
    return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

FileLock::FileLock(const std::filesystem::path& path) : handle_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
}

FileLock::~FileLock()
{
    // Closing the file releases the lock.
    if (opened())
        close(static_cast<int>(handle_));
}

bool FileLock::opened() const
{
    return handle_ >= 0;
}

FileLock::Attempt FileLock::tryLock(bool exclusive)
{
    if (lockFile(static_cast<int>(handle_), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return Attempt::held;
    return errno == EWOULDBLOCK ? Attempt::busy : Attempt::failed;
}

bool FileLock::lock(bool exclusive)
{
    return lockFile(static_cast<int>(handle_), exclusive ? LOCK_EX : LOCK_SH) == 0;
}

bool FileLock::isAt(const std::filesystem::path& path) const
{
    return isFileAt(static_cast<int>(handle_), path);
}

} // namespace sim
