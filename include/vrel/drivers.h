/*
 * The drivers that carry teams and VLANs, and the files in which teams and VLANs are kept.
 *
 * Each function is one menu action, which asks on the console before it changes anything; declining answers 0.
 * Those for the drivers are for administrators, and answer all ones (-1) when teaming is switched off.
 *
 * An update saves the teams and VLANs to vtstate.cfg, removes them, replaces the driver and restores them. A removal
 * saves them to vtstate.upon.uninstall.cfg. Both files are in the installation directory, and stay whatever fails.
 */
#ifndef VREL_DRIVERS_H
#define VREL_DRIVERS_H

#include "vrel/frame.h"

/*
 * The driver of the Brannot adapters, from the installation directory or from a folder or ZIP archive that the user
 * names. CLI_ERR_CLI_FN_NOT_IMPLEMENTED without such an adapter, and while the IM driver is loaded.
 */
VREL_API VrelStatus vrel_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(int32_t instance);
VREL_API VrelStatus vrel_UninstallVLANAndTeamingDriverAllAdaptersInteractive(int32_t instance);

/*
 * The IM driver, from the installation directory. Neither touches a driver that is newer than the packaged one, and
 * both discover the adapters anew. An update that needs a reboot says so, answers 0 and restores nothing.
 */
VREL_API VrelStatus vrel_IM_InstallUpdatVLANTeamingDriverAllAdaptersInteractive(void);
VREL_API VrelStatus vrel_IM_UninstallVLANAndTeamingDriverAllAdaptersInteractive(void);

/* To and from a file that the user names, by default vtstate-user.cfg. The restore shows the file first. */
VREL_API VrelStatus vrel_SaveVLANAndTeamingConfigurationInteractive(void);
VREL_API VrelStatus vrel_RestoreVLANAndTeamingConfigurationInteractive(void);

/* The same with vtstate-user.xml. This restore offers to remove the existing teams first. */
VREL_API VrelStatus vrel_SaveVLANAndTeamingConfiguration_Interactive_V2(void);
VREL_API VrelStatus vrel_RestoreVLANAndTeamingConfiguration_Interactive_V2(void);

#endif
