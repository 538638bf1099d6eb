#include "vantrel/flash/cardReset.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaFlash.h"
#include "vantrel/adapter/discovery.h"

namespace {

constexpr std::uint8_t kIscsiBootOff = 0;
constexpr std::uint8_t kIscsiBootUnset = 0xFF;

} // namespace

Status resetChip(const Port& port)
{
    print("About to reset card. Please wait ...\n");
    if (const Status status = cnainterface_chipReset(port.adapter.adapter_handle); status != CLI_ERR_NONE) {
        printError("Failed to reset card.\n");
        return status;
    }
    print("Successfully reset card.\n");
    return isInteractive() ? nicadapter_refreshAdapters() : CLI_ERR_NONE;
}

bool image_is_card_reset_supported(int instance)
{
    const std::optional<Port> port = findPort(instance);
    bool supported = false;
    if (port)
        cnainterface_isChipResetSupported(port->adapter.adapter_handle, supported);
    return supported;
}

std::optional<AdapterBootInfo> readBootInfo(const Port& port)
{
    AdapterBootInfo boot{};
    if (cnainterface_getAdapterBootInfo(port.adapter.adapter_handle, boot) != CLI_ERR_NONE)
        return std::nullopt;
    trace("cnainterface_getAdapterBootInfo: ISCSI port bootmode set to 0x%2.2x", boot.iSCSIBootMode);
    return boot;
}

bool image_boot_info_supported(int instance)
{
    const std::optional<Port> port = findPort(instance);
    return port && readBootInfo(*port);
}

bool image_allowReset(const AdapterBootInfo& boot)
{
    trace("bootInfo.FCBFSEnabled=%d\n", boot.FCBFSEnabled);
    if (boot.iSCSIBootMode != kIscsiBootOff && boot.iSCSIBootMode != kIscsiBootUnset)
        return false;
    if (boot.FCBFSEnabled == 1) {
        trace("Not allowing reset because FCBFSEnabled is enabled (FCBFSEnabled=%d)\n", boot.FCBFSEnabled);
        return false;
    }
    return true;
}

bool allowsAttendedReset(const std::optional<AdapterBootInfo>& boot)
{
    const bool allowed = boot && image_allowReset(*boot);
    trace("Interactive Mode - image_allowReset returns %s based on the BootMode values.\n", allowed ? "TRUE" : "FALSE");
    return allowed;
}

bool allowsUnattendedReset(const std::optional<AdapterBootInfo>& boot)
{
    const bool allowed = image_allowReset(boot.value_or(AdapterBootInfo{}));
    trace("Non-Interactive Mode - image_allowReset returns %s based on the BootMode values.\n",
          allowed ? "TRUE" : "FALSE");
    return allowed;
}

bool resetsAfterUnattendedUpdate(const Port& port)
{
    return image_is_card_reset_supported(port.instance) && allowsUnattendedReset(readBootInfo(port));
}

bool image_allow_reset_from_SAN(int instance)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return false;
    const std::optional<AdapterBootInfo> boot = readBootInfo(*port);
    if (!boot)
        trace("cnainterface_getAdapterBootInfo() call failed\n");
    return allowsAttendedReset(boot);
}

Status image_card_reset_by_instance(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;

    const bool supported = image_is_card_reset_supported(port->instance);
    if (supported && image_allow_reset_from_SAN(port->instance))
        return resetChip(*port);

    trace("This card does not supprt reset ot its boot settings do not allow it.\n");
    if (!supported)
        image_print_reboot_banner();
    return CLI_ERR_NONE;
}

void image_print_reboot_banner()
{
    print("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n");
    print("!!!                                                                  !!!\n");
    print("!!! Flash update was successful.                                     !!!\n");
    print("!!! Reboot of Operating system is required to activate flash update. !!!\n");
    print("!!!                                                                  !!!\n");
    print("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n");
}
