// The switches with which a deployment turns functions off through the configuration file.
#pragma once

#include "netpmxapi/base.h"

#include <cstdint>

std::uint32_t getOEMCode();
std::uint32_t getSuppressionCode_LowLevelRefresh();

// A combination of these two bits.
std::uint32_t getSuppressionCode_LoopBackTest_For_K5K();
constexpr std::uint32_t kNoInternalLoopback = 0x1;
constexpr std::uint32_t kNoExternalLoopback = 0x2;

// True when the function is switched off.
bool getSuppressionCode_NPAR();
bool getSuppressionCode_VLAN_Teaming();
bool getSuppressionCode_VLAN_Teaming_Win5x_Driver();
bool getSuppressionCode_FCoELoopbackTest();
bool getSuppressionCode_ForceMiniDump();
bool getSuppressionCode_DCBx_Functionality();
bool getSuppressionCode_IEEEDCBx_Functionality();
bool getSuppressionCode_Internal_Loopback_Functionality_For_Tamsa();
bool getSuppressionCode_External_Loopback_Functionality_For_Tamsa();
bool getSuppressionCode_Internal_Loopback_Functionality_For_K5K_Abex_Quarel();
bool getSuppressionCode_External_Loopback_Functionality_For_K5K_Abex_Quarel();
bool getSuppressionCode_Flash_Update_Functionality_For_Tamsa();
bool getSuppressionCode_SRIOV_Functionality_For_PontisAdapters();

// Either of the two VLAN/teaming switches is on.
bool CNA_disabled_vlans();

// The general switch is on, or the port supports neither teams nor VLANs.
bool CNA_getSuppressionCode_VLAN_Teaming_for_index(int instance);

// For the current port; false without one. `explain` prints an error when the answer is true.
// The diagnostic tool applies the family switches to every family, and allows Brannot ports.
bool CNA_is_internal_loopback_suppressed(bool explain);
bool CNA_is_external_loopback_suppressed(bool explain);
bool CNA_is_internal_loopback_suppressed_mvdiag(bool explain);
bool CNA_is_external_loopback_suppressed_mvdiag(bool explain);

// For the given adapter, and for the current port's.
bool CNA_is_chip_reset_suppressed(CNA_ADAPTER_HANDLE adapter);
bool CNA_is_chip_reset_suppressed();
