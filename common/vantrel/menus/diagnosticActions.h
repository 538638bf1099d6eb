// The menu actions that test the current port. Each ends with the pause, unless its comment says otherwise.
#pragma once

#include "core/status.h"

// Without a current port these answer kFailed, with neither a message nor the pause.
Status CNADIAG_HardwareTest();
Status CNADIAG_RegisterTest();
Status CNADIAG_FlashTest();
Status CNADIAG_InterruptTest();
Status CNADIAG_LEDTest();
Status CNADIAG_LinkTest();
Status CNADIAG_TransceiverDMIDataTest();

// Without a current port the first two do nothing at all.
Status PORTDIAG_LoopBack_DisplayTestParameters();
Status PORTDIAG_LoopBack_ResetTestParameters();
Status PORTDIAG_LoopBack_ConfigureTestParameters();
Status PORTDIAG_LoopBack_StartDiagnosticsTest();

Status PORTDIAG_Ping();

Status PORTDIAG_EnablePortBeacon();
Status PORTDIAG_DisablePortBeacon();

// Both show the beacon's state.
Status PORTDIAG_DisplayPortBeaconStatus();
Status PORTDIAG_CommandPortBeaconLED();
