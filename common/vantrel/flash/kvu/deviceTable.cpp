/*
 * Turns "name = value" lines into a table of PCI ids with versions, and finds out whether a card
 * is in that table. Reading a file ends in the same text parser, so the limits on entries and
 * version length hold for both ways in. A line is taken whole or not at all. Nothing is kept here
 * between calls; the caller holds the table and passes it back for matching.
 */
#include "vantrel/flash/kvu/deviceTable.h"

#include "core/appConfig.h"
#include "core/appTrace.h"
#include "core/core.h"
#include "core/outsideFile.h"
#include "os/files.h"
#include "vantrel/teaming/driverInfo.h"

#include <array>
#include <limits>

namespace {

constexpr std::size_t kMostEntries = 250;
constexpr std::size_t kLongestVersion = 63;

// Hexadecimal digits alone, of a number that fits in 16 bits; anything else would name another card.
std::optional<std::uint16_t> readId(std::string_view text)
{
    const std::optional<std::uint32_t> id = Core_IsHexString(text) ? Core_HexToUint(text) : std::nullopt;
    // "ffff" is 65535 and passes; "10000" is 65536 and gives nothing, where a plain cast would
    // have made it 0.
    if (!id || *id > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return static_cast<std::uint16_t>(*id);
}

std::optional<XmltoolPciEntry> xmltool_parse_config_entry(std::string_view name, std::string_view value)
{
    const std::vector<std::string_view> words = splitTokens(name, kBlanks);
    if (words.size() != 4)
        return std::nullopt;
    std::array<std::uint16_t, 4> ids{};
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::optional<std::uint16_t> id = readId(words[at]);
        if (!id)
            return std::nullopt;
        ids[at] = *id;
    }

    // The ids go in by position, in the file's order: subsystem vendor before device. Reordering
    // the fields of XmltoolPciEntry would swap ids without an error.
    XmltoolPciEntry entry{ids[0], ids[1], ids[2], ids[3], cutText(value, kLongestVersion)};
    trace("Found:    %04x %04x %04x %04x = %s\n", entry.VendorID, entry.SubVendorID, entry.DeviceID, entry.SubDeviceID,
          entry.version);
    return entry;
}

bool hasIdsOf(const XmltoolPciEntry& entry, const AdapterProperties& card)
{
    // All four ids must agree; the card's SubSystemID is the counterpart of the table's
    // SubDeviceID.
    return entry.VendorID == card.VendorID && entry.SubVendorID == card.SubVendorID &&
           entry.DeviceID == card.DeviceID && entry.SubDeviceID == card.SubSystemID;
}

// A text that is no version equals nothing.
bool sameVersion(std::string_view leftText, std::string_view rightText)
{
    const std::optional<DriverVersion> left = nutils_parse_dotted_version(leftText);
    const std::optional<DriverVersion> right = nutils_parse_dotted_version(rightText);
    return left && right && vtdriver_compare_versions(*left, *right) == 0;
}

} // namespace

DeviceTable xmltool_parse_config_text(std::string_view text)
{
    DeviceTable table;
    for (const cfgn_name_value& line : cfgn_parse_config_text(text)) {
        // The limit counts accepted entries, not lines, so malformed lines use up none of it.
        if (table.size() == kMostEntries)
            break;
        if (std::optional<XmltoolPciEntry> entry = xmltool_parse_config_entry(line.name, line.value))
            table.push_back(std::move(*entry));
    }
    return table;
}

DeviceTable xmltool_read_config_file(const std::string& path, bool tellTrouble)
{
    const os::FileBytes read = os::readRegularFile(path, kMostSettingsFileBytes);
    if (tellTrouble)
        tellFileTrouble(path, read.trouble, kMostSettingsFileBytes);
    if (read.bytes)
        return xmltool_parse_config_text(*read.bytes);
    // Traced whether or not `tellTrouble` is set. The caller gets the same empty table as from a
    // file without a valid line.
    trace("Unable to open %s\n", path);
    return {};
}

void xmltool_trace_config(const DeviceTable& table)
{
    for (int index = 0; const XmltoolPciEntry& entry : table)
        trace("%04x %04x %04x %04x = %s    (idx=%lld )\n", entry.VendorID, entry.SubVendorID, entry.DeviceID,
              entry.SubDeviceID, entry.version, index++);
}

bool xmltool_flash_requires_update(const DeviceTable& table, const AdapterProperties& card,
                                   std::optional<std::string_view> version)
{
    trace("Entering function: xmltool_flash_requires_update\n");
    bool required = false;
    for (std::size_t index = 0; index < table.size() && !required; ++index) {
        const XmltoolPciEntry& entry = table[index];
        trace("Comparing: pglobs->xmltool_cfg_info_holder.pci_data[%lld] %04x %04x %04x %04x = %s "
              "with %04x %04x %04x %04x = %s\n",
              index, entry.VendorID, entry.SubVendorID, entry.DeviceID, entry.SubDeviceID, entry.version, card.VendorID,
              card.SubVendorID, card.DeviceID, card.SubSystemID, version.value_or("any"));
        // Without a version the ids decide alone. With one, an entry for the same card but another
        // version does not end the search, so a card may be listed several times, once for each
        // version.
        required = hasIdsOf(entry, card) && (!version || sameVersion(entry.version, *version));
    }
    trace("Requires update = %lld \n", required);
    return required;
}
