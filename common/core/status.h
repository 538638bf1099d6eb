// The result type of every operation. The codes themselves are part of the public interface.
#pragma once

#include "vrel/status.h"

using Status = VrelStatus;

// The unspecific failure: the details have been printed or traced already.
constexpr Status kFailed = 1;

// True for the two answers that mean "this adapter, driver or system does not offer that".
constexpr bool isNotSupported(Status status)
{
    return status == CLI_ERR_PMX_NOT_SUPPORTED || status == CLI_ERR_PMX_NO_OS_SUPPORT;
}

// An adapter, driver or system that does not offer something says so; that is an answer, not a failure.
constexpr Status unlessUnsupported(Status status)
{
    return isNotSupported(status) ? CLI_ERR_NONE : status;
}

// A status that a failed call of the adapter library leaves: its own, below 100, or 102 for the rest. The system's own
// verdicts, such as 100 for a wrong value, are none of them.
constexpr bool isLibraryFailure(Status status)
{
    return (status != CLI_ERR_NONE && status < CLI_ERR_CLI_INV) || status == CLI_ERR_CLI_PMXFAIL;
}

// For work that goes on after a failure and must still report it.
constexpr Status firstFailure(Status earlier, Status later)
{
    return earlier != CLI_ERR_NONE ? earlier : later;
}
