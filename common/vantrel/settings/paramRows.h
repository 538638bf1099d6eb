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

// As toNumber, but nothing when no digit leads, so that a word is never taken for 0.
std::optional<std::int32_t> leadingNumber(std::string_view text);
std::optional<std::int32_t> leadingNumberWithin(std::string_view text, std::int32_t lowest, std::int32_t highest);

constexpr Status validIf(bool valid)
{
    return valid ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}
