// The baseline file of the first port of the demo host, read as each type of statistics.
#include "fuzzTarget.h"

#include "vantrel/display/statisticsBaseline.h"

void fuzzOne(std::string_view input)
{
    constexpr CNA_MACADDR kPort{.bytes = {0x02, 0x4d, 0x56, 0x01, 0x00, 0x01}};

    const std::string path = writePrivateFile("baseline.bin", input);
    for (const StatsType type : {StatsType::XGMAC, StatsType::VirtualPort, StatsType::TCPIP, StatsType::NIC}) {
        const StatsSignature signature = cfi_mksign(kPort, 0, type);
        const std::optional<Counters> counters = parseBaseline(input, signature);
        require(!counters || counters->size() == descriptorOf(type).slotCount);
        require(counters == cfi_stats_get_stats(path, signature));
    }
}
