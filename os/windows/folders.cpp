// The C runtime's calls, because they set errno.
#include "os/folders.h"

#include "os/files.h"

#include <algorithm>
#include <cerrno>

#include <direct.h>
#include <io.h>
#include <sys/stat.h>

namespace os {

std::optional<std::vector<std::string>> listFolder(const std::string& path)
{
    __finddata64_t found{};
    const intptr_t search = _findfirst64(joinPath(path, "*").c_str(), &found);
    if (search == -1)
        return std::nullopt;

    std::vector<std::string> names;
    do {
        if (const std::string name = found.name; name != "." && name != "..")
            names.push_back(name);
    } while (_findnext64(search, &found) == 0);
    _findclose(search);
    std::ranges::sort(names);
    return names;
}

bool createFolder(const std::string& path)
{
    return _mkdir(path.c_str()) == 0 || errno == EEXIST;
}

bool removeFolder(const std::string& path)
{
    return _rmdir(path.c_str()) == 0;
}

bool isReachable(const std::string& path)
{
    return _access(path.c_str(), F_OK) == 0;
}

bool makeWritable(const std::string& path)
{
    return _chmod(path.c_str(), _S_IREAD | _S_IWRITE) == 0;
}

bool makeExecutable(const std::string&)
{
    return true;
}

std::optional<std::time_t> modificationTime(const std::string& path)
{
    struct _stat64 facts {};
    return _stat64(path.c_str(), &facts) == 0 ? std::optional{facts.st_mtime} : std::nullopt;
}

} // namespace os
