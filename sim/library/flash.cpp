// Flash contents, flash loads and card reset.
#include "sim/library/call.h"
#include "sim/library/subjects.h"
#include "sim/model/flashImage.h"

#include <fstream>
#include <utility>

using namespace sim;

namespace {

struct FactoryFlash {
    const char* package;
    const char* firmware;
};

constexpr PerFamily<FactoryFlash> kFactoryFlash{
    .brannot = {"1.09.22", "4.0.58.0"},
    .k5k = {"2.10.05", "4.8.14.0"},
    .rovin = {"2.20.11", "4.12.3.0"},
    .tamsa = {"3.01.17", "5.2.21.0"},
};

constexpr int32_t kLoadStages[] = {
    CNA_FLASH_STAGE_VALIDATE_FILE,   CNA_FLASH_STAGE_FCOE_BOOT_CODE, CNA_FLASH_STAGE_ISCSI_BOOT_CODE,
    CNA_FLASH_STAGE_NIC_BOOT_CODE,   CNA_FLASH_STAGE_REGINIT,        CNA_FLASH_STAGE_BOOT_LOADER,
    CNA_FLASH_STAGE_CORETUNE,        CNA_FLASH_STAGE_FIRMWARE,       CNA_FLASH_STAGE_VPD,
    CNA_FLASH_STAGE_VALIDATE_UPDATE,
};

std::optional<Image> imageIn(const void* bytes, uint32_t size)
{
    return bytes != nullptr ? decodeImage({static_cast<const char*>(bytes), size}) : std::nullopt;
}

std::optional<std::string> contentsOf(const char* path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (!std::in_range<uint32_t>(size))
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

CNA_STATUS checkFit(const Adapter& adapter, const std::optional<Image>& image)
{
    if (!image)
        return CNA_STATUS_IMAGE_CORRUPT;
    const AdapterProperties card = adapterProperties(adapter);
    const auto admits = [](uint32_t listed, uint32_t id) { return listed == id || listed == CNA_ANY_ID; };
    const auto listsCard = [&](const SupportedAdapter& ids) {
        return admits(ids.DeviceID, card.DeviceID) && admits(ids.VendorID, card.VendorID) &&
               admits(ids.SubSystemID, card.SubSystemID) && admits(ids.SubVendorID, card.SubVendorID);
    };
    if (std::ranges::none_of(image->adapters, listsCard))
        return CNA_STATUS_IMAGE_MISMATCH;
    const bool chipListed = image->chips.find(textOf(card.ChipRevision)) != std::string::npos;
    return image->chips.empty() || chipListed ? CNA_STATUS_SUCCESS : CNA_STATUS_INCORRECT_CHIP_VERSION;
}

bool resetSupported(const Adapter& adapter)
{
    return adapter["reset"].flag("supported", true) != 0;
}

// Like the hardware, it does not ask whether the host boots from the card.
CNA_STATUS resetChip(const Adapter& adapter)
{
    if (!resetSupported(adapter))
        return CNA_STATUS_CHIP_RESET_ERROR;
    adapter["reset"].set("count", adapter["reset"].get("count", 0u) + 1);
    return CNA_STATUS_SUCCESS;
}

CNA_STATUS load(const Adapter& adapter, const std::optional<Image>& image, bool reset,
                CNA_FLASH_PROGRESS_CALLBACK progress)
{
    if (const CNA_STATUS status = checkFit(adapter, image); status != CNA_STATUS_SUCCESS)
        return status;

    const Node versions = adapter["versions"];
    versions.set("flash", image->flash);
    versions.set("firmware", image->firmware);
    versions.set("pxe", image->pxe);
    versions.set("uefi", image->uefi);
    versions.set("fcoeFirmware", image->fcoeFirmware);
    adapter.set("imageChecksum", image->checksum);
    if (progress != nullptr)
        std::ranges::for_each(kLoadStages, progress);
    return reset ? resetChip(adapter) : CNA_STATUS_SUCCESS;
}

CNA_STATUS listSupportedAdapters(const char* function, SupportedAdapter** list, uint32_t* count, char** chipVersions,
                                 const std::optional<Image>& image)
{
    return Call(function).needs(list, count, chipVersions).onHost([&] {
        if (!image)
            return CNA_STATUS_IMAGE_CORRUPT;
        handOut(image->adapters, "supported adapters", list, count);
        const char* const chips = image->chips.c_str();
        *chipVersions = image->chips.empty()
                            ? nullptr
                            : handOut(std::vector<char>(chips, chips + image->chips.size() + 1), "chip versions");
        return CNA_STATUS_SUCCESS;
    });
}

} // namespace

void sim::fillFlashVersions(const Adapter& adapter, AdapterProperties& properties)
{
    const Node versions = adapter["versions"];
    const FactoryFlash& factory = kFactoryFlash.of(adapter);
    setText(properties.FlashVersion, versions.get("flash", factory.package));
    setText(properties.MPIFirmwareVersion, versions.get("firmware", factory.firmware));
    setText(properties.PXEBootVersion, versions.get("pxe", "2.0.6.4"));
    setText(properties.UEFIVersion, versions.get("uefi", "1.7.2.0"));
    setText(properties.FCoEFirmwareVersion, versions.get("fcoeFirmware", "3.6.9.0"));
    setText(properties.BoardConfigVersion, versions.get("boardConfig", "1.2.0"));
}

CNA_STATUS cnaGetFlashImageVersion(FlashImageVersion* version, const void* bytes, uint32_t size)
{
    return Call(__func__).needs(version).onHost([&] {
        const std::optional<Image> image = imageIn(bytes, size);
        if (!image)
            return CNA_STATUS_IMAGE_CORRUPT;
        setText(version->ImageVersion, image->flash);
        setText(version->FCFirmwareVersion, image->fcFirmware);
        setText(version->FCoEFirmwareVersions, image->fcoeFirmware);
        setText(version->NICFirmwareVersion, image->firmware);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetFlashImageSupportedAdaptersV2(SupportedAdapter** list, uint32_t* count, char** chipVersions,
                                               const void* bytes, uint32_t size)
{
    return listSupportedAdapters(__func__, list, count, chipVersions, imageIn(bytes, size));
}

CNA_STATUS cnaGetFlashImageSupportedAdaptersV3(SupportedAdapter** list, uint32_t* count, char** chipVersions,
                                               const void* bytes, uint32_t size)
{
    return listSupportedAdapters(__func__, list, count, chipVersions, imageIn(bytes, size));
}

CNA_STATUS cnaValidateFlashImage(CNA_ADAPTER_HANDLE handle, const void* bytes, uint32_t size, uint32_t* result)
{
    return Call(__func__).needs(result).onAdapter(handle, [&](const Adapter& adapter) {
        const CNA_STATUS fit = checkFit(adapter, imageIn(bytes, size));
        *result = adapter.get("validationResult", fit);
        return fit;
    });
}

CNA_STATUS cnaPostValidateFlashImage(CNA_ADAPTER_HANDLE handle, const void* bytes, uint32_t size)
{
    return Call(__func__).onAdapter(handle, [&](const Adapter& adapter) {
        const std::optional<Image> image = imageIn(bytes, size);
        if (const CNA_STATUS status = checkFit(adapter, image); status != CNA_STATUS_SUCCESS)
            return status;
        const bool held = adapter.get("imageChecksum", 0u) == image->checksum;
        return held ? CNA_STATUS_SUCCESS : CNA_STATUS_VALIDATE_FLASH_IMAGE;
    });
}

CNA_STATUS cnaLoadFlashImageV3(CNA_ADAPTER_HANDLE handle, const char* path, uint8_t reset, uint8_t flagA, uint8_t flagB,
                               CNA_FLASH_PROGRESS_CALLBACK progress)
{
    Call call(__func__);
    call.with("reset", reset).with("flagA", flagA).with("flagB", flagB).withText("path", path);
    return call.needs(path).onAdapter(handle, [&](const Adapter& adapter) {
        const std::optional<std::string> bytes = contentsOf(path);
        return bytes ? load(adapter, decodeImage(*bytes), reset != 0, progress) : CNA_STATUS_FILE_ACCESS_ERROR;
    });
}

CNA_STATUS cnaLoadFlashImageBufferV2(CNA_ADAPTER_HANDLE handle, const void* bytes, uint32_t size, uint8_t reset,
                                     CNA_FLASH_PROGRESS_CALLBACK progress)
{
    return Call(__func__).with("reset", reset).onAdapter(handle, [&](const Adapter& adapter) {
        return load(adapter, imageIn(bytes, size), reset != 0, progress);
    });
}

CNA_STATUS cnaIsolateMorvekNics()
{
    return Call(__func__).onHost([] { host().set("isolated", true); });
}

CNA_STATUS cnaRestoreMorvekNics()
{
    return Call(__func__).onHost([] { host().set("isolated", false); });
}

CNA_STATUS cnaGetAdapterBootInfo(CNA_ADAPTER_HANDLE handle, AdapterBootInfo* info)
{
    return Call(__func__).needs(info).onAdapter(handle, [&](const Adapter& adapter) {
        info->iSCSIBootMode = static_cast<uint8_t>(adapter["boot"].get("iscsiMode", 0u));
        info->FCBFSEnabled = adapter["boot"].flag("fromSan", false);
    });
}

CNA_STATUS cnaGetAdapterVersions(CNA_ADAPTER_HANDLE handle, AdapterVersions* versions)
{
    return Call(__func__).needs(versions).onAdapter(handle, [&](const Adapter& adapter) {
        const AdapterProperties card = adapterProperties(adapter);
        setText(versions->FlashVersion, textOf(card.FlashVersion));
        setText(versions->FirmwareVersion, textOf(card.MPIFirmwareVersion));
        setText(versions->PXEBootVersion, textOf(card.PXEBootVersion));
        setText(versions->UEFIVersion, textOf(card.UEFIVersion));
        setText(versions->DriverVersion, textOf(card.DriverVersion));
    });
}

CNA_STATUS cnaIsChipResetSupported(CNA_ADAPTER_HANDLE handle, uint8_t* supported)
{
    return Call(__func__).needs(supported).onAdapter(
        handle, [&](const Adapter& adapter) { *supported = adapter["reset"].flag("supported", true); });
}

CNA_STATUS cnaChipReset(CNA_ADAPTER_HANDLE handle)
{
    return Call(__func__).onAdapter(handle, resetChip);
}
