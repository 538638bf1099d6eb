// Which settings a port offers.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// Bits of a port's support masks; any one of them will do. Without a bit it stands for what every port has.
struct Capability {
    std::uint32_t first = 0;  // CNA_PARAM_*
    std::uint32_t second = 0; // CNA_PARAM2_*

    bool readable(const CNAParamSupportInfo& support) const { return isIn(support.Get, support.Get2); }
    bool writable(const CNAParamSupportInfo& support) const { return isIn(support.Set, support.Set2); }

private:
    bool isIn(std::uint32_t mask, std::uint32_t mask2) const
    {
        return (first | second) == 0 || (first & mask) != 0 || (second & mask2) != 0;
    }
};

// How the lack of a current port is made known.
enum class NoPortNotice { WarnAndPause, Warn, Trace };

// What an operation on one port asks first: 113 when there is no such port, 103 when there is no current one.
Status checkPortInstance(int instance, NoPortNotice notice = NoPortNotice::WarnAndPause);

// A port's support masks with the status of their read. Masks that could not be read tell nothing: they are clear,
// but no caller may take that for "nothing is supported".
struct SupportRead {
    LibraryStatus status;
    CNAParamSupportInfo masks{};

    bool known() const { return status == CLI_ERR_NONE; }
};

SupportRead supportOf(const Port& port);

// 0 or 199 for the current port: whether it can change the setting or, once the get masks are chosen, report it. When
// the masks cannot be read, the failure of that read.
LibraryStatus param_is_supported(Capability capability);

// Whether a check of a parameter row answered that the port could not tell what it supports, rather than a verdict:
// the checks' own verdicts (100 for the value, 199 for the port, and the like) are none of the library's statuses.
bool isUnreadSupport(Status status);

// Says that it cannot be told whether the parameter can be set at `where` ("this adapter/port", "the selected port",
// or a port index), with the library's text of the failed read.
void printUnreadSupport(TraceLevel level, std::string_view name, std::string_view where, const LibraryStatus& status);

void param_set_get_mask(bool useGetMasks);

// True for the family that has jumbo-frame switches in place of a frame size. Takes kCurrentInstance too.
bool display_Jumbo_Frames_Config(int instance);
