/*
 * Choosing, listing and showing ports.
 *
 * An "Interactive" function is one menu action: it prints, and may prompt and pause. A "Formatted" function first
 * routes the output as vrel_SetOutput does, and shows nothing under VREL_OUTPUT_NONE.
 */
#ifndef VREL_PORTS_H
#define VREL_PORTS_H

#include "vrel/frame.h"

/* Discovers the adapters anew and keeps the current port. */
VREL_API VrelStatus vrel_RefreshInteractive(void);

/* Lists the ports and asks which is to be the current one. */
VREL_API VrelStatus vrel_SelectCNAPortInteractive(int32_t instance);

/* The port's addresses, link and location. */
VREL_API VrelStatus vrel_PortInformationInteractive(int32_t instance);
VREL_API VrelStatus vrel_GetPortInformationFormatted(int32_t instance, const OutputRecord* output);

/* A summary of every port; `count` receives their number, unless the output cannot be routed. */
VREL_API VrelStatus vrel_GetDiscoveredAdaptersInfoFormatted(uint32_t* count, const OutputRecord* output);

/* The block that the menus show above their items. */
VREL_API VrelStatus vrel_GetInstanceHeaderInfoFormatted(int32_t instance, const OutputRecord* output);

/* The program's versions, and the host's name, system and user. Neither reads its first argument. */
VREL_API VrelStatus vrel_DisplayProgramVersionInformationFormatted(int32_t unused, const OutputRecord* output);
VREL_API VrelStatus vrel_DisplayGeneralSystemInformationFormatted(int32_t unused, const OutputRecord* output);

#endif
