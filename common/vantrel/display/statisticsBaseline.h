// The baseline file of one port, type and user: a signature, then the record as the adapter library returned it.
#pragma once

#include "vantrel/display/statisticsTypes.h"

#include <optional>
#include <string>

// Ties a file to its port, so that another adapter that turns up under the same instance does not inherit it.
struct StatsSignature {
    std::uint32_t magic = 0x1ABCDFF9;
    std::uint8_t physicalMac[CNA_MAC_LENGTH] = {};
    std::uint16_t reserved10 = 0;
    std::int32_t instance = 0;
    std::uint32_t version = 1;
    std::uint32_t reserved20[2] = {};
    StatsType type = StatsType::XGMAC;
};

StatsSignature cfi_mksign(const CNA_MACADDR& physicalMac, int instance, StatsType type);

// Nothing when the path would be too long: a shortened one might be another port's baseline, or anybody's file.
std::optional<std::string> cfi_stats_get_reset_file_name(int instance, StatsType type);

// Nothing unless the bytes start with that signature and a whole record of its type. What follows is ignored.
std::optional<Counters> parseBaseline(std::string_view bytes, const StatsSignature& expected);

// The same for a file, which may be missing.
std::optional<Counters> cfi_stats_get_stats(const std::string& path, const StatsSignature& expected);

// A failure leaves the old baseline as it was.
Status cfi_stats_set_stats(const std::string& path, const StatsSignature& signature, const Counters& counters);
