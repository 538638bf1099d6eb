#include "vantrel/flash/cardReset.h"

#include "core/modes.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/cnaFlash.h"
#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/nicCard.h"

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

// Boot settings that cannot be read may hide a host that boots through this card, so it is then left running.
bool allowsUnattendedReset(const std::optional<AdapterBootInfo>& boot)
{
    const bool allowed = boot && image_allowReset(*boot);
    trace("Non-Interactive Mode - image_allowReset returns %s based on the BootMode values.\n",
          allowed ? "TRUE" : "FALSE");
    return allowed;
}

std::optional<bool> resetsAfterUnattendedUpdate(const Port& port)
{
    bool supported = false;
    if (cnainterface_isChipResetSupported(port.adapter.adapter_handle, supported) != CLI_ERR_NONE)
        return std::nullopt;
    if (!supported)
        return false;
    const std::optional<AdapterBootInfo> boot = readBootInfo(port);
    if (!boot)
        return std::nullopt;
    return allowsUnattendedReset(boot);
}

Status image_allow_reset_from_SAN(const Port& port, bool& allowed)
{
    allowed = false;
    AdapterBootInfo boot{};
    if (const LibraryStatus status = cnainterface_getAdapterBootInfo(port.adapter.adapter_handle, boot);
        status != CLI_ERR_NONE) {
        trace("cnainterface_getAdapterBootInfo() call failed\n");
        printError("Unable to read the boot settings of this card (%s).\n", status.reason());
        return status;
    }
    trace("cnainterface_getAdapterBootInfo: ISCSI port bootmode set to 0x%2.2x", boot.iSCSIBootMode);
    allowed = allowsAttendedReset(boot);
    return CLI_ERR_NONE;
}

Status checkCardReset(const Port& port, ResetRefusal& refusal)
{
    refusal = ResetRefusal::None;
    bool supported = false;
    if (const LibraryStatus status = cnainterface_isChipResetSupported(port.adapter.adapter_handle, supported);
        status != CLI_ERR_NONE) {
        printError("Unable to tell whether this card can be reset (%s).\n", status.reason());
        return status;
    }
    if (!supported) {
        refusal = CNA_is_chip_reset_suppressed(port.adapter.adapter_handle) ? ResetRefusal::SwitchedOff
                                                                            : ResetRefusal::NotSupported;
        return CLI_ERR_NONE;
    }
    bool allowed = false;
    if (const Status status = image_allow_reset_from_SAN(port, allowed); status != CLI_ERR_NONE)
        return status;
    if (!allowed)
        refusal = ResetRefusal::BootsFromCard;
    return CLI_ERR_NONE;
}

void printResetRefusal(ResetRefusal refusal)
{
    switch (refusal) {
    case ResetRefusal::None:
        break;
    case ResetRefusal::NotSupported:
        print("Reset not supported for this card.\n");
        break;
    case ResetRefusal::SwitchedOff:
        print("Reset of this card is switched off in the configuration.\n");
        break;
    case ResetRefusal::BootsFromCard:
        print("Boot settings do not allow to reset this card. Reboot is required for the changes to take effect.\n");
        break;
    }
}

Status image_card_reset_by_instance(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;

    ResetRefusal refusal{};
    if (const Status status = checkCardReset(*port, refusal); status != CLI_ERR_NONE)
        return status;
    if (refusal == ResetRefusal::None)
        return resetChip(*port);

    trace("This card does not supprt reset ot its boot settings do not allow it.\n");
    printResetRefusal(refusal);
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
