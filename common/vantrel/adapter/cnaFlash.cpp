#include "vantrel/adapter/cnaFlash.h"

#include "vantrel/adapter/cnaCall.h"
#include "vantrel/adapter/nicCard.h"
#include "vantrel/support/appReturn.h"

#include <algorithm>

namespace {

struct FlashStage {
    std::int32_t stage;
    std::string_view text;
};

constexpr FlashStage kFlashStages[] = {
    {CNA_FLASH_STAGE_VALIDATE_FILE, "Validating Flash Image File... Success"},
    {CNA_FLASH_STAGE_FCOE_BOOT_CODE, "Updating Adapter FCoE Boot Code... Success"},
    {CNA_FLASH_STAGE_ISCSI_BOOT_CODE, "Updating Adapter iSCSI Boot Code... Success"},
    {CNA_FLASH_STAGE_NIC_BOOT_CODE, "Updating Adapter NIC Boot Code... Success"},
    {CNA_FLASH_STAGE_REGINIT, "Updating Adapter RegInit... Success"},
    {CNA_FLASH_STAGE_BOOT_LOADER, "Updating Adapter BootLoader... Success"},
    {CNA_FLASH_STAGE_CORETUNE, "Updating Adapter CoreTune ... Success"},
    {CNA_FLASH_STAGE_FIRMWARE, "Updating Adapter FW... Success"},
    {CNA_FLASH_STAGE_VPD, "Updating Adapter VPD... Success"},
    {CNA_FLASH_STAGE_VALIDATE_UPDATE, "Validating Flash Update... Success"},
};

void CNA_flashProgressCallback(std::int32_t stage)
{
    const auto* known = std::ranges::find(kFlashStages, stage, &FlashStage::stage);
    if (known != std::end(kFlashStages))
        printAt(flashMessageLevel(), "%s\n", known->text);
}

FlashUpdateResult reportFlashed(bool reset)
{
    trace("%s\n", "Successfully updated flash. returncode=CNA_STATUS_SUCCESS");
    printAt(flashMessageLevel(), "%s\n", "Successfully updated flash (Boot & Firmware images).");
    if (!reset) {
        trace("(Card reset not performed.)\n");
        return {.rebootRequired = 1};
    }
    printAt(flashMessageLevel(), "Successfully reset card.\n");
    return {.cardReset = 1};
}

FlashUpdateResult reportNotActivated()
{
    print(
        "\n%s\n\n",
        "NOTE: Unable to activate the flash update image automatically, a reboot is required to activate this flash update.");
    return {.rebootRequired = 1, .cardReset = 1};
}

template <typename Call>
LibraryStatus changeHostUnmapped(Call call, Caller caller = {})
{
    if (const Status status = beginChange(caller); status != CLI_ERR_NONE)
        return status;
    const CNA_STATUS status = call();
    if (status == CNA_STATUS_SUCCESS)
        return CLI_ERR_NONE;
    cnainterface_LOG_WITH_FN(status, caller);
    return {status, {.status = status}, caller.name};
}

bool isImageFailure(CNA_STATUS status)
{
    return status == CNA_STATUS_FLASH_READ_FAILED || status == CNA_STATUS_FLASH_WRITE_FAILED ||
           status == CNA_STATUS_IMAGE_MISMATCH || status == CNA_STATUS_IMAGE_CORRUPT;
}

LibraryStatus writeBoardConfig(decltype(cnaUpdateBoardConfig)& write, std::string_view function,
                               CNA_ADAPTER_HANDLE adapter, const std::string& path, Caller caller = {})
{
    if (const Status status = beginChange(caller); status != CLI_ERR_NONE)
        return status;
    trace("About to call %s() function with handle: 0x%x; filePath=\"%s\" \n", function, adapter, path);
    const CNA_STATUS status = write(adapter, path.c_str());
    trace("%s() function returned result=%d (0x%x)\n", function, status, status);

    const LibraryStatus mapped = mapFailure(status, caller);
    if (status != CNA_STATUS_SUCCESS && !isImageFailure(status))
        print("%s%s\n", "     ", cnainterface_getNETPMXAPIErrorDescription(status));
    return mapped;
}

} // namespace

LibraryStatus cnainterface_loadFlashImageV3(CNA_ADAPTER_HANDLE adapter, const std::string& path, bool reset, bool flagA,
                                            bool flagB, FlashUpdateResult* result)
{
    FlashUpdateResult outcome{.failed = 1};
    LibraryStatus status = beginChange();
    if (status == CLI_ERR_NONE) {
        const CNA_STATUS loaded =
            cnaLoadFlashImageV3(adapter, path.c_str(), reset, flagA, flagB, CNA_flashProgressCallback);
        if (loaded == CNA_STATUS_SUCCESS) {
            outcome = reportFlashed(reset);
        } else if (loaded == CNA_STATUS_CHIP_RESET_ERROR) {
            outcome = reportNotActivated();
        } else {
            cnainterface_LOG_WITH_FN(loaded);
            status = {cliret_getNICFlashUpdateStatusDescription(loaded), {.status = loaded}, __func__};
        }
    }
    if (result != nullptr)
        *result = outcome;
    return status;
}

LibraryStatus cnainterface_isolateMorvekNics()
{
    return changeHostUnmapped(cnaIsolateMorvekNics);
}

LibraryStatus cnainterface_disableAndLoadFlashImageBufferV2(CNA_ADAPTER_HANDLE adapter, FlashImage image, bool reset)
{
    return changeHostUnmapped([&] {
        return cnaLoadFlashImageBufferV2(adapter, image.data(), lengthOf(image), reset, CNA_flashProgressCallback);
    });
}

LibraryStatus cnainterface_restoreMorvekNics()
{
    return changeHostUnmapped(cnaRestoreMorvekNics);
}

LibraryStatus cnainterface_getFlashImageVersion(FlashImageVersion& version, FlashImage image)
{
    return readRecord(version, [&](FlashImageVersion* record) {
        return cnaGetFlashImageVersion(record, image.data(), lengthOf(image));
    });
}

LibraryStatus cnainterface_getFlashImageSupportedAdaptersV2(LibraryList<SupportedAdapter>& adapters,
                                                            std::string& chipVersions, FlashImage image)
{
    char* text = nullptr;
    const auto read = [&](SupportedAdapter** list, std::uint32_t* count) {
        return cnaGetFlashImageSupportedAdaptersV2(list, count, &text, image.data(), lengthOf(image));
    };
    const LibraryStatus status = callLibrary([&] { return fillList(adapters, read); });
    const LibraryBlock<char> ownedText{text};
    chipVersions = status == CLI_ERR_NONE ? textOrEmpty(ownedText.get()) : std::string{};
    return status;
}

LibraryStatus cnainterface_ValidateFlashImage(CNA_ADAPTER_HANDLE adapter, FlashImage image, std::uint32_t& result)
{
    // Nothing reads the word, so a library need not write it.
    result = 0;
    return callLibrary([&] { return cnaValidateFlashImage(adapter, image.data(), lengthOf(image), &result); });
}

LibraryStatus cnainterface_PostValidateFirmwareImage(CNA_ADAPTER_HANDLE adapter, FlashImage image)
{
    return callLibrary([&] { return cnaPostValidateFlashImage(adapter, image.data(), lengthOf(image)); });
}

LibraryStatus cnainterface_getAdapterBootInfo(CNA_ADAPTER_HANDLE adapter, AdapterBootInfo& info)
{
    return traceResult(
        readRecord(info, [&](AdapterBootInfo* record) { return cnaGetAdapterBootInfo(adapter, record); }));
}

LibraryStatus cnainterface_isChipResetSupported(CNA_ADAPTER_HANDLE adapter, bool& supported)
{
    traceEntry();
    supported = false;
    if (CNA_is_chip_reset_suppressed(adapter)) {
        trace("%s\n", "Chip reset Suppressed via vantrel.cfg file.");
        return CLI_ERR_NONE;
    }
    trace("%s\n", "Chip reset Not-Suppressed via vantrel.cfg file.");
    std::uint8_t flag = 0;
    const LibraryStatus status = mapFailure(cnaIsChipResetSupported(adapter, &flag));
    supported = status == CLI_ERR_NONE && flag == 1;
    return status;
}

LibraryStatus cnainterface_chipReset(CNA_ADAPTER_HANDLE adapter)
{
    if (const Status status = beginChange(); status != CLI_ERR_NONE)
        return status;
    if (CNA_is_chip_reset_suppressed(adapter)) {
        trace("%s\n", " *** Chip reset suppressed via vantrel.cfg file.");
        return CLI_ERR_NONE;
    }
    return mapFailure(cnaChipReset(adapter));
}

LibraryStatus cnainterface_updateBoardConfig(CNA_ADAPTER_HANDLE adapter, const std::string& path)
{
    return writeBoardConfig(cnaUpdateBoardConfig, "cnaUpdateBoardConfig", adapter, path);
}

LibraryStatus cnainterface_replaceBoardConfig(CNA_ADAPTER_HANDLE adapter, const std::string& path)
{
    return writeBoardConfig(cnaReplaceBoardConfig, "cnaReplaceBoardConfig", adapter, path);
}

LibraryStatus cnainterface_GetFlashImageVersion(FlashImageVersion* version, const void* image, std::uint32_t size)
{
    return readRecord(*version,
                      [&](FlashImageVersion* record) { return cnaGetFlashImageVersion(record, image, size); });
}

LibraryStatus cnainterface_getFlashImageSupportedAdaptersV3(SupportedAdapter** list, std::uint32_t* count,
                                                            char** chipVersions, const void* image, std::uint32_t size)
{
    LibraryList<SupportedAdapter> rows;
    char* text = nullptr;
    const auto read = [&](SupportedAdapter** records, std::uint32_t* written) {
        return cnaGetFlashImageSupportedAdaptersV3(records, written, &text, image, size);
    };
    const LibraryStatus status = traceResult(callLibrary([&] { return fillList(rows, read); }));
    LibraryBlock<char> ownedText{text};
    if (status != CLI_ERR_NONE)
        return status;
    *count = static_cast<std::uint32_t>(rows.size());
    *list = rows.release();
    *chipVersions = ownedText.release();
    return status;
}

Status cnainterface_GetAdapterVersions(CNA_ADAPTER_HANDLE adapter, AdapterVersions* versions)
{
    return readRecord(*versions, [&](AdapterVersions* record) { return cnaGetAdapterVersions(adapter, record); });
}
