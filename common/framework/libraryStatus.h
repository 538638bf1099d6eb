// What a call of the adapter library answered, as it travels from the call to the line that prints it. It lives below
// the adapter layer so that a parameter row's check can carry the failure of a read that it makes.
#pragma once

#include "core/status.h"
#include "netpmxapi/base.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

// What the library answered: its status, and whether a success left the output unwritten.
struct LibraryAnswer {
    CNA_STATUS status = CNA_STATUS_SUCCESS;
    bool unwritten = false;
};

// The status of a call to the adapter library, with why it failed: the library's own answer, whether a success left
// the output unwritten, and the function that made the call. It converts to the status that callers act on, and
// `reason()` is this failure's text, never that of another call.
class LibraryStatus {
public:
    LibraryStatus(Status status = CLI_ERR_NONE) : status_(status) {} // NOLINT(google-explicit-constructor)
    LibraryStatus(Status status, LibraryAnswer answer, const char* function)
        : status_(status), answer_(answer), function_(function)
    {
    }

    operator Status() const { return status_; } // NOLINT(google-explicit-constructor)

    // The library's text of what it answered, or of the status itself where no call of the library failed. It needs
    // the library's status texts, so the adapter layer defines it (framework/upcalls.h).
    std::string reason() const;
    const char* function() const { return function_; }

    // The same failure under another status, which callers act on; the reason stays this call's.
    LibraryStatus as(Status status) const
    {
        LibraryStatus failure = *this;
        failure.status_ = status;
        return failure;
    }

private:
    Status status_;
    LibraryAnswer answer_;
    const char* function_ = "";
};

// A yes or no, and a value that may be absent, are tested for themselves: an answer of theirs is asked with answered().
template <typename T>
constexpr bool kTestedForItself = std::is_same_v<T, bool>;
template <typename T>
constexpr bool kTestedForItself<std::optional<T>> = true;

// A value that the adapter library gave, or the failure that left none. The value is there only when the library
// answered.
template <typename T>
class Answered {
public:
    Answered(T value) : value_(std::move(value)) {} // NOLINT(google-explicit-constructor)
    // A failure, never 0.
    Answered(LibraryStatus failure) : failure_(failure) {} // NOLINT(google-explicit-constructor)

    bool answered() const { return failure_ == CLI_ERR_NONE; }
    explicit operator bool() const requires(!kTestedForItself<T>) { return answered(); }
    const T& operator*() const { return value_; }
    const LibraryStatus& failure() const { return failure_; }

private:
    T value_{};
    LibraryStatus failure_;
};

// The same as for a status, keeping the reason of the failure that stays.
inline LibraryStatus unlessUnsupported(const LibraryStatus& status)
{
    return isNotSupported(status) ? LibraryStatus{} : status;
}

inline LibraryStatus firstFailure(const LibraryStatus& earlier, const LibraryStatus& later)
{
    return earlier != CLI_ERR_NONE ? earlier : later;
}
