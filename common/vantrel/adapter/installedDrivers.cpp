/*
 * Answers what drivers the host has from raw byte lists that the adapter library fills. Both
 * queries fetch their list through readDriverList and take its leading record from headerOf.
 * Records are copied out by recordAt, so a list that is too short yields no record instead of a
 * read past its end.
 */
#include "vantrel/adapter/installedDrivers.h"

#include "vantrel/adapter/cnaAdapters.h"

#include <cstring>
#include <optional>

namespace {

constexpr std::uint32_t kFirstBufferSize = 212;

using DriverList = std::vector<std::uint8_t>;

// Asks a second time when the library wants more room.
Status readDriverList(Status (*query)(std::span<std::uint8_t>, std::uint32_t&), DriverList& list)
{
    std::uint32_t size = kFirstBufferSize;
    list.assign(size, 0);
    const Status status = query(list, size);
    if (status != CLI_ERR_PMX_BUFFER_TOO_SMALL)
        return status;
    // By now `size` holds the room the library asked for. A second refusal is not retried but
    // returned like other failures.
    list.assign(size, 0);
    return query(list, size);
}

// Nothing when the record does not lie wholly inside the list.
template <typename Record>
std::optional<Record> recordAt(const DriverList& list, std::size_t offset)
{
    if (offset + sizeof(Record) > list.size())
        return std::nullopt;
    Record record{};
    // Copied bytewise, since an offset into a byte list need not suit the record's alignment.
    std::memcpy(&record, &list[offset], sizeof record);
    return record;
}

DriverListHeader headerOf(const DriverList& list)
{
    return recordAt<DriverListHeader>(list, 0).value_or(DriverListHeader{});
}

} // namespace

Status nicadapter_isMorvekDriverInstalled(std::uint32_t type, bool& found)
{
    found = false;
    DriverList list;
    if (const Status status = readDriverList(cnainterface_getMorvekDrivers, list); status != CLI_ERR_NONE)
        return status;

    for (std::size_t i = 0; i < headerOf(list).Count && !found; ++i) {
        const auto entryType = recordAt<std::uint32_t>(list, sizeof(DriverListHeader) + i * sizeof(DriverListEntry));
        // Count may promise more entries than the buffer holds; the search then ends with `found`
        // false and a successful status.
        if (!entryType)
            break;
        found = *entryType == type;
    }
    if (found)
        trace("Found match forMorvek driver type: %d\n", type);
    return CLI_ERR_NONE;
}

// A list that cannot be read counts as not installed, and so does a flag other than 1.
bool isNICWindows5xDriverInstalled()
{
    bool installed = false;
    if (DriverList list; readDriverList(cnainterface_isNICWindows5xDriverInstalled, list) == CLI_ERR_NONE) {
        trace("is5XDriverInstalled = %u", headerOf(list).is5XDriverInstalled);
        installed = headerOf(list).is5XDriverInstalled == 1;
    }
    trace("isNICWindows5xDriverInstalled() function returns Windows 5.x driver installed = %d\n", installed);
    return installed;
}
