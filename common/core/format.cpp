#include "core/format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

std::string formatArguments(const char* format, FormatArguments arguments)
{
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    store.reserve(arguments.size(), 0);
    for (const FormatArgument& argument : arguments)
        std::visit([&store](auto value) { store.push_back(value); }, argument);
    return fmt::vsprintf(fmt::string_view{format}, fmt::printf_args{store});
}
