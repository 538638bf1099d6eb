// The four settings of a virtual function, from the command line and from prompts.
#pragma once

#include "vantrel/sriov/sriovPort.h"

constexpr std::uint32_t kMaxVfVlanId = 256;
constexpr std::uint32_t kMaxVfBandwidth = 100;

enum class VfSetting { VlanId, Bandwidth, Mac, AntiSpoof };

struct VfValues {
    std::uint32_t vlanId = 0;
    std::uint32_t minBandwidth = 0; // percent
    std::uint32_t maxBandwidth = 0;
    CNA_MACADDR mac{};
    std::uint32_t antiSpoof = 0;
};

// A multicast or broadcast address, which no virtual function can take. The zero address clears an assignment.
bool isGroupMac(const CNA_MACADDR& address);
constexpr Format kGroupMacRefused = "%s is a multicast or broadcast address; a virtual function needs a unicast one.\n";

// Nothing unless the text is a decimal number of at most `highest`.
std::optional<std::uint32_t> parseVfNumber(std::string_view text, std::uint32_t highest);

// Saves one of the values. Here a selection is the function's slot; kAllFunctions is left to the adapter library.
Status nicsriov2_vfset_action(int instance, Selection slot, VfSetting setting, const VfValues& values);

// Asks for the settings that the feature mask offers, and saves them once the user agrees.
Status nicsriov2_sriov_SRIOVConfigureVirtualFunctions(int instance, std::uint32_t vfIndex);
