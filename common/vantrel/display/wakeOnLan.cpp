#include "vantrel/display/wakeOnLan.h"

#include "framework/menuInput.h"
#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portLoop.h"

namespace {

constexpr int kFilterCount = 6;
constexpr int kPatternWords = 32;
constexpr int kWordsPerLine = 4;

// The adapter library has no call for the filters, so their state is unknown and their patterns are empty.
void printFilter(int number)
{
    print("Enable WOL Filter %2lld         : %s\n", number, "NA");
    for (int word = 0; word < kPatternWords; word += kWordsPerLine)
        print("WOL Filter %2lld Pattern   %02x-%02x: 00000000 00000000 00000000 00000000\n", number, word,
              word + kWordsPerLine - 1);
}

Status showFilters(const Port& port)
{
    // The filters below are shown all the same, but a configuration that could not be read fails the display.
    const Status status = cnainterface_getWOLConfig(port.handle());
    if (status != CLI_ERR_NONE)
        print("Failed to get Wake On LAN config info for %lld. CNA Port\n", port.instance + 1);
    cnainterface_getPortWOLFilters();

    for (int number = 1; number <= kFilterCount; ++number) {
        printFilter(number);
        if (number < kFilterCount)
            pauseAfterOutput();
    }
    return unlessUnsupported(status);
}

} // namespace

Status dsp_dispaly_WakeOnLAN_by_instance(int instance)
{
    return displayOnePort(instance, showFilters);
}
