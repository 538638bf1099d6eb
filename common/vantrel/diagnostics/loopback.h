// Loopback tests, whose frames come back inside the adapter or through a plug, and each port's parameters for them.
//
// Where a function's name ends in "_implementation", its instance may be kCurrentInstance. A test that ran answers 0:
// its verdict is the state and the counts that are printed. One that could not be registered for, started or read
// answers the status of that call.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// The current port offers neither kind of loopback.
bool isLoopbackUnavailable();

// Says so, naming the adapter, pauses, and answers 100.
Status refuseLoopback(const Port& port);

Status PORTDIAG_LoopBack_DisplayTestParameters_implementation(int instance);
Status PORTDIAG_LoopBack_ResetTestParameters_implementation(int instance);

// Asks for the parameters. A refused answer leaves all of them as they were.
Status PORTDIAG_LoopBack_ConfigureTestParameters_implementation(int instance);

// Runs the test that the port's parameters describe.
Status PORTDIAG_LoopBack_StartDiagnosticsTest_implementation(int instance);

// Replaces the port's parameters with what a command has left in PortParam, and runs the test. The type is
// CNA_TEST_INTERNAL_LOOPBACK or CNA_TEST_EXTERNAL_LOOPBACK.
Status PORTDIAG_LoopBack_StartTest_by_instance(int instance, std::uint32_t type);
