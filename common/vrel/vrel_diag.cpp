// The exports that test a port and switch its beacon.
#include "vrel/exportFrame.h"

#include "vantrel/diagnostics/beacon.h"
#include "vantrel/diagnostics/selfTests.h"
#include "vantrel/menus/diagnosticActions.h"

VrelStatus vrel_HardwareTestInteractive(int32_t instance)
{
    return onPort(instance, CNADIAG_HardwareTest);
}

VrelStatus vrel_RegisterTestInteractive(int32_t instance)
{
    return onPort(instance, CNADIAG_RegisterTest);
}

VrelStatus vrel_FlashTestInteractive(int32_t instance)
{
    return onPort(instance, CNADIAG_FlashTest);
}

VrelStatus vrel_InterruptTestInteractive(int32_t instance)
{
    return onPort(instance, CNADIAG_InterruptTest);
}

VrelStatus vrel_LEDTestInteractive(int32_t instance)
{
    return onPort(instance, CNADIAG_LEDTest);
}

VrelStatus vrel_LinkTestInteractive(int32_t instance)
{
    return onPort(instance, CNADIAG_LinkTest);
}

VrelStatus vrel_GetTransceiverDMIDataTestInteractive(int32_t instance)
{
    return onPort(instance, CNADIAG_TransceiverDMIDataTest);
}

VrelStatus vrel_CheckIfAllowedTransceiverDMIDataTest(int32_t instance)
{
    const Status status = onPort(instance, CNADIAG_CheckIfAllowedTransceiverDMIDataTest);
    return status == CLI_ERR_NONE ? CLI_ERR_NONE : CLI_ERR_PMX_NOT_SUPPORTED;
}

VrelStatus vrel_DisplayTestParametersInteractive(int32_t instance)
{
    return onPort(instance, PORTDIAG_LoopBack_DisplayTestParameters);
}

VrelStatus vrel_ResetTestParametersInteractive(int32_t instance)
{
    return onPort(instance, PORTDIAG_LoopBack_ResetTestParameters);
}

VrelStatus vrel_ConfigureTestParametersInteractive(int32_t instance)
{
    return onPort(instance, PORTDIAG_LoopBack_ConfigureTestParameters);
}

VrelStatus vrel_StartDiagnosticsTestInteractive(int32_t instance)
{
    return onPort(instance, PORTDIAG_LoopBack_StartDiagnosticsTest);
}

VrelStatus vrel_PingTargetInteractive(int32_t instance)
{
    return onPort(instance, PORTDIAG_Ping);
}

VrelStatus vrel_EnablePortBeaconInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, PORTDIAG_EnablePortBeacon); });
}

VrelStatus vrel_DisablePortBeaconInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, PORTDIAG_DisablePortBeacon); });
}

VrelStatus vrel_DisplayPortBeaconInteractive(int32_t instance)
{
    return onPort(instance, PORTDIAG_DisplayPortBeaconStatus);
}

VrelStatus vrel_GetPortBeaconReturnCodeSilentInteractive(int32_t instance)
{
    return onPort(instance, [](int port) {
        return portDiag_displayPortBeaconStatus_with_silent_option_implementation(port, true);
    });
}
