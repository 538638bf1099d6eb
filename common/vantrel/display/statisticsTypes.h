// The kinds of counter records: where each comes from, which of its slots count, and which of them are shown.
#pragma once

#include "core/status.h"
#include "netpmxapi/netpmxapi.h"
#include "vantrel/adapter/appCNAInterface.h"

#include <span>
#include <string_view>
#include <vector>

// The numbers are stored in the baseline files.
enum class StatsType : std::uint32_t { XGMAC = 1, VirtualPort = 2, TCPIP = 4, NIC = 5 };

// The slots of one record.
using Counters = std::vector<std::uint64_t>;

// Both ends belong to it.
struct SlotRange {
    std::size_t first;
    std::size_t last;
};

struct CounterLine {
    std::string_view name;
    std::size_t slot;
    bool optional = false; // only traced on an adapter that does not provide the counter
};

struct StatsDescriptor {
    StatsType type;
    std::string_view title; // names the counters where they could not be read
    char fileLetter;
    std::size_t slotCount;
    LibraryStatus (*read)(CNA_PORT_HANDLE, Counters&); // fills `slotCount` slots, and none after a failure
    std::span<const SlotRange> tested; // one of these below its baseline means that the adapter has started over
    std::span<const SlotRange> subtracted;
    std::span<const CounterLine> lines;
    int nameWidth = 24;
};

const StatsDescriptor& descriptorOf(StatsType type);
