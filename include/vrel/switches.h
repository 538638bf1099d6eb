/* What the configuration file switches off. Each function sets `off` to 1 or 0 for what its comment names. */
#ifndef VREL_SWITCHES_H
#define VREL_SWITCHES_H

#include "vrel/api.h"

/* NPAR. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_NPAR(uint8_t* off);

/* The FCoE loopback test. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_PerformFCoELoopBackTest(uint8_t* off);

/* DCBx. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_DCBxFunctionality(uint8_t* off);

/* IEEE DCBx. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_IEEEDCBxFunctionality(uint8_t* off);

/* Teams and VLANs. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_VLAN_Teaming(uint8_t* off);

/* Teams and VLANs, because the Windows 5.x NIC driver is installed. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_VLAN_Teaming_Win5x_Driver(uint8_t* off);

/* The low-level refresh. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_LowLevelRefresh(uint8_t* off);

/* Both kinds of loopback on the K5K family. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_PerformLoopBackTest_for_K5K(uint8_t* off);

/* Internal loopback on the Tamsa family. */
VREL_API VrelStatus vrel_GetSuppressionCode_Internal_Loopback_Functionality_For_Tamsa(uint8_t* off);

/* External loopback on the Tamsa family. */
VREL_API VrelStatus vrel_GetSuppressionCode_External_Loopback_Functionality_For_Tamsa(uint8_t* off);

/* Internal loopback on the Abex Quarel boards. */
VREL_API VrelStatus vrel_GetSuppressionCode_Internal_Loopback_Functionality_For_K5K_Abex_Quarel(uint8_t* off);

/* External loopback on the Abex Quarel boards. */
VREL_API VrelStatus vrel_GetSuppressionCode_External_Loopback_Functionality_For_K5K_Abex_Quarel(uint8_t* off);

/* Flash updates of the Tamsa family. */
VREL_API VrelStatus vrel_GetSuppressionCode_Flash_Update_Functionality_For_Tamsa(uint8_t* off);

/* SR-IOV on the Pontis boards. */
VREL_API VrelStatus vrel_GetSuppressionCode_SRIOV_Functionality_For_PontisAdapters(uint8_t* off);

/* Kept for older hosts: these two write nothing and answer 0. */
VREL_API VrelStatus vrel_GetSuppressionCode_for_PerformLoopBackTestExt_for_Rovin(uint8_t* unused);
VREL_API VrelStatus vrel_GetSuppressionCode_for_PerformLoopBackTestInt_for_Rovin(uint8_t* unused);

/* Whether either of the two switches for teams and VLANs is on. */
VREL_API bool vrel_disabled_vlans(void);

#endif
