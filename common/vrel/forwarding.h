// The frame of the exports that hand their arguments on as they are.
#pragma once

#include "vrel/exportFrame.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

// Marks a pointer that the host may leave out.
template <typename T>
struct MayBeNull {
    explicit MayBeNull(T* given) : pointer(given) {}
    operator T*() const { return pointer; } // NOLINT(google-explicit-constructor): it stands for the pointer

    T* pointer;
};

// What the adapter library fills for the caller: a record, an array of them or a buffer of bytes. The library fills a
// copy of its own, zeroed unless the caller's bytes say what to read, and only an answer of 0 hands it over: a failure
// leaves the caller's bytes as they were, and what the library left unwritten reads as zeros.
template <typename T>
struct Filled {
    T* pointer;
    std::size_t bytes;
    bool readsCallersBytes = false;
    bool mayBeNull = false;
    std::vector<std::byte> copy{};
};

template <typename T>
Filled<T> filled(T* record, std::size_t count = 1)
{
    return {.pointer = record, .bytes = count * sizeof(T)};
}

inline Filled<void> filledBytes(void* buffer, std::uint32_t size)
{
    return {.pointer = buffer, .bytes = size};
}

// For a record of which the caller sets a part: which entry to read.
template <typename T>
Filled<T> filledFrom(T* record)
{
    return {.pointer = record, .bytes = sizeof(T), .readsCallersBytes = true};
}

template <typename T>
bool isMissingArgument(const T& argument)
{
    if constexpr (std::is_pointer_v<T>)
        return argument == nullptr;
    else
        return false;
}

template <typename T>
bool isMissingArgument(const Filled<T>& argument)
{
    return argument.pointer == nullptr && !argument.mayBeNull;
}

template <typename T>
T& handedOn(T& argument)
{
    return argument;
}

template <typename T>
T* handedOn(Filled<T>& argument)
{
    if (argument.pointer == nullptr)
        return nullptr;
    const auto* bytes = static_cast<const std::byte*>(static_cast<const void*>(argument.pointer));
    // An empty buffer is no null pointer to the library.
    argument.copy.assign(std::max<std::size_t>(argument.bytes, 1), std::byte{0});
    if (argument.readsCallersBytes)
        std::memcpy(argument.copy.data(), bytes, argument.bytes);
    return static_cast<T*>(static_cast<void*>(argument.copy.data()));
}

template <typename T>
void handBack(const T& /*argument*/)
{
}

template <typename T>
void handBack(const Filled<T>& argument)
{
    if (argument.pointer != nullptr)
        std::memcpy(static_cast<void*>(argument.pointer), argument.copy.data(), argument.bytes);
}

// Any other null pointer is refused here, so that it never reaches the adapter library.
template <typename Worker, typename... Arguments>
Status forwardTo(const Worker& worker, Arguments... arguments) noexcept
{
    if ((isMissingArgument(arguments) || ...))
        return VREL_STATUS_INVALID_CALL_PARAMETER;
    return guarded([&] {
        const Status status = worker(handedOn(arguments)...);
        if (status == CLI_ERR_NONE)
            (handBack(arguments), ...);
        return status;
    });
}
