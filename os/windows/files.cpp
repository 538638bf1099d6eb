// std::filesystem is of no use here: it would read our paths as UTF-8, while they are in the ANSI code page.
#include "os/files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace os {
namespace {

HANDLE handleOf(std::FILE* file)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

// Only for asking about the file; it keeps nobody from renaming or removing it.
HANDLE openAttributes(const std::string& path)
{
    return CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

char pathSeparator()
{
    return '\\';
}

bool pathExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isFolder(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool copyFile(const std::string& from, const std::string& to)
{
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != FALSE;
}

bool isSpecialFile(const std::string& path)
{
    // Such as NUL, CON or a named pipe; a folder does not open here.
    const HANDLE handle = openAttributes(path);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool special = GetFileType(handle) != FILE_TYPE_DISK;
    CloseHandle(handle);
    return special;
}

std::string linkTarget(const std::string& path)
{
    return path;
}

bool renameFile(const std::string& from, const std::string& to)
{
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

bool removeFile(const std::string& path)
{
    if (DeleteFileA(path.c_str()) != FALSE)
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

File openToAppend(const std::string& path)
{
    if (isFolder(path))
        return nullptr;
    // Without the right to write anywhere else, every write goes to the end in one step.
    const HANDLE handle =
        CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_APPEND | _O_TEXT);
    if (descriptor == -1) {
        CloseHandle(handle);
        return nullptr;
    }
    File file{_fdopen(descriptor, "a")};
    if (!file)
        _close(descriptor);
    return file;
}

File openRegularFile(const std::string& path, FileTrouble& trouble)
{
    // A folder does not open this way, and the type tells a disk file from a pipe, a console or a device.
    const HANDLE handle =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        trouble = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileTrouble::missing
                  : isFolder(path)                                               ? FileTrouble::notRegular
                                                                                 : FileTrouble::unreadable;
        return nullptr;
    }
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        trouble = FileTrouble::notRegular;
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor == -1) {
        CloseHandle(handle);
        trouble = FileTrouble::unreadable;
        return nullptr;
    }
    File file{_fdopen(descriptor, "rb")};
    if (!file) {
        _close(descriptor);
        trouble = FileTrouble::unreadable;
        return nullptr;
    }
    trouble = FileTrouble::none;
    return file;
}

std::optional<long long> fileSize(const std::string& path)
{
    const HANDLE handle = openAttributes(path);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER size{};
    const bool known = GetFileSizeEx(handle, &size) != FALSE;
    CloseHandle(handle);
    return known ? std::optional<long long>{size.QuadPart} : std::nullopt;
}

std::optional<FileStamp> regularFileStamp(const std::string& path)
{
    const HANDLE handle = openAttributes(path);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known =
        GetFileInformationByHandle(handle, &information) != FALSE && GetFileType(handle) == FILE_TYPE_DISK;
    CloseHandle(handle);
    if (!known || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    const auto wide = [](DWORD high, DWORD low) { return (static_cast<unsigned long long>(high) << 32) | low; };
    return FileStamp{.size = static_cast<long long>(wide(information.nFileSizeHigh, information.nFileSizeLow)),
                     .modified = static_cast<long long>(
                         wide(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime)),
                     .identity = wide(information.nFileIndexHigh, information.nFileIndexLow)};
}

bool isFileAt(std::FILE* file, const std::string& path)
{
    const HANDLE named = openAttributes(path);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    const bool same = GetFileInformationByHandle(handleOf(file), &first) != FALSE &&
                      GetFileInformationByHandle(named, &second) != FALSE &&
                      first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
                      first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
    CloseHandle(named);
    return same;
}

namespace {

bool lockBeyondAnyEnd(std::FILE* file, DWORD flags)
{
    // Windows locks keep others from the bytes that they cover, so the lock lies far beyond what a file ever holds.
    OVERLAPPED beyondAnyEnd{};
    beyondAnyEnd.OffsetHigh = 0x7fffffff;
    const HANDLE handle = handleOf(file);
    return handle != INVALID_HANDLE_VALUE &&
           LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | flags, 0, 1, 0, &beyondAnyEnd) != FALSE;
}

} // namespace

bool holdFile(std::FILE* file)
{
    return lockBeyondAnyEnd(file, 0);
}

HoldAttempt tryHoldFile(std::FILE* file)
{
    if (lockBeyondAnyEnd(file, LOCKFILE_FAIL_IMMEDIATELY))
        return HoldAttempt::held;
    const DWORD error = GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? HoldAttempt::busy : HoldAttempt::failed;
}

bool isPipe(std::FILE* file)
{
    const HANDLE handle = handleOf(file);
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_PIPE;
}

bool emptyFile(std::FILE* file)
{
    // A device such as the console has nothing to cut.
    const HANDLE handle = handleOf(file);
    if (std::fflush(file) != 0 || handle == INVALID_HANDLE_VALUE)
        return false;
    return GetFileType(handle) != FILE_TYPE_DISK || _chsize_s(_fileno(file), 0) == 0;
}

} // namespace os
