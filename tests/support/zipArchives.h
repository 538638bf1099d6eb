// ZIP archives put together byte by byte, so that a test can make any field lie.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

struct PackedFile {
    std::string name;
    std::string data = "data";
    std::uint16_t method = Z_DEFLATED;

    // What the archive holds or declares in place of the truth.
    std::optional<std::string> packed{};
    std::optional<std::uint32_t> size{};
    std::optional<std::uint32_t> crc{};
    std::optional<std::uint32_t> offset{};
};

inline std::string littleEndian(std::size_t number, int width)
{
    std::string bytes;
    for (; width > 0; --width, number >>= 8)
        bytes += static_cast<char>(number);
    return bytes;
}

inline std::string rawDeflate(const std::string& data)
{
    constexpr std::size_t kHeader = 2, kChecksum = 4;

    uLongf size = compressBound(data.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size());
    return packed.substr(kHeader, size - kHeader - kChecksum);
}

inline std::string zipEndRecord(std::size_t count, std::size_t directorySize, std::size_t directoryOffset)
{
    return "PK\5\6" + littleEndian(0, 4) + littleEndian(count, 2) + littleEndian(count, 2) +
           littleEndian(directorySize, 4) + littleEndian(directoryOffset, 4) + littleEndian(0, 2);
}

// The central directory loses its last `directoryCut` bytes.
inline std::string zipOf(const std::vector<PackedFile>& files, std::size_t directoryCut = 0)
{
    std::string body, directory;
    for (const PackedFile& file : files) {
        const std::string packed = file.packed.value_or(file.method == Z_DEFLATED ? rawDeflate(file.data) : file.data);
        const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(file.data.data()), file.data.size());
        const std::string fields = littleEndian(20, 4) + littleEndian(file.method, 2) + littleEndian(0, 4) +
                                   littleEndian(file.crc.value_or(crc), 4) + littleEndian(packed.size(), 4) +
                                   littleEndian(file.size.value_or(file.data.size()), 4) +
                                   littleEndian(file.name.size(), 2) + littleEndian(0, 2);
        directory += "PK\1\2" + littleEndian(20, 2) + fields + littleEndian(0, 10) +
                     littleEndian(file.offset.value_or(body.size()), 4) + file.name;
        body += "PK\3\4" + fields + file.name + packed;
    }
    directory.resize(directory.size() - directoryCut);
    return body + directory + zipEndRecord(files.size(), directory.size(), body.size());
}
