// The exports of SR-IOV and virtual machine queues.
#include "vrel/forwarding.h"

#include "vantrel/adapter/cnaSriov.h"
#include "vantrel/sriov/adapterStatus.h"
#include "vantrel/sriov/functionInformation.h"
#include "vantrel/sriov/menuGates.h"
#include "vantrel/sriov/sriovHelp.h"
#include "vantrel/sriov/vfSettings.h"
#include "vantrel/sriov/virtualPorts.h"
#include "vantrel/support/addressText.h"

#include <algorithm>

namespace {

constexpr std::size_t kShortTextSize = 24;

} // namespace

VrelStatus vrel_DispalyNicSRIOVHelp()
{
    return guarded(nicsriov_display_help_v2);
}

uint32_t vrel_isSRIOVEnabled(int32_t instance)
{
    return onPort(instance, [&] {
        const SriovReading reading = nicsriov_is_sriov_status_enabled_impl(instance);
        switch (reading.state) {
        case SriovState::Unsupported:
            return static_cast<Status>(SriovState::Disabled);
        case SriovState::Unread:
            return static_cast<Status>(reading.failure);
        default:
            return static_cast<Status>(reading.state);
        }
    });
}

VrelStatus vrel_DisplaySRIOVDisabled(int32_t instance)
{
    if (instance == kUnnamedAdapter)
        return forwardTo(nicsriov_display_sriov_disabled_impl, instance);
    return onPort(instance, nicsriov_display_sriov_disabled_impl);
}

VrelStatus vrel_SRIOV_DisplayStatus_Interactive(int32_t instance)
{
    return onPort(instance, nicsriov_display_sriov_status_with_result);
}

VrelStatus vrel_SRIOV_Display_PysicalFunctionInformation_Interactive(int32_t instance)
{
    return onPort(instance, nicsriov2_display_Pysical_Function_Information);
}

VrelStatus vrel_SRIOV_Display_VertualFunctionInformation_Interactive(int32_t instance)
{
    return onPort(instance, nicsriov2_display_Virtual_Function_Information);
}

VrelStatus vrel_SRIOVDisplayVirtualFunctionList_Interactive(int32_t instance)
{
    return forwardTo(nicsriov2_SRIOVDisplayVirtualFunctionList, instance, kAllFunctions);
}

VrelStatus vrel_SRIOVDisplayVirtualFunctionDetails(int32_t instance, int32_t selection)
{
    return forwardTo(nicsriov2_sriov_SRIOVDisplayVirtualFunctionDetails, instance, selection);
}

VrelStatus vrel_SRIOVDisplayVirtualPortList(int32_t instance, int32_t selection)
{
    return forwardTo(nicsriov2_SRIOVDisplayVirtualPortList, instance, selection);
}

VrelStatus vrel_SRIOVDisplayVirtualPortDetails(int32_t instance, int32_t selection)
{
    return forwardTo(nicsriov2_SRIOVDisplayVirtualPortDetails, instance, selection);
}

VrelStatus vrel_SRIOVDisplayVirtualQueueDetails(int32_t instance, int32_t selection)
{
    return forwardTo(nicsriov2_SRIOVDisplayVirtualQueueDetails, instance, selection);
}

VrelStatus vrel_SRIOVConfigureVirtualFunctions(int32_t instance, uint32_t vfIndex)
{
    return changing([&] { return forwardTo(nicsriov2_sriov_SRIOVConfigureVirtualFunctions, instance, vfIndex); });
}

VrelStatus vrel_ConfigureSRIOVInfoForTheAdapter_IMPLEMENTATION_PhaseII(int32_t instance)
{
    return changing(
        [&] { return forwardTo(nicsriov2_ConfigureSRIOVInfoForTheAdapter_IMPLEMENTATION_PhaseII, instance); });
}

bool vrel_is_menu_phase2_enabled(uint32_t item)
{
    return nicsriov2_is_menu_phase2_enabled(item);
}

bool vrel_is_menu_phase2_enabled_v2(uint32_t item, int32_t instance)
{
    return guardedOr(false, [&] { return nicsriov2_is_menu_phase2_enabled_v2(item, instance); });
}

const char* vrel_get_MAC_string(const uint8_t* address)
{
    static char text[kShortTextSize];
    CNA_MACADDR slot{};
    if (address != nullptr)
        std::copy_n(address, CNA_MAC_LENGTH, slot.bytes);
    return handOut(text, [&] { return nicadapter_MACADDRToStr(slot); });
}

const char* vrel_getVPortStateDescription(uint32_t state)
{
    static char text[kShortTextSize];
    return handOut(text, [&] { return nicsriov2_getVPortStateDescription(state); });
}

const char* vrel_display_vm_name(const char* name)
{
    return textOrEmpty(name).empty() ? kNoValue : name;
}

VrelStatus vrel_SRIOVGetVPortInfo_Implementation()
{
    return CLI_ERR_NONE;
}

VrelStatus vrel_GetSRIOVStatus(const char* interfaceName, uint8_t* enabled, uint64_t* reserved)
{
    return forwardTo(cnainterface_GetSRIOVStatus, interfaceName, filled(enabled), MayBeNull{reserved});
}

VrelStatus vrel_getSRIOVStatus_v2(CNA_PORT_HANDLE port, uint32_t* enabled, uint32_t* vfCountPort1,
                                  uint32_t* vfCountPort2, uint32_t* reserved)
{
    return forwardTo(cnainterface_getSRIOVStatus_v2, port, filled(enabled), filled(vfCountPort1), filled(vfCountPort2),
                     MayBeNull{reserved});
}

VrelStatus vrel_setSRIOVStatus(CNA_PORT_HANDLE port, const uint32_t* enabled, const uint32_t* vfCountPort1,
                               const uint32_t* vfCountPort2, uint32_t* reserved)
{
    return changing([&] {
        return forwardTo(cnainterface_setSRIOVStatus, port, enabled, vfCountPort1, vfCountPort2, MayBeNull{reserved});
    });
}

VrelStatus vrel_getSRIOVCapabilities(CNA_PORT_HANDLE port, SriovCapabilities* port1, SriovCapabilities* port2)
{
    return forwardTo(cnainterface_getSRIOVCapabilities, port, filled(port1), filled(port2));
}

VrelStatus vrel_GetSriovPhase2Caps(CNA_PORT_HANDLE port, SriovPhase2Caps* capabilities)
{
    return forwardTo(cnainterface_GetSriovPhase2Caps, port, filled(capabilities));
}

VrelStatus vrel_SRIOVGetPfInfo(CNA_PORT_HANDLE port, SriovPfInfo* info, uint32_t* reserved)
{
    return forwardTo(cnainterface_SRIOVGetPfInfo, port, filled(info), MayBeNull{reserved});
}

VrelStatus vrel_SRIOVGetVfInfo(CNA_PORT_HANDLE port, uint32_t vfIndex, SriovVfInfo* info, uint32_t* reserved)
{
    return forwardTo(cnainterface_SRIOVGetVfInfo, port, vfIndex, filled(info), MayBeNull{reserved});
}

VrelStatus vrel_SRIOVGetVPortInfo(CNA_PORT_HANDLE port, SriovVPortInfo* info, uint32_t* reserved)
{
    return forwardTo(cnainterface_SRIOVGetVPortInfo, port, filled(info), MayBeNull{reserved});
}

VrelStatus vrel_GetVMQStatus(CNA_PORT_HANDLE port, VmqStatus* status, uint32_t* reserved)
{
    return forwardTo(cnainterface_GetVMQStatus, port, filled(status), MayBeNull{reserved});
}

VrelStatus vrel_GetVMQInfo(CNA_PORT_HANDLE port, VmqInfo* info, uint32_t* reserved)
{
    return forwardTo(cnainterface_GetVMQInfo, port, filledFrom(info), MayBeNull{reserved});
}
