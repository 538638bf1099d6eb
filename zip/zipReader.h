// A streaming reader of ZIP archives: one disk, stored or deflated entries, and at most 32 KiB each for the central
// directory and for what follows its end record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Users see these numbers. A failure of zlib is ZlibBase minus its result.
enum class ZipError : std::uint32_t {
    None = 0,
    NotOpened = 2,
    NoFileSize = 3,
    SeekFailed = 4,
    ShortRead = 5,
    TooSmall = 6,
    NoEndRecord = 7,
    DirectoryTooLarge = 8,
    NoSuchEntry = 9,
    UnknownMethod = 10,
    BadLocalHeader = 12,
    ZlibBase = 130,
    BadData = 133, // zlib's data error, and a checksum that does not match
};

struct ZipDirEntry {
    std::string name; // as the archive has it, which need not be a safe path
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t headerOffset = 0;
};

struct ZipArchive {
    std::ifstream file;
    std::vector<ZipDirEntry> directory;
    ZipError lastError = ZipError::None;
};

// An open entry. It must not outlive its archive; several can be read in turns.
struct ZipEntry;

struct ZipEntryCloser {
    void operator()(ZipEntry* entry) const;
};

using OpenZipEntry = std::unique_ptr<ZipEntry, ZipEntryCloser>;

struct ZipNameMatch {
    bool ignoreCase = false;
    bool ignoreFolders = false;
};

// Null, with the reason in `error`, when the file is no archive that we can read.
std::unique_ptr<ZipArchive> zipr_open_archive(const std::string& path, ZipError& error);

// The first entry of that name. Null, with the reason in the archive's last error, when it does not open.
OpenZipEntry zipr_open_entry(ZipArchive& archive, std::string_view name, ZipNameMatch match = {});

// The number of bytes delivered, and 0 after the last. Nothing, with the reason in the archive's last error, for an
// entry that is cut short or damaged; what was delivered before is then not to be trusted.
std::optional<std::size_t> zipr_read_entry(ZipEntry& entry, std::span<char> buffer);
