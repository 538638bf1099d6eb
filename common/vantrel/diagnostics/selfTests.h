// The tests that the firmware runs on a port by itself, and the test of its transceiver's data.
#pragma once

#include "core/status.h"
#include "netpmxapi/diagnostics.h"

#include <cstdint>

enum class SelfTestKind : std::uint32_t {
    Hardware = CNA_TEST_HARDWARE,
    Register = CNA_TEST_REGISTER,
    Flash = CNA_TEST_FLASH,
    Interrupt = CNA_TEST_INTERRUPT,
    Led = CNA_TEST_LED,
    Link = CNA_TEST_LINK,
};

// The status tells whether the test could be run and read. Its verdict is the state that is printed.
Status runSelfTest(SelfTestKind kind, CNA_PORT_HANDLE port);

// Answers the adapter library's own status.
Status CNADIAG_TransceiverDMIDataTest_implementation(CNA_PORT_HANDLE port);

// 0 when the current port offers that test, and CLI_ERR_PMX_NOT_SUPPORTED in every other case.
Status CNADIAG_CheckIfAllowedTransceiverDMIDataTest();
