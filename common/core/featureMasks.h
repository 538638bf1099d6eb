// The four 32-bit feature masks, and the token language in which the configuration file sets their bits.
#pragma once

#include <cstdint>

// The first three belong to the adapter library.
enum class MaskType { MvTools = 1, Npar, NetPmxApi, Vantrel };

// The bits of the program's own mask that something reads.
enum class FeatureBit {
    NoRovinInternalLoopback = 0,
    NoRovinExternalLoopback = 1,
    NoBoardConfigSwitch = 3,
    TeamingOnWindows2012 = 4,
    NoBoardConfigRepairSwitch = 5,
    TeamingOnRovin = 8,
    VfMacAddress = 20,
    VfAntiSpoofing = 21,
    VfVlanId = 22,
    VfBandwidth = 23,
    LoadAllFunctions = 25,
    MiniDumpCaptureMask = 27,
    FlashOptionB = 28,
    FlashOptionA = 29,
};

// The program's own mask. Every load of the adapter library computes it anew.
inline std::uint32_t vantrel_bitmask1 = 0;

inline bool hasFeature(FeatureBit bit)
{
    return (vantrel_bitmask1 >> static_cast<int>(bit) & 1u) != 0;
}

// The systems that a token can name.
enum class MaskSystem { WindowsX86 = 1, WindowsX64, SolarisX86, SolarisSparc, LinuxX86, LinuxX64, Esx };

// This build's own system, except while the start-up validation tries the others.
MaskSystem cfgn_getOS();

// `current` with the configured bits applied, or with the type's defaults when there is no configuration file.
std::uint32_t cfgn_configure_mask(std::uint32_t current, MaskType type);

// Resets the trace state, as every load of the adapter library does, and computes vantrel_bitmask1.
void cfgn_vantrel_feature_set();

// Warns of unknown and contradictory tokens.
void cfgn_validate_bitmasks();

bool cfgn_display_extra_messages_for_mask_setting();
