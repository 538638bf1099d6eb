// Line input from the console.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Flushes standard output, so that a prompt shows, and reads one whole line, of which it keeps the first `maxLength`
// characters. Carriage returns and the line feed are dropped. Nothing at the end of the input.
std::optional<std::string> readConsoleLine(std::size_t maxLength);
