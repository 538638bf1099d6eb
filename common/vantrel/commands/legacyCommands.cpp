// The older generation of commands. They count ports from 0 and look for them among the legacy port objects, of which
// there are none; several only trace what they once did.
#include "vantrel/commands/appCmdTbl.h"

#include "core/core.h"
#include "core/modes.h"
#include "framework/menuInput.h"
#include "os/time.h"
#include "vantrel/adapter/legacyPorts.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/legacySettingsCommands.h"

namespace {

Status cl_OptPort(Words words)
{
    return words.empty() ? CLI_ERR_NONE : cl_ReqPort(words);
}

Status cfi_cl_lb()
{
    return pauseAfterOutput(CLI_ERR_NONE);
}

Status cfi_cl_DispLinkConfig()
{
    return interactive_mode ? pauseAfterOutput(CLI_ERR_NONE) : CLI_ERR_NONE;
}

Status cfi_cl_UPDFW_ALL_params(Words words)
{
    if (words.size() != 1)
        return words.empty() ? CLI_ERR_CLI_NO_PORT : CLI_ERR_CLI_MISSING_PARAM;
    return setAndCheckOption(Option::FirmwareFile, words.front());
}

Status cfi_cl_UPDFW_ALL()
{
    trace("DBG:downloading %s to all cards that are appropriate.\n", optionText(Option::FirmwareFile).value_or(""));
    return pauseAfterOutput(CLI_ERR_NONE);
}

Status cfi_cl_RmBootcode()
{
    trace("inst %d About to call KZEraseBootCode (rc=0x%x)\n", selectedPort().value_or(0), 0);
    trace("inst %d Call KZEraseBootCode kzret=0x%x (rc=0x%x)\n", selectedPort().value_or(0), 0, 0);
    return pauseAfterOutput(CLI_ERR_NONE);
}

Status cfi_cl_driver_version_params(Words)
{
    cfi_setInstParam(0);
    return CLI_ERR_NONE;
}

// Runs the step on the selected slot, or on every port object until it fails.
template <Status (*Step)(int, const CnaPortObject&)>
Status onPortObjects()
{
    if (const std::optional<int> slot = selectedPort())
        return CNA_getPort(*slot) != nullptr ? Step(*slot, *CNA_getPort(*slot)) : CLI_ERR_CLI_PORTINV;

    std::optional<Status> status;
    for (int slot = 0; slot < kLegacySlotCount && status.value_or(CLI_ERR_NONE) == CLI_ERR_NONE; ++slot)
        if (const CnaPortObject* const port = CNA_getPort(slot))
            status = Step(slot, *port);
    if (!status)
        print("%s\n\n", kNoCnasDetected);
    return status.value_or(CLI_ERR_CLI_NO_PORTS);
}

Status cfi_cl_modelip(int slot, const CnaPortObject& port)
{
    print("Instance %d: %s (Port %d)\n", slot, port.model, port.portNumber);
    return CLI_ERR_NONE;
}

Status cfi_cl_model(int, const CnaPortObject& port)
{
    print("%s\n", port.model);
    return CLI_ERR_NONE;
}

Status cfi_cl_discplay_boottime_inst(int slot, const CnaPortObject& port)
{
    constexpr const char* kTimeFormat = "%a %b %d, %Y %I:%M:%S %p";
    if (!port.bootTime) {
        print("inst %d Unable to tetermine BOOT time for this CNA (no ACB support)\n", slot);
        return CLI_ERR_NONE;
    }

    print("inst %d BOOTTIME: %s\n", slot, os::localTimeText(kTimeFormat, *port.bootTime));
    const std::time_t elapsed = std::time(nullptr) - *port.bootTime;
    if (elapsed < 0)
        printWarning("inst %d Suspected elapsed time: %ld\n", slot, elapsed);
    print("inst %d Elapsed %u second(s) since boottime", slot, elapsed);
    if (const std::string duration = Core_SecondsToText(std::max<std::time_t>(elapsed, 0)); !duration.empty())
        print(" (%s)", duration);
    print(" as of %s\n", os::localTimeText(kTimeFormat));
    return CLI_ERR_NONE;
}

Status cfi_cl_is_port_ready_inst(int slot, const CnaPortObject&)
{
    trace("inst %d Call KZGetHbaFWStateProps ret=0x%x\n", slot, 0);
    return CLI_ERR_NONE;
}

Status cfi_cl_mytest(int, const CnaPortObject&)
{
    return CLI_ERR_NONE;
}

constexpr CommandRow kCommands[] = {
    {.key = "-b_obsolete_for_reuse", .handler = noAction},
    {.key = "-c_OLD_for_reuse", .handler = noAction},
    {.key = "-f_old_for_reuse", .handler = noAction},
    {.key = "-n_obsolete_for_reuse", .handler = noAction},
    {.key = "-df_obsolete_for_reuse", .handler = noAction},
    {.key = "-ping_obsolete_for_reuse", .handler = noAction},
    {.key = "-bootcode_obsolete_for_reuse", .handler = noAction},
    {.key = "-d_obsolete", .handler = noAction},
    {.key = "-dp", .handler = noAction},
    {.key = "-lb", .params = cl_ReqPort, .handler = cfi_cl_lb},
    {.key = "-lc", .params = cl_ReqPort, .handler = noAction},
    {.key = "-lcd", .params = cl_ReqPort, .handler = cfi_cl_DispLinkConfig},
    {.key = "-fa", .params = cfi_cl_UPDFW_ALL_params, .handler = cfi_cl_UPDFW_ALL},
    {.key = "-rmbootcode", .params = cl_ReqPort, .handler = cfi_cl_RmBootcode},
    {.key = "-dv", .params = cfi_cl_driver_version_params, .handler = noAction},
    {.key = "-modelip", .params = cl_OptPort, .handler = onPortObjects<cfi_cl_modelip>},
    {.key = "-model", .params = cl_OptPort, .handler = onPortObjects<cfi_cl_model>},
    {.key = "-btime", .params = cl_OptPort, .handler = onPortObjects<cfi_cl_discplay_boottime_inst>},
    {.key = "-isready", .params = cl_OptPort, .handler = onPortObjects<cfi_cl_is_port_ready_inst>},
    {.key = "-mytest", .params = cl_OptPort, .handler = onPortObjects<cfi_cl_mytest>},
    {.key = "-rdh", .params = cfi_cl_restoreDefaults_params, .handler = cfi_cl_restoreDefaults},
    {.key = "-save", .params = cfi_cl_saveHost_params, .handler = cfi_cl_saveHost},
    {.key = "-import", .params = cl_importPort_params, .handler = cl_importPort, .changes = alwaysChanges},
    {.key = "-nh_obsolete", .params = cl_SETCNACFG_params, .handler = cl_SETCNACFG, .changes = alwaysChanges},
    {.key = "-ch_obsolete", .params = cl_OptPort, .handler = cl_GETCNACFG},
};

} // namespace

CommandTable legacyCommands()
{
    return kCommands;
}
