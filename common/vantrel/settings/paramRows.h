// What the port parameter table is put together from, and what the handlers of its rows share.
#pragma once

#include "vantrel/settings/portParams.h"

// Each subject's rows, in any order.
std::vector<ParamRow> aliasParamRows();
std::vector<ParamRow> settingParamRows();
std::vector<ParamRow> diagnosticParamRows();
std::vector<ParamRow> interfaceParamRows();

// "Entering: <verb>_<subject>", for a handler that serves a family of rows.
void traceHandler(std::string_view verb, std::string_view subject);

// As toNumber, but nothing when no digit leads, so that a word is never taken for 0. A list such as "10,20" reads as
// its first number.
std::optional<std::int32_t> leadingNumber(std::string_view text);
std::optional<std::int32_t> leadingNumberWithin(std::string_view text, std::int32_t lowest, std::int32_t highest);

// The number that the text is, blanks around it aside: nothing for a word, or for a number with anything after it,
// which the user may have meant otherwise ("9000x").
std::optional<std::int32_t> wholeNumber(std::string_view text);
std::optional<std::int32_t> wholeNumberWithin(std::string_view text, std::int32_t lowest, std::int32_t highest);

constexpr Status validIf(bool valid)
{
    return valid ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}
