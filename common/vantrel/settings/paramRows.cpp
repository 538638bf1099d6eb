/*
 * Reads numbers out of text, loosely through leadingNumber and strictly through wholeNumber, and
 * lets within refuse what lies outside a range.
 */
#include "vantrel/settings/paramRows.h"

void traceHandler(std::string_view verb, std::string_view subject)
{
    trace("Entering: %s_%s\n", verb, subject);
}

std::optional<std::int32_t> leadingNumber(std::string_view text)
{
    std::string_view digits = cfgn_trim_left(text);
    if (digits.starts_with('-') || digits.starts_with('+'))
        digits.remove_prefix(1);
    // The sign is skipped just for this test. toNumber gets the whole text and still sees it: "-5"
    // gives -5, and "-x" gives nothing.
    return consistsOf(digits.substr(0, 1), kDigits) ? std::optional{toNumber(text)} : std::nullopt;
}

namespace {

// Both bounds belong to the range, and a missing number stays missing.
std::optional<std::int32_t> within(std::optional<std::int32_t> number, std::int32_t lowest, std::int32_t highest)
{
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

} // namespace

std::optional<std::int32_t> leadingNumberWithin(std::string_view text, std::int32_t lowest, std::int32_t highest)
{
    return within(leadingNumber(text), lowest, highest);
}

std::optional<std::int32_t> wholeNumber(std::string_view text)
{
    const std::string_view number = trim(text);
    std::string_view digits = number;
    if (digits.starts_with('-') || digits.starts_with('+'))
        digits.remove_prefix(1);
    // The test for empty refuses a lone sign, and a second sign fails as a non-digit: "+" and
    // "--5" both give nothing.
    return !digits.empty() && consistsOf(digits, kDigits) ? std::optional{toNumber(number)} : std::nullopt;
}

std::optional<std::int32_t> wholeNumberWithin(std::string_view text, std::int32_t lowest, std::int32_t highest)
{
    return within(wholeNumber(text), lowest, highest);
}
