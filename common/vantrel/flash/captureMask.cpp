#include "vantrel/flash/captureMask.h"

#include "core/modes.h"
#include "framework/appParamTbl.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/words.h"

namespace {

constexpr std::size_t kMaxAnswerLength = 256;

std::string_view stateText(std::uint32_t state)
{
    return state != 0 ? "Enabled" : "Disabled";
}

std::string image_capture_mask_level_text(std::uint32_t mask)
{
    const std::optional<std::uint32_t> level = cfi_fwMiniDumpCaptureMaskToLevel(mask);
    return level ? std::to_string(*level) : "NA";
}

// True when the status says that the feature is missing, which the user has then been told. A command that the library
// fails answers the library's status, whatever it had done before: the words were good.
bool reportUnsupported(Status status, std::string_view feature)
{
    if (isNotSupported(status))
        print("Feature (%s) not supported for this OS/port/driver.\n", feature);
    return isNotSupported(status);
}

bool requireNumeric(std::string_view text)
{
    const bool numeric = nutils_is_decimal_string(text);
    if (!numeric)
        print("Entered value must be numeric.\n");
    return numeric;
}

Status showState(CNA_PORT_HANDLE port)
{
    std::uint32_t state = 0;
    const Status status = cnainterface_GetFwMiniDumpState(port, state);
    print("State              : %s\n", status == CLI_ERR_NONE ? stateText(state) : "NA");
    if (status != CLI_ERR_NONE && !reportUnsupported(status, "Capture Mask State")) {
        print("Failed to determine Port Mini Dump Capture Mask state.\n");
        trace("Failed to determine Port Capture Mask state. rc=%d\n", status);
    }
    return status;
}

Status showLevel(CNA_PORT_HANDLE port)
{
    std::uint32_t mask = 0;
    const Status status = cnainterface_GetFwMiniDumpCaptureMask(port, mask);
    if (status == CLI_ERR_NONE) {
        print("Dump Level         : %s (0x%x)\n", image_capture_mask_level_text(mask), mask);
        return status;
    }
    print("Dump Level         : %s\n", "NA");
    if (!reportUnsupported(status, "Get Capture Mask")) {
        print("Failed to determine Port Mini Dump Capture Mask.");
        trace("Failed to determine Port Capture Mask state. rc=%d", status);
    }
    return status;
}

Status saveState(CNA_PORT_HANDLE port, std::string_view text)
{
    if (text.empty()) {
        print("State unchanged. Not saving.\n");
        return CLI_ERR_NONE;
    }
    if (!requireNumeric(text))
        return CLI_ERR_CLI_INV;
    const std::uint32_t state = toNumber(text);
    if (state > 1) {
        print("Entered value is out of range. Expected values: 0,1\n");
        return CLI_ERR_CLI_INV;
    }

    print("About to saved state to: %s. Please wait ...\n", stateText(state));
    const Status status = cnainterface_SetFwMiniDumpState(port, state);
    if (status == CLI_ERR_NONE) {
        print("Successfully saved state to: %s\n", stateText(state));
        return status;
    }
    if (!reportUnsupported(status, "Set Capture Mask State")) {
        print("Failed to save state to: %s\n", stateText(state));
        trace("Failed to save state to: %s. rc=%d\n", stateText(state), status);
    }
    return status;
}

Status changeState(CNA_PORT_HANDLE port, std::optional<bool> enable)
{
    std::uint32_t current = 0;
    if (const Status status = cnainterface_GetFwMiniDumpState(port, current); status != CLI_ERR_NONE) {
        if (!reportUnsupported(status, "Capture Mask State")) {
            print("Failed to determine Port Capture Mask state.\n");
            trace("Failed to determine Port Capture Mask state. rc=%d\n", status);
        }
        return status;
    }
    if (!isInteractive())
        return saveState(port, std::to_string(enable ? int{*enable} : -1));

    print("State            (0=Disable, 1=Enable) [%s]: ", stateText(current));
    return saveState(port, menu_readLine(kMaxAnswerLength).value_or(""));
}

Status saveLevel(CNA_PORT_HANDLE port, std::uint32_t level)
{
    const std::optional<std::uint32_t> mask = cfi_fwMiniDumpLevelToCaptureMask(level);
    if (!mask) {
        print("Entered value is out of range. Expected values: 0,1,2,3,4,5,6,7\n");
        return CLI_ERR_CLI_INV;
    }

    const std::string levelText = image_capture_mask_level_text(*mask);
    print("About to save dump mask level to: %s. Please wait ...\n", levelText);
    const Status status = cnainterface_SetFwMiniDumpCaptureMask(port, *mask);
    if (status == CLI_ERR_NONE) {
        print("Successfully saved dump mask level to: %s\n", levelText);
        return status;
    }
    if (!reportUnsupported(status, "Set Capture Mask"))
        print("Failed to save dump mask level to: %s\n", levelText);
    return status;
}

// Empty to keep the level; nothing at the end of the input.
std::optional<std::string> wantedLevel(std::uint32_t currentMask, std::optional<int> given)
{
    if (!isInteractive())
        return given ? std::to_string(*given) : "";
    print("Dump Level   (0,1,2,3,4,5,6,7(max)) [%s]: ", image_capture_mask_level_text(currentMask));
    return menu_readLine(kMaxAnswerLength);
}

Status changeLevel(const Port& port, std::optional<int> level)
{
    std::uint32_t mask = 0;
    if (const Status status = cnainterface_GetFwMiniDumpCaptureMask(port.handle(), mask); status != CLI_ERR_NONE) {
        if (!reportUnsupported(status, "Get Capture Mask"))
            print("Unable to determine dump level.\n");
        return status;
    }

    const std::optional<std::string> text = wantedLevel(mask, level);
    Status status = text ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
    if (!text || text->empty())
        print("Dump mask level unchanged. Not saving.\n");
    else if (requireNumeric(*text))
        status = saveLevel(port.handle(), toNumber(*text));
    else
        return CLI_ERR_CLI_INV;

    // What was saved is shown as the port now has it; a display that could not be read fails the command too.
    return firstFailure(status, image_FWMiniDumpWithCaptureMask_Display(port.instance));
}

} // namespace

Status image_FWMiniDumpWithCaptureMask_Info(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;
    const Status status = showState(port->handle());
    return status != CLI_ERR_NONE ? status : showLevel(port->handle());
}

Status image_FWMiniDumpWithCaptureMask_Display(int instance)
{
    if (isInteractive())
        return CLI_ERR_NONE;
    print("\n");
    print("Mini Dump Capture Mask Info\n");
    print("===========================\n");
    return image_FWMiniDumpWithCaptureMask_Info(instance);
}

Status image_FWMiniDumpWithCaptureMask_Set(int instance, std::optional<bool> enable, std::optional<int> level)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    if (!port) {
        print("Invalid cna_port_inst.\n");
        return CLI_ERR_CLI_NO_PORT;
    }
    const Status status = changeState(port->handle(), enable);
    return status != CLI_ERR_NONE ? status : changeLevel(*port, level);
}
