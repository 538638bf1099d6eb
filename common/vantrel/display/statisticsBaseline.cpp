#include "vantrel/display/statisticsBaseline.h"

#include "core/appTrace.h"
#include "core/ossimpl.h"
#include "os/files.h"
#include "vantrel/support/hostFacts.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The file holds the signature and the counters just as memory does.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(StatsSignature) == 32 && std::has_unique_object_representations_v<StatsSignature>);

constexpr std::size_t kMaxPathLength = 259;

template <typename T>
std::string_view bytesOf(const T* values, std::size_t count = 1)
{
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

std::size_t recordSize(StatsType type)
{
    return descriptorOf(type).slotCount * sizeof(Counters::value_type);
}

} // namespace

StatsSignature cfi_mksign(const CNA_MACADDR& physicalMac, int instance, StatsType type)
{
    StatsSignature signature{.instance = instance, .type = type};
    std::copy_n(physicalMac.bytes, CNA_MAC_LENGTH, signature.physicalMac);
    return signature;
}

std::optional<std::string> cfi_stats_get_reset_file_name(int instance, StatsType type)
{
    const std::string folder = get_vantrel_path();
    // The stem is misspelt; correcting it would orphan the baselines that users have saved.
    const std::string stem = os::joinPath(folder.empty() ? "." : folder, "vnatrel-stats-tmp");
    std::string path = formatText("%s.%d.%c.%s.bin", stem, instance, descriptorOf(type).fileLetter, OSSGetUserName());
    trace("len = %d size = %d\n", path.size(), kMaxPathLength + 1);
    trace("buff =  %s\n", path);
    if (path.size() > kMaxPathLength)
        return std::nullopt;
    return path;
}

std::optional<Counters> parseBaseline(std::string_view bytes, const StatsSignature& expected)
{
    if (!bytes.starts_with(bytesOf(&expected)))
        return std::nullopt;
    bytes.remove_prefix(sizeof expected);
    if (bytes.size() < recordSize(expected.type))
        return std::nullopt;

    Counters counters(descriptorOf(expected.type).slotCount);
    std::memcpy(counters.data(), bytes.data(), recordSize(expected.type));
    return counters;
}

std::optional<Counters> cfi_stats_get_stats(const std::string& path, const StatsSignature& expected)
{
    os::FileTrouble trouble = os::FileTrouble::none;
    const os::File file = os::openRegularFile(path, trouble);
    if (!file)
        return std::nullopt;
    std::string bytes(sizeof expected + recordSize(expected.type), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return parseBaseline(bytes, expected);
}

Status cfi_stats_set_stats(const std::string& path, const StatsSignature& signature, const Counters& counters)
{
    std::string bytes{bytesOf(&signature)};
    bytes += bytesOf(counters.data(), counters.size());
    return os::replaceFile(path, bytes) ? CLI_ERR_NONE : kFailed;
}
