// The exports that tell what the configuration file switches off.
#include "vrel/exportFrame.h"

#include "vantrel/adapter/nicCard.h"

namespace {

Status answerSwitch(std::uint8_t* off, bool (*isOff)(), Caller caller = {})
{
    return answerThrough(off, [&] {
        const bool answer = isOff();
        trace("%s returns %d\n", caller.name, answer);
        return answer;
    });
}

Status answerSwitchTraced(std::uint8_t* off, bool (*isOff)(), Caller caller = {})
{
    return guarded([&] {
        traceEntry(caller);
        return answerSwitch(off, isOff, caller);
    });
}

} // namespace

VrelStatus vrel_GetSuppressionCode_for_NPAR(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_NPAR);
}

VrelStatus vrel_GetSuppressionCode_for_PerformFCoELoopBackTest(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_FCoELoopbackTest);
}

VrelStatus vrel_GetSuppressionCode_for_DCBxFunctionality(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_DCBx_Functionality);
}

VrelStatus vrel_GetSuppressionCode_for_IEEEDCBxFunctionality(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_IEEEDCBx_Functionality);
}

VrelStatus vrel_GetSuppressionCode_for_VLAN_Teaming(uint8_t* off)
{
    return answerSwitch(off, getSuppressionCode_VLAN_Teaming);
}

VrelStatus vrel_GetSuppressionCode_for_VLAN_Teaming_Win5x_Driver(uint8_t* off)
{
    return answerSwitch(off, getSuppressionCode_VLAN_Teaming_Win5x_Driver);
}

VrelStatus vrel_GetSuppressionCode_for_LowLevelRefresh(uint8_t* off)
{
    return answerSwitch(off, [] { return getSuppressionCode_LowLevelRefresh() == 1; });
}

VrelStatus vrel_GetSuppressionCode_for_PerformLoopBackTest_for_K5K(uint8_t* off)
{
    return answerSwitch(
        off, [] { return getSuppressionCode_LoopBackTest_For_K5K() == (kNoInternalLoopback | kNoExternalLoopback); });
}

VrelStatus vrel_GetSuppressionCode_Internal_Loopback_Functionality_For_Tamsa(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_Internal_Loopback_Functionality_For_Tamsa);
}

VrelStatus vrel_GetSuppressionCode_External_Loopback_Functionality_For_Tamsa(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_External_Loopback_Functionality_For_Tamsa);
}

VrelStatus vrel_GetSuppressionCode_Internal_Loopback_Functionality_For_K5K_Abex_Quarel(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_Internal_Loopback_Functionality_For_K5K_Abex_Quarel);
}

VrelStatus vrel_GetSuppressionCode_External_Loopback_Functionality_For_K5K_Abex_Quarel(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_External_Loopback_Functionality_For_K5K_Abex_Quarel);
}

VrelStatus vrel_GetSuppressionCode_Flash_Update_Functionality_For_Tamsa(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_Flash_Update_Functionality_For_Tamsa);
}

VrelStatus vrel_GetSuppressionCode_SRIOV_Functionality_For_PontisAdapters(uint8_t* off)
{
    return answerSwitchTraced(off, getSuppressionCode_SRIOV_Functionality_For_PontisAdapters);
}

VrelStatus vrel_GetSuppressionCode_for_PerformLoopBackTestExt_for_Rovin(uint8_t*)
{
    return CLI_ERR_NONE;
}

VrelStatus vrel_GetSuppressionCode_for_PerformLoopBackTestInt_for_Rovin(uint8_t*)
{
    return CLI_ERR_NONE;
}

bool vrel_disabled_vlans()
{
    return guardedOr(false, CNA_disabled_vlans);
}
