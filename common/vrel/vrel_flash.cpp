// The exports of the flash update, the card reset and the firmware mini-dump.
#include "vrel/forwarding.h"

#include "core/modes.h"
#include "framework/appParamTbl.h"
#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/adapter/cnaFlash.h"
#include "vantrel/commands/flashCommands.h"
#include "vantrel/flash/captureMask.h"
#include "vantrel/flash/cardReset.h"
#include "vantrel/flash/imageUpdate.h"
#include "vantrel/menus/flashActions.h"

namespace {

// Makes the port current and gives the worker its records.
template <typename Worker>
Status onPortRecords(std::int32_t instance, const Worker& worker) noexcept
{
    return onPort(instance, [&] {
        const std::optional<Port> port = findPort(instance);
        return port ? worker(*port) : refuseMissingPort(instance);
    });
}

Status readCaptureSetting(std::int32_t instance, Status (&read)(CNA_PORT_HANDLE, std::uint32_t&), std::uint32_t* value)
{
    return onPortRecords(instance, [&](const Port& port) {
        if (value == nullptr)
            return VREL_STATUS_INVALID_CALL_PARAMETER;
        std::uint32_t answer = 0;
        const Status status = read(port.handle(), answer);
        if (status == CLI_ERR_NONE)
            *value = answer;
        return status;
    });
}

Status updateThroughOptions(int instance, std::string_view file)
{
    cfi_setInstParam(instance);
    if (const Status status = cfi_checkInstParam(); status != CLI_ERR_NONE)
        return status;
    if (const Status status = setAndCheckOption(Option::FirmwareFile, file); status != CLI_ERR_NONE)
        return status;
    if (!optionText(Option::ChipReset))
        setOption(Option::ChipReset, "reset");
    return cl2_update_images();
}

} // namespace

VrelStatus vrel_UpdateFlashBootAndFirmwareImagesInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, image_update_images_interactive); });
}

VrelStatus vrel_kvutoolFlashUpdate(const FlashUpdateRequest* request)
{
    return vrel_kvutoolFlashUpdateV2(request, nullptr);
}

VrelStatus vrel_kvutoolFlashUpdateV2(const FlashUpdateRequest* request, FlashUpdateResult* result)
{
    return changing([&] {
        if (request == nullptr)
            return VREL_STATUS_INVALID_CALL_PARAMETER;
        return onPort(static_cast<int32_t>(request->instance), [&](int instance) {
            interactive_mode = false;
            std::optional<std::string> path;
            if (request->imageFile != nullptr)
                path = request->imageFile;
            return image_update_images_by_instance_implementation(instance, path, request->reset != 0, result);
        });
    });
}

VrelStatus vrel_UpdateFlash_BootAndFirmwareImages(int32_t instance, const char* const* arguments)
{
    return changing([&] {
        if (arguments == nullptr || arguments[1] == nullptr)
            return VREL_STATUS_INVALID_CALL_PARAMETER;
        return onPort(instance, [&] { return updateThroughOptions(instance, arguments[1]); });
    });
}

uint8_t vrel_isCardResetSupported(int32_t instance)
{
    return vrel_SetPortInstance(instance) == CLI_ERR_NONE &&
           guardedOr(false, [&] { return image_is_card_reset_supported(instance); });
}

uint8_t vrel_getFlashResetErrorCode(uint32_t* code)
{
    if (code != nullptr)
        *code = CLI_ERR_CLI_FLASH_RESET_ERROR;
    return 0;
}

VrelStatus vrel_GetFlashImageVersion(FlashImageVersion* version, const void* image, uint32_t size)
{
    return forwardTo(cnainterface_GetFlashImageVersion, filled(version), image, size);
}

VrelStatus vrel_getFlashImageSupportedAdaptersV3(SupportedAdapter** list, uint32_t* count, char** chipVersions,
                                                 const void* image, uint32_t size)
{
    if (list == nullptr || count == nullptr || chipVersions == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded(
        [&] { return cnainterface_getFlashImageSupportedAdaptersV3(list, count, chipVersions, image, size); });
}

VrelStatus vrel_GetAdapterVersions(uint32_t adapterHandle, AdapterVersions* versions)
{
    return forwardTo(cnainterface_GetAdapterVersions, adapterHandle, filled(versions));
}

VrelStatus vrel_GetAdapterVersions_4Inst(int32_t instance, AdapterVersions* versions)
{
    return onPortRecords(instance, [&](const Port& port) {
        return forwardTo(cnainterface_GetAdapterVersions, port.adapter.adapter_handle, filled(versions));
    });
}

VrelStatus vrel_FWMiniDump(int32_t instance)
{
    return changing([&] { return onPort(instance, PORTDIAG_FWMiniDump); });
}

VrelStatus vrel_MiniDumpWithCaptureMask_Info_Interactive(int32_t instance)
{
    return onPortThenPause(instance, image_FWMiniDumpWithCaptureMask_Info);
}

VrelStatus vrel_MiniDumpWithCaptureMask_Set_Interactive(int32_t instance)
{
    return changing([&] {
        return onPortThenPause(
            instance, [&] { return image_FWMiniDumpWithCaptureMask_Set(instance, std::nullopt, std::nullopt); });
    });
}

VrelStatus vrel_MiniDumpWithCaptureMask_Generate_Interactive(int32_t instance)
{
    return onPortThenPause(instance, [] { return CLI_ERR_NONE; });
}

VrelStatus vrel_GetFwMiniDumpState(int32_t instance, uint32_t* state)
{
    return readCaptureSetting(instance, cnainterface_GetFwMiniDumpState, state);
}

VrelStatus vrel_SetFwMiniDumpState(int32_t instance, uint32_t state)
{
    return changing([&] {
        return onPortRecords(instance,
                             [&](const Port& port) { return cnainterface_SetFwMiniDumpState(port.handle(), state); });
    });
}

VrelStatus vrel_GetFwMiniDumpCaptureMask(int32_t instance, uint32_t* mask)
{
    return readCaptureSetting(instance, cnainterface_GetFwMiniDumpCaptureMask, mask);
}

VrelStatus vrel_SetFwMiniDumpCaptureMask(int32_t instance, uint32_t mask)
{
    return changing([&] {
        return onPortRecords(
            instance, [&](const Port& port) { return cnainterface_SetFwMiniDumpCaptureMask(port.handle(), mask); });
    });
}

VrelStatus vrel_FwMiniDump_Level_TO_CaptureMask(uint32_t* level, uint32_t* mask, uint32_t direction)
{
    if (level == nullptr || mask == nullptr || direction > VREL_LEVEL_TO_MASK)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    const bool toMask = direction == VREL_LEVEL_TO_MASK;
    const std::optional<uint32_t> converted =
        toMask ? cfi_fwMiniDumpLevelToCaptureMask(*level) : cfi_fwMiniDumpCaptureMaskToLevel(*mask);
    if (!converted)
        return CLI_ERR_CLI_INV;
    *(toMask ? mask : level) = *converted;
    return CLI_ERR_NONE;
}
