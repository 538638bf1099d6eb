/*
 * Testing a port, and its beacon. vrel/ports.h says what "Interactive" means.
 *
 * A test answers 0 when it could be run, whatever it found: its verdict is what it prints.
 */
#ifndef VREL_DIAGNOSTICS_H
#define VREL_DIAGNOSTICS_H

#include "vrel/frame.h"

/*
 * The firmware's self-tests. Each waits up to 61 seconds, the flash test up to 142. CLI_ERR_PMX_NOT_SUPPORTED for a
 * test that the port does not offer.
 */
VREL_API VrelStatus vrel_HardwareTestInteractive(int32_t instance);
VREL_API VrelStatus vrel_RegisterTestInteractive(int32_t instance);
VREL_API VrelStatus vrel_FlashTestInteractive(int32_t instance);
VREL_API VrelStatus vrel_InterruptTestInteractive(int32_t instance);
VREL_API VrelStatus vrel_LEDTestInteractive(int32_t instance);
VREL_API VrelStatus vrel_LinkTestInteractive(int32_t instance);

/* Reads the transceiver's raw monitoring data and prints how many bytes came. */
VREL_API VrelStatus vrel_GetTransceiverDMIDataTestInteractive(int32_t instance);

/* 0 when the port offers that test; CLI_ERR_PMX_NOT_SUPPORTED otherwise, also when there is no such port. */
VREL_API VrelStatus vrel_CheckIfAllowedTransceiverDMIDataTest(int32_t instance);

/*
 * Show, reset and ask for the port's loopback parameters, which last until the adapters are loaded again, and run the
 * test with them. Each answers CLI_ERR_CLI_INV for a port that offers no loopback. The test waits up to 35 seconds for
 * each iteration, and answers 1 when it cannot be started, read or ended.
 */
VREL_API VrelStatus vrel_DisplayTestParametersInteractive(int32_t instance);
VREL_API VrelStatus vrel_ResetTestParametersInteractive(int32_t instance);
VREL_API VrelStatus vrel_ConfigureTestParametersInteractive(int32_t instance);
VREL_API VrelStatus vrel_StartDiagnosticsTestInteractive(int32_t instance);

/*
 * Asks for an IPv4 target and lets the port ping it, for at most 61 seconds. CLI_ERR_CLI_NOT_SUPPORTED for a port that
 * cannot ping.
 */
VREL_API VrelStatus vrel_PingTargetInteractive(int32_t instance);

VREL_API VrelStatus vrel_EnablePortBeaconInteractive(int32_t instance);
VREL_API VrelStatus vrel_DisablePortBeaconInteractive(int32_t instance);
VREL_API VrelStatus vrel_DisplayPortBeaconInteractive(int32_t instance);

/* Whether the beacon can be asked for its state. It neither prints nor pauses. */
VREL_API VrelStatus vrel_GetPortBeaconReturnCodeSilentInteractive(int32_t instance);

#endif
