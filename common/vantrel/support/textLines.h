// The lines of a text file that another program wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Each keeps its line feed and loses its carriage returns. A line of more than `maxLength` characters comes in pieces.
std::vector<std::string> textLinesOf(std::string_view text, std::size_t maxLength);
