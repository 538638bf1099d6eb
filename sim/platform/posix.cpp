#include "sim/platform/platform.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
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

FileLock::FileLock(const std::filesystem::path& path, bool exclusive)
    : handle_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
{
    if (handle_ < 0)
        return;
    int result = 0;
    do
        result = flock(static_cast<int>(handle_), exclusive ? LOCK_EX : LOCK_SH);
    while (result != 0 && errno == EINTR);
    held_ = result == 0;
}

FileLock::~FileLock()
{
    // Closing the file releases the lock.
    if (handle_ >= 0)
        close(static_cast<int>(handle_));
}

} // namespace sim
