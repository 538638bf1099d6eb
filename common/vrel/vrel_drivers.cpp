// The exports for the teaming drivers and the saved state.
#include "vrel/exportFrame.h"

#include "vantrel/teaming/drivers/firstFamily.h"
#include "vantrel/teaming/drivers/secondFamily.h"
#include "vantrel/teaming/savedStateDialogues.h"

VrelStatus vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, vtdriver_InstallUpdateVTDriverAllAdaptersInteractive); });
}

VrelStatus vrel_UninstallVLANAndTeamingDriverAllAdaptersInteractive(int32_t instance)
{
    return changing([&] { return onPort(instance, vtdriver_UninstallVTDriverAllAdaptersInteractive); });
}

VrelStatus vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive()
{
    return changing([&] { return guarded(vtdriver_IM_InstallUpdateVTDriverAllAdaptersInteractive); });
}

VrelStatus vrel_IM_UninstallVLANAndTeamingDriverAllAdaptersInteractive()
{
    return changing([&] { return guarded(vtdriver_IM_UninstallVTDriverAllAdaptersInteractive); });
}

VrelStatus vrel_SaveVLANAndTeamingConfigurationInteractive()
{
    return guarded(vtdriver_SaveVTConfigurationInteractive);
}

VrelStatus vrel_RestoreVLANAndTeamingConfigurationInteractive()
{
    return changing([&] { return guarded(vtdriver_RestoreVTConfigurationInteractive); });
}

VrelStatus vrel_SaveVLANAndTeamingConfiguration_Interactive_V2()
{
    return guarded(vtdriver_SaveVTConfigurationInteractive_V2);
}

VrelStatus vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2()
{
    return changing([&] { return guarded(vtdriver_RestoreVTConfigurationInteractive_V2); });
}
