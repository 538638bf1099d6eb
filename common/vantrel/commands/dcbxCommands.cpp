// The commands for Data Center Bridging. Without a port word, the family of the current port decides for all ports,
// but for the TLV displays, which judge each port by its own.
#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portActions.h"
#include "vantrel/commands/clFuncs.h"
#include "vantrel/display/availability.h"
#include "vantrel/display/dcbxState.h"
#include "vantrel/display/dcbxTlvs.h"
#include "vantrel/settings/dcbxSettings.h"

namespace {

constexpr std::string_view kTlvDetails = "-tlvdetails";

template <Status (*Action)(int)>
Status ifAvailable(int instance)
{
    return statistics_are_available(instance) ? Action(instance) : CLI_ERR_CLI_STATS_UNAVAILABLE;
}

// On the other families the command ends silently, with 0.
bool isServed(std::string_view command, int instance)
{
    if (nicadapter_isBrannotPort(instance))
        trace("%s option is not supported for Brannot CNAs", command);
    return nicadapter_isK5GenPort(instance);
}

Status showDcbx(int instance)
{
    return nicadapter_isBrannotPort(instance) ? dsp_dispaly_DCBX_by_instance(instance)
                                              : dsp_dispaly_DCBX_CFG_by_instance(instance);
}

Status showDcbxOfAllPorts()
{
    return nicadapter_isBrannotPort(kCurrentInstance) ? dsp_display_DCBX_for_all_ports()
                                                      : dsp_display_DCBX_CFG_for_all_ports();
}

// A refused answer leaves its value as it was, and the others are saved.
Status editAndSave(int instance, Status (*edit)(int), Status (*save)(int))
{
    const Status status = edit(instance);
    return status == CLI_ERR_CLI_PMXFAIL ? status : save(instance);
}

Status editDcbx(int instance)
{
    if (!isServed("-set_dcbxparam", instance))
        return CLI_ERR_NONE;
    return editAndSave(instance, conf_DCBxConfiguredPortSettings, conf_DCBxConfig_SAVE);
}

Status showTlvDetails(int instance)
{
    return isServed(kTlvDetails, instance) ? dsp_dispaly_TLVs_Details_by_instance(instance) : CLI_ERR_NONE;
}

Status showRawTlvs(int instance)
{
    return isServed("-tlvraw", instance) ? dsp_dispaly_TLVs_Raw_by_instance(instance) : CLI_ERR_NONE;
}

// Both forms name the TLV details in the trace of a port that is passed over.
template <Status (*Display)(bool (*)(int))>
Status showTlvsOfAllPorts()
{
    return Display([](int instance) { return isServed(kTlvDetails, instance); });
}

Status showIeeeDcbx(int instance)
{
    if (getSuppressionCode_IEEEDCBx_Functionality())
        print("-ieeedcbx feature not support for this release.");
    else if (!nicadapter_isTamsaPort(instance))
        print("-ieeedcbx option is not supported for K5K, Rovin CNAs");
    else
        return dsp_dispaly_IEEEDCBX_CFG_by_instance(instance);
    return CLI_ERR_NONE;
}

Status editIeeeDcbx(int instance)
{
    if (getSuppressionCode_IEEEDCBx_Functionality()) {
        print("-set_dcbxieee feature not support for this release.\n");
        return CLI_ERR_NONE;
    }
    if (!nicadapter_isTamsaPort(instance)) {
        print("-set_dcbxieee option is not supported for K5K, Rovin CNAs\n");
        return CLI_ERR_NONE;
    }
    trace("-set_dcbxieee option is supported for Tamsa CNAs\n");
    return editAndSave(instance, conf_IEEEDCBxConfiguredPortSettings, conf_IEEEDCBxConfig_SAVE);
}

template <Status (*OnePort)(int), Status (*AllPorts)()>
constexpr CommandRow command(std::string_view key, const char* name)
{
    return {.key = key, .name = name, .params = optionalPort, .handler = onePortOrAll<OnePort, AllPorts>};
}

constexpr CommandRow kCommands[] = {
    command<ifAvailable<showDcbx>, showDcbxOfAllPorts>("-idcbx", "cl2_DCBX_SETTINGS"),
    forAdministrators(command<ifAvailable<editDcbx>, noAction>("-set_dcbxparam", "cl2_DCBX_CFG_SETTINGS")),
    command<ifAvailable<showTlvDetails>, showTlvsOfAllPorts<dsp_display_TLVs_Details_for_all_ports>>(
        kTlvDetails, "cl2_DCBX_TLV_SETTINGS"),
    command<ifAvailable<showRawTlvs>, showTlvsOfAllPorts<dsp_display_TLVs_Raw_for_all_ports>>(
        "-tlvraw", "cl2_DCBX_TLV_RAW_SETTINGS"),
    forAdministrators(command<nicadapter_dcbx_reset_by_instance, nicadapter_dcbx_reset_for_all_ports>(
        "-resetdcbx", "cl2_DCBX_RESET")),
    forAdministrators(
        command<nicadapter_dcbx_enable_by_instance, nicadapter_dcbx_enable_for_all_ports>("-ondcbx", "cl2_DCBX_ON")),
    forAdministrators(command<nicadapter_dcbx_disable_by_instance, nicadapter_dcbx_disable_for_all_ports>(
        "-offdcbx", "cl2_DCBX_OFF")),
    command<ifAvailable<showIeeeDcbx>, dsp_display_IEEEDCBX_CFG_for_all_ports>("-ieeedcbx", "cl2_IEEEDCBX_SETTINGS"),
    forAdministrators(command<ifAvailable<editIeeeDcbx>, noAction>("-set_dcbxieee", "cl2_IEEEDCBX_CFG_SETTINGS")),
};

} // namespace

CommandTable dcbxCommands()
{
    return kCommands;
}
