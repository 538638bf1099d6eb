#include "os/folders.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

bool addPermissions(const std::string& path, mode_t permissions)
{
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 && chmod(path.c_str(), facts.st_mode | permissions) == 0;
}

} // namespace

std::optional<std::vector<std::string>> listFolder(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator next{path, error}, end; !error && next != end; next.increment(error))
        names.push_back(next->path().filename());
    if (error) {
        errno = error.value();
        return std::nullopt;
    }
    std::ranges::sort(names);
    return names;
}

bool createFolder(const std::string& path)
{
    return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

bool removeFolder(const std::string& path)
{
    return rmdir(path.c_str()) == 0;
}

bool isReachable(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool makeWritable(const std::string& path)
{
    return addPermissions(path, S_IRUSR | S_IWUSR);
}

bool makeExecutable(const std::string& path)
{
    return addPermissions(path, S_IXUSR);
}

std::optional<std::time_t> modificationTime(const std::string& path)
{
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 ? std::optional{facts.st_mtime} : std::nullopt;
}

} // namespace os
