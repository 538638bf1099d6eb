#include "sim/library/faults.h"

#include "sim/model/node.h"
#include "sim/platform/platform.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace sim {
namespace {

// Keyed by the fault's text, so that a count survives a refresh and a fault put in another's place starts afresh.
std::map<std::string, uint32_t> matchingCalls;

bool selects(const Node& fault, std::string_view key, std::optional<uint32_t> index)
{
    return !fault[key].exists() || index == fault.get(key, 0u);
}

} // namespace

std::optional<CNA_STATUS> injectedFault(std::string_view function, std::optional<uint32_t> adapter,
                                        std::optional<uint32_t> port)
{
    std::optional<CNA_STATUS> status;
    for (const Node& fault : host()["faults"].items()) {
        if (fault.get("function", "") != function || !selects(fault, "adapter", adapter) ||
            !selects(fault, "port", port))
            continue;
        const uint32_t number = ++matchingCalls[fault.find()->dump()];
        const auto calls = fault.get("calls", std::vector{number});
        if (status || std::find(calls.begin(), calls.end(), number) == calls.end())
            continue;
        if (fault.get("kill", false))
            killThisProcess();
        status = fault.get("status", CNA_STATUS_SYSTEM_ERROR);
    }
    return status;
}

} // namespace sim
