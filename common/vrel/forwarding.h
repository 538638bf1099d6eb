// The frame of the exports that hand their arguments on as they are.
#pragma once

#include "vrel/exportFrame.h"

// Marks a pointer that the host may leave out.
template <typename T>
struct MayBeNull {
    explicit MayBeNull(T* given) : pointer(given) {}
    operator T*() const { return pointer; } // NOLINT(google-explicit-constructor): it stands for the pointer

    T* pointer;
};

template <typename T>
bool isMissingArgument(const T& argument)
{
    if constexpr (std::is_pointer_v<T>)
        return argument == nullptr;
    else
        return false;
}

// Any other null pointer is refused here, so that it never reaches the adapter library.
template <typename Worker, typename... Arguments>
Status forwardTo(const Worker& worker, Arguments... arguments) noexcept
{
    if ((isMissingArgument(arguments) || ...))
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([&] { return worker(arguments...); });
}
