// The exports for teams and VLANs.
#include "vrel/exportFrame.h"

#include "vantrel/teaming/linkAggregation.h"
#include "vantrel/teaming/teamCreation.h"
#include "vantrel/teaming/teamDeletion.h"
#include "vantrel/teaming/teamDisplay.h"
#include "vantrel/teaming/teamMembers.h"
#include "vantrel/teaming/teamParameters.h"
#include "vantrel/teaming/teamPrimary.h"
#include "vantrel/teaming/vlanChanges.h"
#include "vantrel/teaming/vlanInformation.h"
#include "vantrel/teaming/vlanPickList.h"

VrelStatus vrel_DisplayTeamsListInteractive()
{
    return guarded(TEAMS_DisplayTeamsList);
}

VrelStatus vrel_GetDisplayTeamsListFormatted(const OutputRecord* output)
{
    return formatted(output, TEAMS_DisplayTeamsList);
}

VrelStatus vrel_DisplayTeamInformationInteractive()
{
    return guarded(TEAMS_DisplayTeamInformation);
}

VrelStatus vrel_ConfigureNewTeamInteractive()
{
    return changing([&] { return guarded(TEAMS_ConfigureNewTeam); });
}

VrelStatus vrel_DeleteTeamInteractive()
{
    return changing([&] { return guarded(TEAMS_DeleteTeam); });
}

VrelStatus vrel_AddMemberToTeam()
{
    return changing([&] { return guarded(TEAMS_AddMemberToTeam); });
}

VrelStatus vrel_DeleteMembersFromTeam()
{
    return changing([&] { return guarded(TEAMS_DeleteMembersFromTeam); });
}

VrelStatus vrel_SetPrimaryTeamMember()
{
    return changing([&] { return guarded(TEAMS_SetPrimaryTeamMember); });
}

VrelStatus vrel_UNSetPrimaryTeamMember()
{
    return changing([&] { return guarded(TEAMS_UNSetPrimaryTeamMember); });
}

VrelStatus vrel_ConfigureTeamParameters()
{
    return changing([&] { return guarded(TEAMS_ConfigureTeamParametersInteractive); });
}

VrelStatus vrel_Allow802OnCNAInteractive()
{
    return changing([&] { return guarded(TEAMS_Allow802_3OnNewTeam); });
}

VrelStatus vrel_DisplayVLANListInteractive()
{
    return guarded(VLANS_DisplayVLANList);
}

VrelStatus vrel_GetDisplayVLANListFormatted(const OutputRecord* output)
{
    return formatted(output, VLANS_DisplayVLANList);
}

VrelStatus vrel_DisplayVLANInformationInteractive()
{
    return guarded(VLANS_DisplayVLANInformation);
}

VrelStatus vrel_AddVLANToPortOrTeamInteractive()
{
    return changing([&] { return guarded(VLANS_AddVLANToPortOrTeam); });
}

VrelStatus vrel_RemoveVLANfromPortOrTeamInteractive()
{
    return changing([&] { return guarded(VLANS_RemoveVLANs); });
}

VrelStatus vrel_ConfigureVLANParameters()
{
    return changing([&] { return guarded(VLANS_ConfigureVLANParameters); });
}
