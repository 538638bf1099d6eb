#include "vantrel/flash/oem/wakeAndBoot.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/flash/oem/interfaceDisplay.h"
#include "vantrel/flash/oem/selection.h"
#include "vantrel/support/addressText.h"

namespace {

struct PortSwitch {
    std::string_view name;
    std::string_view enabledText;
    std::uint32_t CNAParamSupportInfo::*mask;
    std::uint32_t settableBit;
    LibraryStatus (*write)(const Port&, bool enabled);
    std::uint8_t& (*cached)(PortProperties&);
    Status failure;

    std::string_view textOf(bool enabled) const { return enabled ? enabledText : "Disabled"; }
};

LibraryStatus rztool_set_wol(const Port& port, bool enabled)
{
    WolConfig config = port.record.port.WolConfig;
    config.Enabled = enabled ? CNA_WOL_MAGIC_FRAME : CNA_WOL_DISABLED;
    trace("WolConfig.Enabled=%d WakeUpEvents=0x%llx\n", config.Enabled, config.WakeUpEvents);
    return cnainterface_setWOLConfig(port.handle(), config);
}

LibraryStatus rztool_set_pxe(const Port& port, bool enabled)
{
    trace("PXEEnabled=%d\n", enabled);
    return cnainterface_setPXEEnabled(port.handle(), enabled);
}

constexpr PortSwitch kWakeOnLan{
    .name = "WOL",
    .enabledText = "Wake on Magic Frame",
    .mask = &CNAParamSupportInfo::Set,
    .settableBit = CNA_PARAM_WAKE_ON_LAN,
    .write = rztool_set_wol,
    .cached = [](PortProperties& properties) -> std::uint8_t& { return properties.WolConfig.Enabled; },
    .failure = CLI_ERR_CLI_WOL_SETTING_ISSUE,
};

constexpr PortSwitch kPxe{
    .name = "PXE",
    .enabledText = "Enabled",
    .mask = &CNAParamSupportInfo::Set2,
    .settableBit = CNA_PARAM2_PXE,
    .write = rztool_set_pxe,
    .cached = [](PortProperties& properties) -> std::uint8_t& { return properties.PXEEnabled; },
    .failure = CLI_ERR_CLI_PXE_SETTING_ISSUE,
};

Status setOnPort(const PortSwitch& setting, const Port& port, bool enabled)
{
    CNAParamSupportInfo support{};
    // "Not supported" is what the port says, never what it failed to say.
    if (const LibraryStatus status = cnainterface_getCNAParamSupportInfo(port.handle(), support);
        status != CLI_ERR_NONE) {
        print("Unable to tell whether %s can be set on this adapter/port (%s)\n", setting.name, status.reason());
        return status;
    }
    if ((support.*setting.mask & setting.settableBit) == 0) {
        print("%s setting not supported for this adapter/port/OS\n", setting.name);
        return CLI_ERR_NONE;
    }

    const LibraryStatus status = setting.write(port, enabled);
    if (status == CLI_ERR_NONE) {
        // The port model learns only of what the card has taken: a later save of the port writes what differs.
        setting.cached(port.record.port) = setting.cached(port.record.port_saved) = enabled;
        print("Successfully set %s as %s \n", setting.name, setting.textOf(enabled));
    } else if (netutils_support_mode) {
        print("Failed to set %s as %s \n", setting.name, setting.textOf(enabled));
    } else {
        print("Failed to set %s as %s (%s)\n", setting.name, setting.textOf(enabled), status.reason());
    }
    return status;
}

Status setOnSelection(const PortSwitch& setting, bool enabled)
{
    if (!hasCurrentPort())
        return rztool_no_ports();
    bool anySelected = false;
    bool anyFailed = false;
    bool complete = true;
    Status queries = CLI_ERR_NONE;
    const Status unreached = forEachSelectedPort([&](const Port& port) {
        anySelected = true;
        trace("%2lld. CNA Port Index: MAC: %s Description: \"%s\"\n", port.instance + 1,
              nicadapter_MACADDRToStr(port.record.interace_attr.MacAddr), port.record.interace_attr.Description);
        // Asked directly, because callers get this status unmapped.
        InterfaceRecord current{};
        if (const Status query = cnaGetInterface(port.interfaceName().c_str(), &current); query != CLI_ERR_NONE) {
            queries = firstFailure(queries, query);
            return;
        }
        // A port that could not be read in full is left as it is.
        if (rztool_display_header_info(port) != CLI_ERR_NONE) {
            print("Unable to read this port in full; %s is not set.\n", setting.name);
            complete = false;
        } else if (setOnPort(setting, port, enabled) != CLI_ERR_NONE) {
            anyFailed = true;
        }
    });
    if (!anySelected && unreached == CLI_ERR_NONE)
        return CLI_ERR_CLI_NO_PORT;
    const Status unread = complete ? CLI_ERR_NONE : CLI_ERR_CLI_PMXFAIL;
    return anyFailed ? setting.failure : firstFailure(firstFailure(queries, unreached), unread);
}

} // namespace

std::string_view rztool_get_wol(const Port& port)
{
    const std::uint8_t mode = port.record.port.WolConfig.Enabled;
    const std::string_view text = mode <= CNA_WOL_MAGIC_FRAME ? kWakeOnLan.textOf(mode != CNA_WOL_DISABLED) : "NA";
    trace("WOL status: %s\n", text);
    return text;
}

std::string_view rztool_get_pxe(const Port& port, LibraryStatus& failure)
{
    bool enabled = false;
    if (const LibraryStatus status = cnainterface_getPXEEnabled(port.handle(), enabled); status != CLI_ERR_NONE) {
        trace("Failed to get the PXE setting of instance %lld, rc=%d\n", port.instance, static_cast<Status>(status));
        failure = status;
        return "Unknown";
    }
    trace("PXE status: %s\n", kPxe.textOf(enabled));
    return kPxe.textOf(enabled);
}

Status rztool_set_wol_selected(bool enabled)
{
    return setOnSelection(kWakeOnLan, enabled);
}

Status rztool_set_pxe_selected(bool enabled)
{
    return setOnSelection(kPxe, enabled);
}
