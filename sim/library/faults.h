// The failures that the state's "faults" list asks for.
#pragma once

#include "netpmxapi/base.h"

#include <optional>
#include <string_view>

namespace sim {

// Counts the call, and gives the status of the first fault that is due on it.
std::optional<CNA_STATUS> injectedFault(std::string_view function, std::optional<uint32_t> adapter,
                                        std::optional<uint32_t> port);

} // namespace sim
