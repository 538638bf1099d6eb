// The usage help.
#pragma once

#include <string_view>
#include <vector>

std::vector<std::string_view> helpLines();
