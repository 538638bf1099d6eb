// The exports for the settings, aliases and Data Center Bridging of a port.
#include "vrel/exportFrame.h"

#include "vantrel/adapter/nicCard.h"
#include "vantrel/adapter/portActions.h"
#include "vantrel/menus/settingsActions.h"
#include "vantrel/settings/aliases.h"
#include "vantrel/settings/applySettings.h"
#include "vantrel/settings/cnaParams.h"

namespace {

Status onIeeePort(std::int32_t instance, Status (*action)()) noexcept
{
    return onPort(instance, [&] {
        if (!getSuppressionCode_IEEEDCBx_Functionality() && nicadapter_isTamsaPort(instance))
            return action();
        print("This feature not support for this release.\n");
        return CLI_ERR_NONE;
    });
}

Status answerCapability(std::int32_t instance, std::uint8_t DCBXCapabilities::*capability, std::uint8_t* out) noexcept
{
    if (out == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return onPort(instance, [&] {
        // Only a record that was read answers; a caller that checks the status keeps its own value otherwise.
        DCBXCapabilities capabilities{};
        const Status status = conf_get_port_capabilities_CNA_DCBx_CAPABILITIES(instance, capabilities);
        if (status == CLI_ERR_NONE)
            *out = capabilities.*capability == 1;
        return status;
    });
}

} // namespace

VrelStatus vrel_DisplayConfiguredPortSettingsInteractive(int32_t instance)
{
    return onPort(instance, PORT_NetDisplaySet);
}

VrelStatus vrel_ConfigurePortSettingsInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, PORT_NetConfigureSet); });
}

VrelStatus vrel_SavePortConfigurationInteractive(int32_t instance)
{
    return changing([&] { return onPortThenPause(instance, conf_savePortConfiguration_by_instance); });
}

VrelStatus vrel_PortRestoreDefaultsInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, RestoreDefaultsForPort); });
}

VrelStatus vrel_ChangePortAliasNameInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, conf_change_port_Alias); });
}

VrelStatus vrel_ChangeCNAAliasNameInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, CNA_setCNAAliasName); });
}

VrelStatus vrel_SetMACAliasesInteractive(int32_t instance)
{
    return changing([&] { return onPortThenPause(instance, conf_change_port_MAC_Aliases_by_instance); });
}

VrelStatus vrel_SetAdapterAlias(int32_t instance, const char* alias)
{
    return changing([&] {
        if (alias == nullptr)
            return VREL_STATUS_INVALID_CALL_PARAMETER;
        return onPort(instance, [alias] {
            setCnaParam(CNAPARAM_CNA_ALIAS, alias);
            return CNA_setCNAAliasName();
        });
    });
}

VrelStatus vrel_DisplayPortDCBXInformationInteractive(int32_t instance)
{
    return guarded([instance] {
        trace("vrel_DisplayPortDCBXInformationInteractive -started\n");
        const Status status = vrel_SetPortInstance(instance);
        if (status == CLI_ERR_NONE)
            return PORT_DCB_Info();
        trace("vrel_DisplayPortDCBXInformationInteractive return port instance = 0\n");
        return status;
    });
}

VrelStatus vrel_DisplayPortDCBxCfgInformationInteractive(int32_t instance)
{
    return onPort(instance, PORT_DCBXCfg_Info);
}

VrelStatus vrel_DisplayPortTLVsDetailsInformationInteractive(int32_t instance)
{
    return onPort(instance, PORT_TLVsDetails_Info);
}

VrelStatus vrel_DisplayPortTLVsRawInformationInteractive(int32_t instance)
{
    return onPort(instance, PORT_TLVsRaw_Info);
}

VrelStatus vrel_ConfigureDCBxPortSettingsInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, PORT_DCBXConfigSet); });
}

VrelStatus vrel_SaveDCBxPortConfigurationInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, PORT_DCBXConfigSave); });
}

VrelStatus vrel_DisplayPortIEEEDCBxCfgInformationInteractive(int32_t instance)
{
    return onIeeePort(instance, PORT_IEEEDCBXCfg_Info);
}

VrelStatus vrel_ConfigureIEEEDCBxPortSettingsInteractive(int32_t instance)
{
    return changing([&] { return onIeeePort(instance, PORT_IEEEDCBXConfigSet); });
}

VrelStatus vrel_SaveIEEEDCBxPortConfigurationInteractive(int32_t instance)
{
    return changing([&] { return onIeeePort(instance, PORT_IEEEDCBXConfigSave); });
}

VrelStatus vrel_IsDCBxCfgSupported(int32_t instance, uint8_t* supported)
{
    return answerCapability(instance, &DCBXCapabilities::GetDCBXConfig, supported);
}

VrelStatus vrel_IsDCBxTLVsSupported(int32_t instance, uint8_t* supported)
{
    return answerCapability(instance, &DCBXCapabilities::GetDCBXTLVParams, supported);
}

VrelStatus vrel_IsIEEEDCBxCfgSupported(int32_t instance, uint8_t* supported)
{
    return answerCapability(instance, &DCBXCapabilities::DCBXConfigIeeeExt, supported);
}
