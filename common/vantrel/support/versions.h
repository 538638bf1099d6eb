// Dotted version numbers of drivers and firmware.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The parts from the left; those that the text lacks are 0.
struct DriverVersion {
    std::uint32_t f1 = 0;
    std::uint32_t f2 = 0;
    std::uint32_t f3 = 0;
    std::uint32_t f4 = 0;
    std::uint32_t num_parts = 0;
};

// Fails for an empty text, a negative part and more than four parts. A part that is no number counts as 0.
std::optional<DriverVersion> nutils_parse_dotted_version(std::string_view text);

// "4.8.14.0" becomes "4.08.14"; a text that is no version stays as it is.
std::string nutils_format_str_x_yy_xxx(std::string_view text);

// The same, traced.
std::string nutils_get_trimmed_fw_version(std::string_view text);
