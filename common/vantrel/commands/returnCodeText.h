// Which statuses each command can answer with.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> returnCodeLines();
