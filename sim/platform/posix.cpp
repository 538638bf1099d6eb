#include "sim/platform/platform.h"

#include <cerrno>
#include <csignal>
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
    int result = 0;
    do
        result = flock(static_cast<int>(handle_), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return Attempt::held;
    return errno == EWOULDBLOCK ? Attempt::busy : Attempt::failed;
}

bool FileLock::lock(bool exclusive)
{
    int result = 0;
    do
        result = flock(static_cast<int>(handle_), exclusive ? LOCK_EX : LOCK_SH);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool FileLock::isAt(const std::filesystem::path& path) const
{
    struct stat open {
    }, named{};
    return fstat(static_cast<int>(handle_), &open) == 0 && stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace sim
