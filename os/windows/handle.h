// Ownership of a kernel handle.
#pragma once

#include <memory>

#include <windows.h>

namespace os {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

using Handle = std::unique_ptr<void, HandleCloser>;

// Some calls fail with a null handle and others with INVALID_HANDLE_VALUE; both give an empty owner.
inline Handle ownHandle(HANDLE handle)
{
    return Handle{handle != INVALID_HANDLE_VALUE ? handle : nullptr};
}

} // namespace os
