// Vital product data.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

constexpr std::pair<std::string_view, const char*> kTagNames[] = {
    {"ID", "Product Identifier"}, {"PN", "Part Number"},       {"SN", "Serial Number"},
    {"EC", "Engineering Change"}, {"MN", "Manufacturer Code"}, {"RV", "Checksum"},
};

const char* nameOf(std::string_view tag)
{
    const auto* const known = std::ranges::find(kTagNames, tag, [](const auto& row) { return row.first; });
    return known != std::end(kTagNames) ? known->second : "UNKNOWN";
}

VPDEntry entryOf(std::string_view tag, std::string_view value)
{
    VPDEntry entry{};
    setText(entry.Tag, tag);
    setText(entry.Value, value);
    setText(entry.Name, nameOf(tag));
    return entry;
}

std::vector<VPDEntry> entriesOf(const Adapter& adapter)
{
    if (!adapter["vpd"].exists()) {
        return {
            entryOf("ID", "Morvek " + adapterModel(adapter) + " Converged Network Adapter"),
            entryOf("PN", adapterModel(adapter) + "-SR"),
            entryOf("SN", adapter.serialNumber()),
            entryOf("V0", "PW=12W"),
            entryOf("EC", "C-04"),
            entryOf("RV", "5A"),
        };
    }
    std::vector<VPDEntry> entries;
    for (const Node& item : adapter["vpd"].items()) {
        VPDEntry& entry = entries.emplace_back(entryOf(item.get("tag", ""), item.get("value", "")));
        setText(entry.Name, item.get("name", textOf(entry.Name)));
    }
    return entries;
}

} // namespace

CNA_STATUS cnaGetAdapterVPDInfo(CNA_ADAPTER_HANDLE handle, AdapterVPDInfo* info)
{
    return Call(__func__).needs(info).onAdapter(handle, [&](const Adapter& adapter) {
        // The count is that of the adapter's entries, also when the record has no room for them all.
        const std::vector<VPDEntry> entries = entriesOf(adapter);
        info->Count = static_cast<uint32_t>(entries.size());
        std::copy_n(entries.begin(), std::min(info->Count, CNA_MAX_VPD_ENTRIES), info->Entries);
    });
}
