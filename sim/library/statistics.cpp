// Traffic counters. They stand still until the state changes, and no two of a record are alike.
#include "sim/library/call.h"

#include <span>

using namespace sim;

namespace {

// Fills a record's slots from the state's counters and makes up a value for each slot the state
// does not name. Both exported calls differ only in the record's key and target.
void fillCounters(const Port& port, std::string_view record, std::span<uint64_t> slots)
{
    const Node counters = port["counters"];
    // Adapter 0, port 1 has a base of 1200, so its slot 2 defaults to 3600.
    const auto traffic = counters.get<uint64_t>("traffic", 1000 * (port.adapter.index + 1) + 100 * (port.index + 1));
    for (size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot] = counters[record].get<uint64_t>(std::to_string(slot), traffic * (slot + 1));
}

} // namespace

CNA_STATUS cnaGetNICStatistics(CNA_PORT_HANDLE handle, NICStatistics* statistics)
{
    return Call(__func__).needs(statistics).onPort(handle, [&](const Port& port) {
        fillCounters(port, "nic", statistics->Slots);
    });
}

CNA_STATUS cnaGetXGMACStatistics(CNA_PORT_HANDLE handle, XGMACStatistics* statistics)
{
    return Call(__func__).needs(statistics).onPort(handle, [&](const Port& port) {
        fillCounters(port, "xgmac", statistics->Slots);
    });
}
