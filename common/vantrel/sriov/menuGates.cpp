#include "vantrel/sriov/menuGates.h"

#include "vantrel/sriov/sriovPort.h"

namespace {

using Caps = const SriovPhase2Caps&;

struct MenuGate {
    bool offeredInGeneral = true;
    bool (*offeredWith)(Caps) = [](Caps) { return true; };
};

// From item 1.
constexpr MenuGate kGates[] = {
    {},
    {},
    {.offeredWith = [](Caps caps) { return caps.GetPfInfo != 0; }},
    {.offeredWith = [](Caps caps) { return caps.GetPfInfo && caps.GetVfInfo; }},
    {.offeredWith = [](Caps caps) { return caps.GetPfInfo || caps.GetVfInfo || caps.GetVportInfo; }},
    {.offeredInGeneral = false,
     .offeredWith =
         [](Caps caps) {
             return caps.SetVfBandwidth || caps.SetVFMacaddr || caps.SetVfAntiMacSpoof || caps.SetVfPortVlanId;
         }},
    {.offeredWith = [](Caps caps) { return caps.GetVportInfo != 0; }},
    {.offeredWith = [](Caps caps) { return caps.GetVportInfo != 0; }},
    {.offeredWith = [](Caps) { return false; }},
};

bool isMenuItem(std::uint32_t item)
{
    return item >= 1 && item <= std::size(kGates);
}

} // namespace

bool nicsriov2_is_menu_phase2_enabled(std::uint32_t item)
{
    return isMenuItem(item) && kGates[item - 1].offeredInGeneral;
}

bool nicsriov2_is_menu_phase2_enabled_v2(std::uint32_t item, int instance)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return false;
    const std::optional<SriovPhase2Caps> caps = readPhase2Caps(*port);
    if (!caps)
        trace(kPhase2CapsUnknown);
    return caps && isMenuItem(item) && kGates[item - 1].offeredWith(*caps);
}

Status nicsriov2_ConfigureSRIOVInfoForTheAdapter_IMPLEMENTATION_PhaseII(int instance)
{
    traceEntry();
    return findSriovPort(instance) ? CLI_ERR_NONE : CLI_ERR_CLI_PORTINV;
}
