/*
 * Reads entries out of a ZIP archive piece by piece, without holding a whole entry in memory.
 * Opening an archive finds the end record and loads the directory it points to; opening an entry
 * looks its name up there and checks the local header. Each read then copies or inflates the next
 * bytes and adds them to a running checksum. Entries share their archive's file stream and last
 * error, while position, counts and zlib state are their own.
 */
#include "zip/zipReader.h"

#include "os/files.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <zlib.h>

namespace {

// Caps three things: the tail searched for the end record, the directory, and one refill of
// compressed input.
constexpr std::size_t kBufferSize = 32768;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

// The three records of an archive, and where their fields lie.
namespace endRecord {
constexpr std::string_view kSignature = "PK\5\6";
constexpr std::size_t kEntryCount = 8, kDirectorySize = 12, kDirectoryOffset = 16, kLength = 22;
} // namespace endRecord

namespace centralHeader {
constexpr std::size_t kMethod = 10, kCrc = 16, kCompressedSize = 20, kSize = 24, kNameLength = 28, kExtraLength = 30,
                      kCommentLength = 32, kHeaderOffset = 42, kLength = 46;
} // namespace centralHeader

namespace localHeader {
constexpr std::string_view kSignature = "PK\3\4";
constexpr std::size_t kNameLength = 26, kExtraLength = 28, kLength = 30;
} // namespace localHeader

} // namespace

struct ZipEntry {
    ZipArchive& archive;
    ZipDirEntry record;
    std::uint64_t position = 0; // in the file, of the next byte to read
    // Both counts start from the record, which must therefore stay declared above them.
    std::uint32_t compressedLeft = record.compressedSize;
    std::uint32_t left = record.size;
    uLong crc = 0;
    // Kept once set: later reads report it again instead of going on from a broken state.
    ZipError failure = ZipError::None;
    z_stream stream{};
    std::array<char, kBufferSize> input{};
};

namespace {

std::uint16_t zipr_get_u16(std::string_view bytes, std::size_t at)
{
    // Low byte first: 0x34 0x12 gives 0x1234. Without the unsigned casts, a char of 0x80 or more
    // could be sign-extended and spoil the other half.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                                 << 8);
}

std::uint32_t zipr_get_u32(std::string_view bytes, std::size_t at)
{
    return zipr_get_u16(bytes, at) | static_cast<std::uint32_t>(zipr_get_u16(bytes, at + 2)) << 16;
}

ZipError zipr_zlib_error(int result)
{
    // zlib's errors are negative, so subtracting counts up: Z_DATA_ERROR, -3, becomes 133, which
    // is BadData.
    return static_cast<ZipError>(static_cast<int>(ZipError::ZlibBase) - result);
}

// Every read names its offset, so nobody owns the file position.
ZipError readAt(ZipArchive& archive, std::uint64_t offset, std::span<char> bytes)
{
    // A short read leaves the fail bit set, and seekg would then refuse, so one entry's failure
    // would block the others.
    archive.file.clear();
    if (!archive.file.seekg(static_cast<std::streamoff>(offset)))
        return ZipError::SeekFailed;
    return archive.file.read(bytes.data(), std::ssize(bytes)) ? ZipError::None : ZipError::ShortRead;
}

ZipError zipr_find_end_of_central_dir(ZipArchive& archive, std::string& record)
{
    const std::streamoff size = archive.file.seekg(0, std::ios::end).tellg();
    if (size < 0)
        return ZipError::NoFileSize;
    std::string tail(static_cast<std::size_t>(std::min<std::streamoff>(size, kBufferSize)), '\0');
    if (tail.size() < endRecord::kLength)
        return ZipError::TooSmall;
    if (const ZipError error = readAt(archive, size - std::ssize(tail), tail); error != ZipError::None)
        return error;

    // Searches backwards from the last place where 22 bytes still fit: 78 in a tail of 100. The
    // size check above keeps the subtraction from wrapping around.
    const std::size_t start = tail.rfind(endRecord::kSignature, tail.size() - endRecord::kLength);
    if (start == std::string::npos)
        return ZipError::NoEndRecord;
    record = tail.substr(start, endRecord::kLength);
    return ZipError::None;
}

// A header that does not lie wholly inside the directory ends it.
std::vector<ZipDirEntry> parseDirectory(std::string_view bytes, std::int16_t count)
{
    using namespace centralHeader;

    std::vector<ZipDirEntry> entries;
    while (std::ssize(entries) < count && bytes.size() >= kLength) {
        const std::size_t nameLength = zipr_get_u16(bytes, kNameLength);
        // Variable parts follow the fixed 46 bytes, so a five-letter name with no extra field or
        // comment takes 51.
        const std::size_t length =
            kLength + nameLength + zipr_get_u16(bytes, kExtraLength) + zipr_get_u16(bytes, kCommentLength);
        if (length > bytes.size())
            break;
        const std::string_view name = bytes.substr(kLength, nameLength);
        entries.push_back({.name = std::string{name.substr(0, name.find('\0'))},
                           .method = zipr_get_u16(bytes, kMethod),
                           .crc = zipr_get_u32(bytes, kCrc),
                           .compressedSize = zipr_get_u32(bytes, kCompressedSize),
                           .size = zipr_get_u32(bytes, kSize),
                           .headerOffset = zipr_get_u32(bytes, kHeaderOffset)});
        bytes.remove_prefix(length);
    }
    return entries;
}

ZipError zipr_read_central_dir(ZipArchive& archive)
{
    std::string end;
    if (const ZipError error = zipr_find_end_of_central_dir(archive, end); error != ZipError::None)
        return error;
    const std::uint32_t size = zipr_get_u32(end, endRecord::kDirectorySize);
    // The size comes from the file, so it is bounded before it decides an allocation.
    if (size > kBufferSize)
        return ZipError::DirectoryTooLarge;

    std::string bytes(size, '\0');
    const ZipError error = readAt(archive, zipr_get_u32(end, endRecord::kDirectoryOffset), bytes);
    if (error == ZipError::None)
        archive.directory = parseDirectory(bytes, static_cast<std::int16_t>(zipr_get_u16(end, endRecord::kEntryCount)));
    return error;
}

bool matches(std::string_view name, std::string_view wanted, ZipNameMatch match)
{
    // Without a slash, npos plus 1 wraps to 0 and nothing is cut; "a/b.txt" becomes "b.txt". The
    // wanted name is not cut, so one with a slash finds nothing in this mode.
    if (match.ignoreFolders)
        name.remove_prefix(name.rfind('/') + 1);
    const auto fold = [&](unsigned char character) { return match.ignoreCase ? std::tolower(character) : character; };
    return std::ranges::equal(name, wanted, {}, fold, fold);
}

ZipError zipr_init_entry_stream(ZipEntry& entry)
{
    using namespace localHeader;

    if (entry.record.method != kStored && entry.record.method != kDeflated)
        return ZipError::UnknownMethod;
    std::string header(kLength, '\0');
    if (const ZipError error = readAt(entry.archive, entry.record.headerOffset, header); error != ZipError::None)
        return error;
    if (!header.starts_with(kSignature))
        return ZipError::BadLocalHeader;
    // The local header's name and extra lengths may differ from the directory's, so the data start
    // is worked out from these: offset 0, a five-letter name and no extra field give 35.
    entry.position =
        entry.record.headerOffset + kLength + zipr_get_u16(header, kNameLength) + zipr_get_u16(header, kExtraLength);

    // Negative window bits ask zlib for raw deflate data, without zlib's own header and trailer. A
    // stored entry leaves the stream zeroed.
    const int result = entry.record.method == kDeflated ? inflateInit2(&entry.stream, -MAX_WBITS) : Z_OK;
    return result == Z_OK ? ZipError::None : zipr_zlib_error(result);
}

ZipError readOn(ZipEntry& entry, std::span<char> bytes)
{
    const ZipError error = readAt(entry.archive, entry.position, bytes);
    entry.position += bytes.size();
    return error;
}

// Fills all of the span or fails. Input that zlib has not used yet stays in the entry's buffer for
// the next call, so a refill waits until it is used up.
ZipError inflateInto(ZipEntry& entry, std::span<char> bytes)
{
    z_stream& stream = entry.stream;
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    while (stream.avail_out > 0) {
        if (stream.avail_in == 0 && entry.compressedLeft > 0) {
            const std::uint32_t count = std::min<std::uint32_t>(entry.compressedLeft, kBufferSize);
            if (const ZipError error = readOn(entry, std::span{entry.input}.first(count)); error != ZipError::None)
                return error;
            entry.compressedLeft -= count;
            stream.next_in = reinterpret_cast<Bytef*>(entry.input.data());
            stream.avail_in = count;
        }
        const int result = inflate(&stream, Z_NO_FLUSH);
        // The compressed data ended before the recorded size was reached. An end that lands
        // exactly on a full span passes and leaves the loop.
        if (result == Z_STREAM_END && stream.avail_out > 0)
            return ZipError::ShortRead;
        if (result != Z_OK && result != Z_STREAM_END)
            return zipr_zlib_error(result);
    }
    return ZipError::None;
}

ZipError deliver(ZipEntry& entry, std::span<char> bytes)
{
    // crc32_z given a null pointer returns its starting value, and an empty span may hold null, so
    // going on could wipe the running sum.
    if (!bytes.empty()) {
        const ZipError error = entry.record.method == kStored ? readOn(entry, bytes) : inflateInto(entry, bytes);
        if (error != ZipError::None)
            return error;
        entry.crc = crc32_z(entry.crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        entry.left -= static_cast<std::uint32_t>(bytes.size());
    }
    // The checksum can be judged only when nothing is left, so a caller who stops earlier gets no
    // verdict. An entry of size 0 is judged on its first read.
    return entry.left == 0 && entry.crc != entry.record.crc ? ZipError::BadData : ZipError::None;
}

} // namespace

void ZipEntryCloser::operator()(ZipEntry* entry) const
{
    inflateEnd(&entry->stream); // refuses a stream that was never set up
    std::default_delete<ZipEntry>{}(entry);
}

std::unique_ptr<ZipArchive> zipr_open_archive(const std::string& path, ZipError& error)
{
    // A pipe would keep the open waiting, and a device would never end.
    os::FileTrouble trouble = os::FileTrouble::none;
    if (!os::openRegularFile(path, trouble)) {
        error = ZipError::NotOpened;
        return nullptr;
    }
    auto archive = std::make_unique<ZipArchive>();
    archive->file.open(path, std::ios::binary);
    error = archive->file ? zipr_read_central_dir(*archive) : ZipError::NotOpened;
    return error == ZipError::None ? std::move(archive) : nullptr;
}

// A success leaves lastError as it was, so look at it only after a null.
OpenZipEntry zipr_open_entry(ZipArchive& archive, std::string_view name, ZipNameMatch match)
{
    const auto record = std::ranges::find_if(archive.directory,
                                             [&](const ZipDirEntry& each) { return matches(each.name, name, match); });
    if (record == archive.directory.end()) {
        archive.lastError = ZipError::NoSuchEntry;
        return nullptr;
    }
    // zlib's state points back at its z_stream, so the entry gets its final address before the
    // stream is set up. The closer already owns it by then and cleans up if the setup fails.
    OpenZipEntry entry{std::make_unique<ZipEntry>(ZipEntry{.archive = archive, .record = *record}).release()};
    if (const ZipError error = zipr_init_entry_stream(*entry); error != ZipError::None) {
        archive.lastError = error;
        return nullptr;
    }
    return entry;
}

std::optional<std::size_t> zipr_read_entry(ZipEntry& entry, std::span<char> buffer)
{
    // Cutting to what is left also keeps the size within zlib's 32-bit count. An empty buffer
    // yields 0 too, so 0 marks the end only for a buffer with room.
    const std::span<char> bytes = buffer.first(std::min<std::size_t>(buffer.size(), entry.left));
    if (entry.failure == ZipError::None)
        entry.failure = deliver(entry, bytes);
    if (entry.failure == ZipError::None)
        return bytes.size();
    entry.archive.lastError = entry.failure;
    return std::nullopt;
}
