// The input of a batch update: a discovery report into which the update manager has written its decisions.
// It is read line by line and by substrings, not as XML, so each element needs a line of its own.
#pragma once

#include "core/status.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view kReportType = "MORVEK_NIC";

// The K5K-compatible form knows no serial numbers, no activation and no port list.
enum class ReportForm { Normal, K5Compatible };

// One <device> of the input. The optional texts are the mandatory ones.
struct RztoolInputDevice {
    std::optional<std::string> device_id;
    std::optional<std::string> device_sn;
    std::optional<std::string> action;
    std::string activate_now;
    std::string activate_requires_reboot;
};

// Fills `devices` from the text of an input. Each missing tag is reported, also in the quiet mode, and the answer is
// then CLI_ERR_CLI_XML_TAG_MISSING_ERROR. An input without devices is valid.
Status rztool_read_update_input(std::string_view text, ReportForm form, std::vector<RztoolInputDevice>& devices);
