// The KVU device table.
#include "fuzzTarget.h"

#include "vantrel/flash/kvu/deviceTable.h"

void fuzzOne(std::string_view input)
{
    constexpr std::size_t kMostEntries = 250;

    const DeviceTable table = xmltool_parse_config_text(input);
    require(table.size() <= kMostEntries);
    xmltool_trace_config(table);
}
