// What the exports share: no exception leaves them, and most select a port or an output routing before they work.
#pragma once

#include "core/status.h"
#include "core/text.h"
#include "framework/menuInput.h"
#include "framework/upcalls.h"
#include "vrel/vrel.h"

#include <type_traits>

// Reports the exception that is being handled, and gives the status that stands for it.
Status reportException() noexcept;

template <typename Action>
Status guarded(const Action& action) noexcept
{
    try {
        VLANS_forget_said_unread_list();
        return action();
    } catch (...) {
        return reportException();
    }
}

// For an export that changes the host: anyone but an administrator is refused before anything is asked or written.
template <typename Action>
Status changing(const Action& action) noexcept
{
    if (const Status status = guarded(requireAdministrator); status != CLI_ERR_NONE)
        return status;
    return guarded(action);
}

// For an export that answers with something other than a status.
template <typename Result, typename Action>
Result guardedOr(Result fallback, const Action& action) noexcept
{
    guarded([&] {
        fallback = action();
        return CLI_ERR_NONE;
    });
    return fallback;
}

// For an export that answers with a text: `buffer` is that export's own.
template <typename Action>
const char* handOut(std::span<char> buffer, const Action& makeText) noexcept
{
    buffer.front() = '\0';
    guarded([&] {
        copyText(buffer, makeText());
        return CLI_ERR_NONE;
    });
    return buffer.data();
}

// For an export that writes one value through a pointer.
template <typename T, typename Action>
Status answerThrough(T* out, const Action& makeValue) noexcept
{
    if (out == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([&] {
        *out = static_cast<T>(makeValue());
        return CLI_ERR_NONE;
    });
}

// Makes the port current and runs the worker, which takes the instance or nothing.
template <typename Worker>
Status onPort(std::int32_t instance, const Worker& worker) noexcept
{
    if (const Status status = vrel_SetPortInstance(instance); status != CLI_ERR_NONE)
        return status;
    if constexpr (std::is_invocable_v<Worker, int>)
        return guarded([&] { return worker(instance); });
    else
        return guarded(worker);
}

// The same for a worker that does not pause by itself.
template <typename Worker>
Status onPortThenPause(std::int32_t instance, const Worker& worker) noexcept
{
    return onPort(instance, [&] { return pauseAfterOutput(onPort(instance, worker)); });
}

// Routes the output and runs the display, unless the output goes nowhere.
template <typename Display>
Status formatted(const OutputRecord* output, const Display& display) noexcept
{
    if (output == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    if (const Status status = vrel_SetOutput(output); status != CLI_ERR_NONE)
        return status;
    return output->mode == VREL_OUTPUT_NONE ? CLI_ERR_NONE : guarded(display);
}

template <typename Display>
Status formattedOnPort(std::int32_t instance, const OutputRecord* output, const Display& display) noexcept
{
    if (output == nullptr)
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return onPort(instance, [&] { return formatted(output, [&] { return onPort(instance, display); }); });
}
