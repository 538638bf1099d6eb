#include "vantrel/flash/oem/imageSupport.h"

#include "vantrel/adapter/cnaFlash.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/flash/oem/interfaceDisplay.h"
#include "vantrel/support/versions.h"

#include <algorithm>

namespace {

constexpr std::size_t kChipKeyLength = 2;
constexpr std::size_t kLongestChipList = 63;

// The versions that could not be read are said to be unknown, and make the listing a failure.
Status rztool_display_image_versions(const std::string& file)
{
    print("Using File              : %s\n", file);
    FlashImageVersion versions{};
    if (const LibraryStatus status = image_GetImageVersions_all(file, versions); status != CLI_ERR_NONE) {
        print("Flash Image Version     : %s\n", "Unable to determine");
        trace("fn image_GetImageVersions_all returned %lld - \"%s\"\n", static_cast<Status>(status), status.reason());
        return status;
    }
    traceImageVersions(versions);
    print("Flash Image Version     : %s\n", versions.ImageVersion);
    print("NIC/CNA Firmware Version: %s\n", nutils_get_trimmed_fw_version(textOf(versions.NICFirmwareVersion)));
    return CLI_ERR_NONE;
}

void printDeclaration(std::span<const SupportedAdapter> rows, std::string_view chips, const std::string& file)
{
    if (rows.empty()) {
        print("Returned %u entries", 0);
        return;
    }
    if (chips.empty())
        print("Unable to determine supported ChipIDs\n");
    else
        print("Supported Chip Versions : %s\n", chips);
    print("Found %u entries for supported card types in file : %s \n", rows.size(), file);
    for (const SupportedAdapter& row : rows)
        print("* devid=%4.4x venid=%4.4x subdevid=%4.4x subvenid=%4.4x\n", row.DeviceID, row.VendorID, row.SubSystemID,
              row.SubVendorID);
}

bool idMatches(std::uint32_t declared, std::uint32_t actual)
{
    return declared != 0 && (declared == CNA_ANY_ID || declared == actual);
}

bool rowMatches(const SupportedAdapter& row, const AdapterProperties& card)
{
    // Images declare the whole Brannot family by its second device id.
    const std::uint32_t deviceId =
        card.DeviceID == CNA_DEVICE_ID_BRANNOT_FIRST ? CNA_DEVICE_ID_BRANNOT_LAST : card.DeviceID;
    const bool match = idMatches(row.DeviceID, deviceId) && idMatches(row.VendorID, card.VendorID) &&
                       idMatches(row.SubSystemID, card.SubSystemID) && idMatches(row.SubVendorID, card.SubVendorID);
    trace("devid=%4.4x venid=%4.4x subdevid=%4.4x subvenid=%4.4x%s\n", row.DeviceID, row.VendorID, row.SubSystemID,
          row.SubVendorID, match ? " *** MATCH " : " *** NO MATCH ");
    return match;
}

bool rztool_chip_version_match(std::string_view revision, std::string_view chips)
{
    return std::ranges::any_of(
        splitTokens(chips.substr(0, kLongestChipList), " \n\t\r,:;"),
        [&](std::string_view chip) { return equalsIgnoreCase(chip, revision.substr(0, kChipKeyLength)); });
}

// Answers the status of the header's first failed read.
Status printMatch(const Port& port, std::span<const SupportedAdapter> rows, std::string_view chips)
{
    const AdapterProperties& card = port.adapter.adapter;
    const Status shown = rztool_display_header_info(port);
    print("    NIC/CNA Firmware Version: %s\n", nutils_get_trimmed_fw_version(textOf(card.MPIFirmwareVersion)));
    print("    Flash Package Version   : %s\n", card.FlashVersion);
    print("    PXE Boot Version        : %s\n", card.PXEBootVersion);
    print("    FCoE Firmware Version   : %s\n", card.FCoEFirmwareVersion);

    const bool ids = std::ranges::any_of(rows, [&](const SupportedAdapter& row) { return rowMatches(row, card); });
    const bool chip = rztool_chip_version_match(textOf(card.ChipRevision), chips);
    if (ids && chip)
        print("    Interface IDs: ***** MATCH with image file.\n");
    else
        print("    Interface IDs: NO MATCH with image file (Device IDs match: %s; Chip version match: %s).\n",
              ids ? "yes" : "no", chip ? "yes" : "no");
    print("\n");
    trace("   interface ids match=%d chip_match=%d\n", ids, chip);
    return shown;
}

// A card or port that could not be read may be one that the image supports: each is named, and the listing fails.
Status reportUnreadCards()
{
    Status status = CLI_ERR_NONE;
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter) {
        if (pglob.padapters[adapter].pportentry.empty() || isUnnumberedAdapter(adapter)) {
            reportPassedOverCard(adapter);
            status = firstFailure(status, CLI_ERR_CLI_PMXFAIL);
        } else {
            status = firstFailure(status, reportUnreadPortsOf(adapter));
        }
    }
    return status;
}

Status rztool_match_devices_with_dev_in_flash_file(const LibraryList<SupportedAdapter>& rows, std::string_view chips)
{
    if (rows.data() == nullptr)
        return CLI_ERR_CLI_INV;
    Status status = CLI_ERR_NONE;
    for (const Port& port : allPorts())
        status = firstFailure(status, printMatch(port, rows, chips));
    return status;
}

} // namespace

Status rztool_display_supported_adapters(const std::string& file)
{
    if (file.empty()) {
        trace("ERROR: parameter flashImageFile is NULL\n");
        return CLI_ERR_CLI_INV;
    }
    std::vector<std::uint8_t> image;
    if (!readImageOrReport(file, image))
        return kFailed;
    const Status versions = rztool_display_image_versions(file);

    LibraryList<SupportedAdapter> rows;
    std::string chips;
    if (const LibraryStatus status = cnainterface_getFlashImageSupportedAdaptersV2(rows, chips, image);
        status != CLI_ERR_NONE) {
        print("Failed to read file: \"%s\" with error %d-%s\n", file, static_cast<Status>(status), status.reason());
        return status;
    }
    printDeclaration(rows, chips, file);
    Status status = versions;
    if (hasCurrentPort()) {
        print("\nSearching for match between image file and detected devices ...\n\n");
        status = firstFailure(status, rztool_match_devices_with_dev_in_flash_file(rows, chips));
    }
    return firstFailure(firstFailure(status, reportUncountedAdapters()), reportUnreadCards());
}
