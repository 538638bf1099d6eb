#include "os/files.h"

#include "os/process.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace os {

std::string nativePath(std::string_view path)
{
    std::string native{path};
    std::ranges::replace(native, '/', pathSeparator());
    std::ranges::replace(native, '\\', pathSeparator());
    return native;
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string path = nativePath(folder);
    if (!path.empty() && !path.ends_with(pathSeparator()))
        path += pathSeparator();
    return path + nativePath(name);
}

File openFile(const std::string& path, const char* mode)
{
    return File{isFolder(path) ? nullptr : std::fopen(path.c_str(), mode)};
}

namespace {

// How long a process waits for a lock file before it says so, and how often it looks meanwhile.
constexpr auto kPatience = std::chrono::seconds(2);
constexpr auto kLookInterval = std::chrono::milliseconds(1);

bool waitToHold(std::FILE* file, const std::function<void()>& onLongWait, bool& told)
{
    const auto patienceEnds = std::chrono::steady_clock::now() + kPatience;
    while (!told) {
        if (const HoldAttempt attempt = tryHoldFile(file); attempt != HoldAttempt::busy)
            return attempt == HoldAttempt::held;
        if (std::chrono::steady_clock::now() < patienceEnds) {
            std::this_thread::sleep_for(kLookInterval);
            continue;
        }
        onLongWait();
        told = true;
    }
    return holdFile(file);
}

} // namespace

File openHeld(const std::string& path, const std::function<void()>& onLongWait)
{
    bool told = false;
    File file = openFile(path, "a");
    if (!file || !waitToHold(file.get(), onLongWait, told))
        return nullptr;
    return file;
}

File holdLockFile(const std::string& path, const std::function<void()>& onLongWait)
{
    bool told = false;
    for (;;) {
        File file = openFile(path, "a");
        if (!file || !waitToHold(file.get(), onLongWait, told))
            return nullptr;
        if (isFileAt(file.get(), path))
            return file;
    }
}

bool writeAndClose(File file, std::string_view bytes)
{
    if (!file)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;
}

FileBytes readRegularFile(const std::string& path, std::size_t limit)
{
    FileBytes read;
    const File file = openRegularFile(path, read.trouble);
    if (!file)
        return read;

    // The size is counted as the bytes arrive, as a file may grow while it is read.
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        if (count > limit - bytes.size()) {
            read.trouble = FileTrouble::tooLarge;
            return read;
        }
        bytes.append(chunk.data(), count);
    }
    if (std::ferror(file.get()) != 0) {
        read.trouble = FileTrouble::unreadable;
        return read;
    }
    read.bytes = std::move(bytes);
    return read;
}

std::optional<std::string> readFile(const std::string& path, std::size_t limit)
{
    return readRegularFile(path, limit).bytes;
}

bool appendToFile(const std::string& path, std::string_view bytes)
{
    return writeAndClose(openFile(path, "ab"), bytes);
}

bool replaceFile(const std::string& path, std::string_view bytes)
{
    // Beside the target, because a rename is only atomic within one volume.
    const std::string draft = path + '.' + std::to_string(processId()) + ".tmp";
    if (writeAndClose(openFile(draft, "wb"), bytes) && renameFile(draft, path))
        return true;
    removeFile(draft);
    return false;
}

} // namespace os
