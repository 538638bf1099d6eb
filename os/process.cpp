#include "os/process.h"

namespace os {
namespace {

// Backslashes are literal except in front of a quote, the closing one included: there they have to be doubled.
std::string quoteWord(const std::string& word)
{
    if (!word.empty() && word.find_first_of(" \t\n\v\"") == std::string::npos)
        return word;

    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char character : word) {
        if (character == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = character == '\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    quoted.append(backslashes, '\\');
    return quoted + '"';
}

} // namespace

std::string commandLine(const Command& command)
{
    std::string line = quoteWord(command.program);
    for (const std::string& argument : command.arguments)
        line.append(" ").append(quoteWord(argument));
    return line;
}

} // namespace os
