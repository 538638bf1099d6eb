// The commands that show, change and restore the settings of ports and adapters.
#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/adapter/portLoop.h"
#include "vantrel/commands/changeSettings.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/namePairs.h"
#include "vantrel/display/configuredSettings.h"
#include "vantrel/menus/settingsActions.h"
#include "vantrel/settings/allowedValues.h"
#include "vantrel/settings/portSupport.h"

namespace {

constexpr std::size_t kMaxNameLength = 255;

// The parameter that "-allowedvalues" was last asked about.
std::string selectedPortParam;

// The selected port, or each in turn. `failure`, where given, replaces any status but 0.
Status onSelectedPorts(Status (*action)(int), Status failure = CLI_ERR_NONE)
{
    const std::optional<int> port = selectedPort();
    const Status status = port ? action(*port) : forEachPort({.combine = Combine::FirstFailure}, action);
    return status != CLI_ERR_NONE ? firstFailure(failure, status) : CLI_ERR_NONE;
}

Status cl2_CNAPORTCFG()
{
    param_set_get_mask(true);
    return onSelectedPorts([](int port) { return dsp_dispaly_CNA_Port_Configuration_by_instance(port, true); },
                           kFailed);
}

Status cl2_CNACFG()
{
    return onSelectedPorts([](int port) { return dsp_dispaly_CNA_Configuration_by_instance(port, true); });
}

Status cl2_viewranges()
{
    return onSelectedPorts(conf_display_param_ranges, CLI_ERR_CLI_INV);
}

Status selectPortToRestore(Words words)
{
    if (words.size() != 1) {
        printWarning("Missing parameter.\n");
        return CLI_ERR_CLI_INV;
    }
    const Status status = selectPortWord(words.front());
    if (status == CLI_ERR_CLI_PORTOPEN) // the selection has said why
        return status;
    if (status != CLI_ERR_CLI_NO_PORT)
        return warnOfInvalidParameter(status, words.front());
    printWarning("CNA Port Instance %d is invalid.\n", toNumber(words.front()) - 1);
    return status;
}

Status cl2_validate_port_args_for_restoreportdefaults(Words words)
{
    const Status status = selectPortToRestore(words);
    trace("Return Value from cl2_validate_port_args rc=%d\n", status);
    return status;
}

// The validator has made the port the current one.
Status cl2_CNAPORTRESOTREDEFAULTS()
{
    trace("Restoring the defaults of port instance %d\n", nicadapter_getCurrentInstance());
    const Status status = RestoreDefaultsForPort();
    return status == CLI_ERR_NONE || status == CLI_ERR_PMX_REBOOT_REQUIRED ? CLI_ERR_NONE : kFailed;
}

Status cl2_validate_port_args_for_val_switch(Words words)
{
    if (words.empty())
        return CLI_ERR_NONE;
    if (words.size() != 2) {
        printWarning("Expecting a port index and a parameter name.\n");
        return CLI_ERR_CLI_PORTINV;
    }
    const Status status = selectPortWord(words[0]);
    if (status == CLI_ERR_NONE)
        selectedPortParam = cutText(words[1], kMaxNameLength);
    return status;
}

Status cl2_DISPCNAPORTCFGVALUES_params(Words words)
{
    for (std::size_t index = 0; index < words.size(); ++index)
        trace("argv[%d]=%s\n", index, words[index]);
    return behindPortGuard<cl2_validate_port_args_for_val_switch>(words);
}

Status cl2_DISPCNAPORTCFGVALUES()
{
    const std::optional<int> port = selectedPort();
    if (!port)
        return forEachPort({.makeCurrent = true, .combine = Combine::FirstFailure},
                           disp_allowedConfigurationValuesForAllPorts);
    pglob.currentInstance = *port;
    trace("The value in selectedPortParam=%s\n", selectedPortParam);
    return disp_allowedPortConfigurationValues(*port, selectedPortParam);
}

constexpr CommandRow kCommands[] = {
    {.key = "-n",
     .name = "cl2_SETCNAPORTCFG",
     .params = cl2_SETCNAPORTCFG_params,
     .handler = cl2_SETCNAPORTCFG,
     .changes = alwaysChanges},
    {.key = "-c", .name = "cl2_CNAPORTCFG", .params = optionalPort, .handler = cl2_CNAPORTCFG},
    {.key = "-nh",
     .name = "cl2_SETCNACFG",
     .params = behindPortGuard<cl2_validate_port_args_for_nh_or_ch_switch>,
     .handler = cl2_SETCNACFG,
     .changes = alwaysChanges},
    {.key = "-ch", .name = "cl2_CNACFG", .params = optionalPort, .handler = cl2_CNACFG},
    {.key = "-iset",
     .name = "cl2_DISP_CONFIGURED_PORT_SETTINGS",
     .params = optionalPort,
     .handler = onePortOrAll<dsp_displayConfiguredPortSettings, dsp_displayConfiguredPortSettings_for_all_ports>},
    {.key = "-rd",
     .name = "cl2_CNAPORTRESOTREDEFAULTS",
     .params = behindPortGuard<cl2_validate_port_args_for_restoreportdefaults>,
     .handler = cl2_CNAPORTRESOTREDEFAULTS,
     .changes = alwaysChanges},
    {.key = "-allowedvalues",
     .name = "cl2_DISPCNAPORTCFGVALUES",
     .params = cl2_DISPCNAPORTCFGVALUES_params,
     .handler = cl2_DISPCNAPORTCFGVALUES},
    {.key = "-viewranges", .name = "cl2_viewranges", .params = optionalPort, .handler = cl2_viewranges},
};

} // namespace

CommandTable settingsCommands()
{
    return kCommands;
}
