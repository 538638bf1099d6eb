// MAC and IP addresses to text and back, and PCI locations to text.
#pragma once

#include "core/status.h"
#include "netpmxapi/base.h"
#include "netpmxapi/interfaces.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Only the six address bytes count.
bool isZeroMac(const CNA_MACADDR& address);
bool sameMac(const CNA_MACADDR& left, const CNA_MACADDR& right);

// Lower-case pairs between colons; "None" for the zero address.
std::string nicadapter_MACADDRToStr(const CNA_MACADDR& address);

// CLI_ERR_CLI_INV unless the text is 2 to 12 hexadecimal digits, or six pairs with a blank, ":" or "-" between them.
Status nicadapter_checkMACStr(std::string_view text);

// Trims the text, and wants the same separator throughout. A short run of digits is read in pairs from the right,
// and an odd one left over is dropped.
std::optional<CNA_MACADDR> nicadapter_StrToMACADDR(std::string_view text);

// The dotted text of the first four bytes.
std::string cfi_IPv4addToStr(std::span<const std::uint8_t> bytes);

// "Not Available" for a record that holds no address.
std::string nicadapter_IPaddToStr(const IpAddress& address);

// Four or sixteen dotted values into as many bytes. A failure leaves the bytes as they were.
Status cfi_IPv4addStrToUint(std::string_view text, std::span<std::uint8_t, 16> bytes);

enum class IpProtocol { Any, V4, V6 };

// Both clear the address bytes first and leave the record's kind to the caller. What is wrong with an IPv6 text is
// reported. `found` is the protocol that the text was read as, and Any after a failure.
Status cfi_IPaddStrToUintWithProtType(std::string_view text, IpAddress& address, IpProtocol wanted, IpProtocol& found);
Status cfi_IPaddStrToUint(std::string_view text, IpAddress& address, IpProtocol wanted);

// How the reports and displays write a value that the adapter library could not give.
constexpr std::string_view kUnknownValue = "unknown";

// One number of the location in hexadecimal, or "unknown" without a location.
std::string pciNumberText(const std::optional<IfResources>& location, std::uint32_t IfResources::*field,
                          bool twoDigits = false);
