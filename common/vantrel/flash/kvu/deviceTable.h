// The KVU device table, "kvutool.cfg": the cards that an update package is meant for, each with its version.
//
//     <vendor> <subsystem vendor> <device> <subsystem device> = <version>   # ids in hexadecimal
#pragma once

#include "netpmxapi/adapters.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct XmltoolPciEntry {
    std::uint16_t VendorID = 0;
    std::uint16_t SubVendorID = 0;
    std::uint16_t DeviceID = 0;
    std::uint16_t SubDeviceID = 0;
    std::string version;
};

using DeviceTable = std::vector<XmltoolPciEntry>;

// Malformed lines, and those beyond the 250th entry, are passed over.
DeviceTable xmltool_parse_config_text(std::string_view text);

// Empty when the file is missing or refused; `tellTrouble` says why it was refused.
DeviceTable xmltool_read_config_file(const std::string& path, bool tellTrouble);

void xmltool_trace_config(const DeviceTable& table);

// Whether an entry has the card's ids and, where one is given, that version.
bool xmltool_flash_requires_update(const DeviceTable& table, const AdapterProperties& card,
                                   std::optional<std::string_view> version);
