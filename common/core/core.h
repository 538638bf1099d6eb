// Small routines that the whole program shares: digit tests, hexadecimal numbers, the pause and durations.
#pragma once

#include "core/status.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// CLI_ERR_CLI_INV unless the text is one or more decimal digits.
Status Core_CheckNumeric(std::string_view text);

// Waits for the Enter key, whatever the pause settings say.
void Core_Pause();

// "0x" and one to eight hexadecimal digits. A missing prefix is pointed out to the user.
std::optional<std::uint32_t> Core_ParseRestrictedHex(std::string_view text);

// Fails only for more than eight characters: one that is no hexadecimal digit counts as 0.
std::optional<std::uint32_t> Core_HexToUint(std::string_view text);

bool Core_IsHexString(std::string_view text);

std::size_t Core_CountChar(std::string_view text, char character);

// What follows the last "/" or "\". It points into `path`.
std::string_view Core_GetFileName(std::string_view path);

// Such as "1 day 2 hours 5 seconds"; empty below one minute.
std::string Core_SecondsToText(std::uint64_t seconds);
