#include "core/outsideFile.h"

#include "core/appTrace.h"

#include <utility>

void tellFileTrouble(const std::string& path, os::FileTrouble trouble, std::size_t limit)
{
    switch (trouble) {
    case os::FileTrouble::notRegular:
        printErrorAlways("Unable to read %s: it is not a regular file\n", path);
        break;
    case os::FileTrouble::tooLarge:
        printErrorAlways("Unable to read %s: it is larger than %zu bytes\n", path, limit);
        break;
    case os::FileTrouble::unreadable:
        printErrorAlways("Unable to read %s: access failed\n", path);
        break;
    case os::FileTrouble::none:
    case os::FileTrouble::missing:
        break;
    }
}

std::optional<std::string> readOutsideFile(const std::string& path, std::size_t limit)
{
    os::FileBytes read = os::readRegularFile(path, limit);
    tellFileTrouble(path, read.trouble, limit);
    return std::move(read.bytes);
}

bool checkOutsideFile(const std::string& path, std::size_t limit)
{
    os::FileTrouble trouble = os::FileTrouble::none;
    const os::File file = os::openRegularFile(path, trouble);
    const std::optional<long long> size = file ? os::fileSize(path) : std::nullopt;
    if (file && (!size || std::cmp_greater(*size, limit)))
        trouble = size ? os::FileTrouble::tooLarge : os::FileTrouble::unreadable;
    tellFileTrouble(path, trouble, limit);
    return trouble == os::FileTrouble::none;
}
