/*
 * Teams of ports, and VLANs on ports and teams.
 *
 * Each function is one menu action, which asks on the console for what it needs. It answers
 * CLI_ERR_CLI_VT_DRIVER_NOT_INSTALLED when teams and VLANs cannot be used on this host. Those that create or delete a
 * team or a VLAN end by discovering the adapters anew.
 */
#ifndef VREL_TEAMING_H
#define VREL_TEAMING_H

#include "vrel/frame.h"

/* Every team with its members. */
VREL_API VrelStatus vrel_DisplayTeamsListInteractive(void);
VREL_API VrelStatus vrel_GetDisplayTeamsListFormatted(const OutputRecord* output);

/* The driver, addresses, primary member and parameters of one team or of all. */
VREL_API VrelStatus vrel_DisplayTeamInformationInteractive(void);

/* Creates a team, and waits half a minute for the driver. */
VREL_API VrelStatus vrel_ConfigureNewTeamInteractive(void);

/* Deletes one team or all, waiting half a minute for each. Having none to delete is no failure. */
VREL_API VrelStatus vrel_DeleteTeamInteractive(void);

/* A team keeps at most eight members, and always a port of the Brannot or the K5K family. */
VREL_API VrelStatus vrel_AddMemberToTeam(void);
VREL_API VrelStatus vrel_DeleteMembersFromTeam(void);

/* Sets and clears a team's primary member. */
VREL_API VrelStatus vrel_SetPrimaryTeamMember(void);
VREL_API VrelStatus vrel_UNSetPrimaryTeamMember(void);

/* Edits a team's type, advanced properties, name, network address and failback settings. */
VREL_API VrelStatus vrel_ConfigureTeamParameters(void);

/* Asks whether 802.3ad teams may contain CNA ports. It needs no teaming driver. */
VREL_API VrelStatus vrel_Allow802OnCNAInteractive(void);

/* One line for each VLAN of a port or a team. */
VREL_API VrelStatus vrel_DisplayVLANListInteractive(void);
VREL_API VrelStatus vrel_GetDisplayVLANListFormatted(const OutputRecord* output);

/* The driver, addresses and properties of the VLANs with one id, or of all. */
VREL_API VrelStatus vrel_DisplayVLANInformationInteractive(void);

/* Adds VLANs to ports and teams, waiting half a minute for each of those. Id 0 is the untagged VLAN. */
VREL_API VrelStatus vrel_AddVLANToPortOrTeamInteractive(void);

/* Answers 9999 when the last chosen port or team has none of the ids. */
VREL_API VrelStatus vrel_RemoveVLANfromPortOrTeamInteractive(void);

/* Edits the advanced properties of the VLANs with one id. */
VREL_API VrelStatus vrel_ConfigureVLANParameters(void);

#endif
