// Type-safe printf formatting. A conversion takes any number whatever its length modifier says, and "%s" takes a
// string, a view, a fixed array (read with a bound) or a pointer (null prints as nothing).
#pragma once

#include "core/text.h"

#include <initializer_list>
#include <type_traits>
#include <variant>

// A format literal and the place where it was written. Tables and parameters hold their formats in this type.
struct Format {
    constexpr Format(const char* literal = "", int sourceLine = __builtin_LINE(),
                     const char* sourceFile = __builtin_FILE())
        : text(literal), line(sourceLine), file(sourceFile)
    {
    }

    const char* text;
    int line;
    const char* file;
};

constexpr std::size_t argumentsTakenBy(std::string_view format)
{
    std::size_t count = 0;
    for (std::size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at + 1)) {
        const std::size_t end = format.find_first_not_of("-+ #.*0123456789", at + 1);
        for (; at < end; ++at)
            count += format[at] == '*' ? 1 : 0;
        count += format[end] != '%' ? 1 : 0;
    }
    return count;
}

// Not constexpr: reaching it is what stops the compilation.
inline void formatDoesNotMatchItsArguments() {}

// Clang before version 17 cannot compile the check; it builds only the fuzzers.
#ifdef __cpp_consteval
#define VREL_AT_COMPILE_TIME consteval
#else
#define VREL_AT_COMPILE_TIME constexpr
#endif

// The format of a call with `Count` arguments. A literal is checked by the compiler, and a text that is only known at
// run time is refused, so nothing that a user, a file or a driver supplies can become a format.
template <std::size_t Count>
struct FormatOf : Format {
    VREL_AT_COMPILE_TIME FormatOf(const char* literal, int sourceLine = __builtin_LINE(),
                                  const char* sourceFile = __builtin_FILE())
        : Format(literal, sourceLine, sourceFile)
    {
        if (argumentsTakenBy(literal) != Count)
            formatDoesNotMatchItsArguments();
    }
    constexpr FormatOf(Format format) : Format(format) {}
};

using FormatArgument =
    std::variant<std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, char, double, std::string_view, const void*>;
using FormatArguments = std::initializer_list<FormatArgument>;

template <typename T>
FormatArgument toFormatArgument(const T& value)
{
    if constexpr (std::is_array_v<T>)
        return textOf(value);
    else if constexpr (std::is_convertible_v<T, const char*>)
        return textOrEmpty(value);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string_view{value};
    else if constexpr (std::is_enum_v<T>)
        return toFormatArgument(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_pointer_v<T>)
        return static_cast<const void*>(value);
    else if constexpr (std::is_same_v<T, char> || std::is_floating_point_v<T>)
        return value;
    else if constexpr (sizeof(T) <= sizeof(std::int32_t))
        return static_cast<std::conditional_t<std::is_signed_v<T>, std::int32_t, std::uint32_t>>(value);
    else
        return static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value);
}

std::string formatArguments(const char* format, FormatArguments arguments);

template <typename... Args>
std::string formatText(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    return formatArguments(format.text, {toFormatArgument(args)...});
}
