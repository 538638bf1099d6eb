#include "vantrel/menus/diagnosticActions.h"

#include "framework/menuInput.h"
#include "vantrel/diagnostics/beacon.h"
#include "vantrel/diagnostics/loopback.h"
#include "vantrel/diagnostics/ping.h"
#include "vantrel/diagnostics/selfTests.h"

namespace {

Status selfTest(SelfTestKind kind)
{
    const std::optional<Port> port = currentPort();
    return port ? pauseAfterOutput(runSelfTest(kind, port->handle())) : kFailed;
}

Status onLoopbackParameters(Status (*action)(int))
{
    const std::optional<Port> port = currentPort();
    if (!port)
        return CLI_ERR_NONE;
    return isLoopbackUnavailable() ? refuseLoopback(*port) : pauseAfterOutput(action(port->instance));
}

Status resetLoopbackParameters(int instance)
{
    const Status status = PORTDIAG_LoopBack_ResetTestParameters_implementation(instance);
    if (status == CLI_ERR_NONE)
        print("Parameters are set to default values.\n");
    else
        printError("Unable to set parameters to default values.\n");
    return status;
}

Status whenLoopbackIsOffered(Status (*action)(int))
{
    if (!isLoopbackUnavailable())
        return pauseAfterOutput(action(kCurrentInstance));
    print("Loopback test not supported for this adapter.\n");
    return pauseAfterOutput(CLI_ERR_CLI_INV);
}

Status switchBeacon(bool on)
{
    if (!hasCurrentPort())
        return CLI_ERR_CLI_PORTINV;
    return pauseAfterOutput(portDiag_setPortBeaconStatus_implementation(kCurrentInstance, on));
}

} // namespace

Status CNADIAG_HardwareTest()
{
    return selfTest(SelfTestKind::Hardware);
}

Status CNADIAG_RegisterTest()
{
    return selfTest(SelfTestKind::Register);
}

Status CNADIAG_FlashTest()
{
    return selfTest(SelfTestKind::Flash);
}

Status CNADIAG_InterruptTest()
{
    return selfTest(SelfTestKind::Interrupt);
}

Status CNADIAG_LEDTest()
{
    return selfTest(SelfTestKind::Led);
}

Status CNADIAG_LinkTest()
{
    return selfTest(SelfTestKind::Link);
}

Status CNADIAG_TransceiverDMIDataTest()
{
    const std::optional<Port> port = currentPort();
    return port ? pauseAfterOutput(CNADIAG_TransceiverDMIDataTest_implementation(port->handle())) : kFailed;
}

Status PORTDIAG_LoopBack_DisplayTestParameters()
{
    return onLoopbackParameters(PORTDIAG_LoopBack_DisplayTestParameters_implementation);
}

Status PORTDIAG_LoopBack_ResetTestParameters()
{
    return onLoopbackParameters(resetLoopbackParameters);
}

Status PORTDIAG_LoopBack_ConfigureTestParameters()
{
    return whenLoopbackIsOffered(PORTDIAG_LoopBack_ConfigureTestParameters_implementation);
}

Status PORTDIAG_LoopBack_StartDiagnosticsTest()
{
    return whenLoopbackIsOffered(PORTDIAG_LoopBack_StartDiagnosticsTest_implementation);
}

Status PORTDIAG_Ping()
{
    return pauseAfterOutput(ping_pingIPv4_by_instance(kCurrentInstance));
}

Status PORTDIAG_EnablePortBeacon()
{
    return switchBeacon(true);
}

Status PORTDIAG_DisablePortBeacon()
{
    return switchBeacon(false);
}

Status PORTDIAG_DisplayPortBeaconStatus()
{
    return pauseAfterOutput(
        portDiag_displayPortBeaconStatus_with_silent_option_implementation(kCurrentInstance, false));
}

Status PORTDIAG_CommandPortBeaconLED()
{
    return PORTDIAG_DisplayPortBeaconStatus();
}
