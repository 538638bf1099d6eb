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

// All zero when the adapter does not tell.
CNAParamSupportInfo supportOf(const Port& port);

// 0 or 199 for the current port: whether it can change the setting or, once the get masks are chosen, report it.
Status param_is_supported(Capability capability);
void param_set_get_mask(bool useGetMasks);

// True for the family that has jumbo-frame switches in place of a frame size. Takes kCurrentInstance too.
bool display_Jumbo_Frames_Config(int instance);
