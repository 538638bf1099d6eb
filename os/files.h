// Paths and files. A path is a text in the system's own narrow encoding, and nothing here goes through a shell.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace os {

char pathSeparator();

// Turns every "/" and "\" into the native separator.
std::string nativePath(std::string_view path);

// The native path of `name` in `folder`. An empty folder gives the name alone.
std::string joinPath(std::string_view folder, std::string_view name);

template <typename... More>
std::string joinPath(std::string_view folder, std::string_view first, std::string_view second, const More&... more)
{
    return joinPath(joinPath(folder, first), second, more...);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

// Takes the modes of fopen. Null when the file does not open; a folder never does.
File openFile(const std::string& path, const char* mode);

// Writes the bytes and closes the file. False unless all of them arrived, and for a file that is not open.
bool writeAndClose(File file, std::string_view bytes);

// Opens the file to append text to, creating it. Each write lands whole at the end, also while other processes append
// to the file, and the file may be renamed or removed while it is open, as on POSIX.
File openToAppend(const std::string& path);

// Asks the file itself, as a directory entry on Windows lags behind while the file is open, without keeping anybody
// from renaming or removing it meanwhile.
std::optional<long long> fileSize(const std::string& path);

// False when the path names another file than the open one, or none, as after another process renamed it.
bool isFileAt(std::FILE* file, const std::string& path);

// Waits until no other process holds the open file, and holds it until it is closed. That keeps nobody from reading or
// writing it.
bool holdFile(std::FILE* file);

enum class HoldAttempt { held, busy, failed };

// The same without waiting: busy while another process holds the file.
HoldAttempt tryHoldFile(std::FILE* file);

// Opens the file to append, creating it, and holds it, calling `onLongWait` once should another process keep it for
// about two seconds. Null when it does not open or cannot be held.
File openHeld(const std::string& path, const std::function<void()>& onLongWait);

// Holds a file that stands for a lock, creating it, until the result is closed. While another process holds it this
// waits, and calls `onLongWait` once should the wait last about two seconds. Somebody may remove or replace the file
// meanwhile, so the hold is taken again until it is on the file at the path. Null when it cannot be had.
File holdLockFile(const std::string& path, const std::function<void()>& onLongWait);

// True for a pipe or a socket, whose reader may go away.
bool isPipe(std::FILE* file);

// Cuts an open file to nothing; what is written next starts it.
bool emptyFile(std::FILE* file);

// What tells one state of a regular file from another, as a write leaves it.
struct FileStamp {
    long long size = 0;
    long long modified = 0; // in the system's own unit
    unsigned long long identity = 0;

    bool operator==(const FileStamp&) const = default;
};

// Nothing for a missing file, and for anything that is not a regular file.
std::optional<FileStamp> regularFileStamp(const std::string& path);

bool pathExists(const std::string& path);
bool isFolder(const std::string& path);

// Why a file could not be read. A pipe, a device or a folder is not a regular file.
enum class FileTrouble { none, missing, notRegular, tooLarge, unreadable };

// Opens a regular file to read, untranslated, without ever waiting on a pipe or a device. Null, with `trouble` set,
// for anything else.
File openRegularFile(const std::string& path, FileTrouble& trouble);

struct FileBytes {
    std::optional<std::string> bytes;
    FileTrouble trouble = FileTrouble::none;
};

// The whole of a regular file, untranslated, if it holds at most `limit` bytes.
FileBytes readRegularFile(const std::string& path, std::size_t limit);

// The same, for a caller that needs no reason.
std::optional<std::string> readFile(const std::string& path, std::size_t limit);

// Untranslated; creates a missing file.
bool appendToFile(const std::string& path, std::string_view bytes);

// Afterwards the file holds either all of the new bytes or what it held before.
bool replaceFile(const std::string& path, std::string_view bytes);

// A device, a pipe or a socket, which is written in place, never replaced by a file; false for a file and a folder.
bool isSpecialFile(const std::string& path);

// What the links that the path names lead to, so that a file put in place of it leaves the links as they are; the path
// itself when it names no link. On Windows the path itself.
std::string linkTarget(const std::string& path);

// Both overwrite an existing target.
bool copyFile(const std::string& from, const std::string& to);
bool renameFile(const std::string& from, const std::string& to);

// True also when there was no such file.
bool removeFile(const std::string& path);

} // namespace os
