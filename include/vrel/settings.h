/*
 * The settings, aliases and Data Center Bridging of a port.
 *
 * What a "Configure" function asks for stays in memory, and is shown by the displays, until the matching "Save"
 * function writes it to the adapter or a refresh drops it. At every prompt an empty answer keeps the value.
 */
#ifndef VREL_SETTINGS_H
#define VREL_SETTINGS_H

#include "vrel/frame.h"

/* The settings that the port reports. */
VREL_API VrelStatus vrel_DisplayConfiguredPortSettingsInteractive(int32_t instance);

/* Asks for each setting that the port can change. A value that is refused three times ends it with CLI_ERR_CLI_INV. */
VREL_API VrelStatus vrel_ConfigurePortSettingsInteractive(int32_t instance);

/* Writes the changed settings, or all when the user says so, and activates them. Answers 1 when any of that failed. */
VREL_API VrelStatus vrel_SavePortConfigurationInteractive(int32_t instance);

/* Restores the factory settings and discovers the adapters anew, or answers CLI_ERR_PMX_REBOOT_REQUIRED. */
VREL_API VrelStatus vrel_PortRestoreDefaultsInteractive(int32_t instance);

/* Each asks for an alias and writes it at once. An empty answer writes nothing and gives 44. */
VREL_API VrelStatus vrel_ChangePortAliasNameInteractive(int32_t instance);
VREL_API VrelStatus vrel_ChangeCNAAliasNameInteractive(int32_t instance);

/* The same for the physical and the active MAC address. Answers 1 unless both aliases were written. */
VREL_API VrelStatus vrel_SetMACAliasesInteractive(int32_t instance);

/* Gives the port's adapter the alias. In interactive mode it asks for one instead. */
VREL_API VrelStatus vrel_SetAdapterAlias(int32_t instance, const char* alias);

/*
 * The negotiated DCBx state, the DCBx configuration, and the exchanged TLVs decoded and as bytes. They answer
 * CLI_ERR_CLI_STATS_UNAVAILABLE without the FCoE driver. The first shows nothing on a K5K or Rovin port, the second
 * nothing on a Brannot port; the other two answer 1 for a port that does not hand out its TLVs.
 */
VREL_API VrelStatus vrel_DisplayPortDCBXInformationInteractive(int32_t instance);
VREL_API VrelStatus vrel_DisplayPortDCBxCfgInformationInteractive(int32_t instance);
VREL_API VrelStatus vrel_DisplayPortTLVsDetailsInformationInteractive(int32_t instance);
VREL_API VrelStatus vrel_DisplayPortTLVsRawInformationInteractive(int32_t instance);

/* A port that offers no DCBx configuration is left alone, with status 0. */
VREL_API VrelStatus vrel_ConfigureDCBxPortSettingsInteractive(int32_t instance);
VREL_API VrelStatus vrel_SaveDCBxPortConfigurationInteractive(int32_t instance);

/* IEEE DCBx. Where it is switched off, and on other than Tamsa ports, these only say so and answer 0. */
VREL_API VrelStatus vrel_DisplayPortIEEEDCBxCfgInformationInteractive(int32_t instance);
VREL_API VrelStatus vrel_ConfigureIEEEDCBxPortSettingsInteractive(int32_t instance);
VREL_API VrelStatus vrel_SaveIEEEDCBxPortConfigurationInteractive(int32_t instance);

/* `supported` receives 1 or 0; 0 too when the adapter does not tell. */
VREL_API VrelStatus vrel_IsDCBxCfgSupported(int32_t instance, uint8_t* supported);
VREL_API VrelStatus vrel_IsDCBxTLVsSupported(int32_t instance, uint8_t* supported);
VREL_API VrelStatus vrel_IsIEEEDCBxCfgSupported(int32_t instance, uint8_t* supported);

#endif
