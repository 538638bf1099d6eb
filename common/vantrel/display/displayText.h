// What all displays share: the labelled line and the words for absent or coded values.
#pragma once

#include "core/appTrace.h"
#include "netpmxapi/netpmxapi.h"

constexpr std::string_view kNotAvailable = "Not Available";
constexpr int kMbitPerGbit = 1000;

// Prints "<label>: <value>" lines with the colons aligned.
struct FieldPrinter {
    int labelWidth = 28;
    TraceLevel level = TraceLevel::User;

    void operator()(std::string_view label, std::string_view value) const;

    template <typename First, typename... Rest>
    void operator()(std::string_view label, FormatOf<1 + sizeof...(Rest)> format, const First& first,
                    const Rest&... rest) const
    {
        (*this)(label, formatText(format, first, rest...));
    }

    // A fixed array need not be terminated.
    template <std::size_t Size>
    void operator()(std::string_view label, const char (&value)[Size]) const
    {
        (*this)(label, textOf(value));
    }
};

constexpr FieldPrinter printField;
constexpr FieldPrinter traceField{.level = TraceLevel::Debug};

// One value of a code and its text.
struct CodeText {
    std::uint32_t code;
    std::string_view text;
};

std::string_view textOfCode(std::span<const CodeText> table, std::uint32_t code, std::string_view otherwise);

// "None" in place of a blank text.
std::string dsp_value_or_None(std::string_view text);

std::string_view dsp_bool_true_false(bool value);

// "Up", "Down" or "Unknown" for a CNA_LINK_* value.
std::string_view dsp_link_status_text(std::uint32_t linkStatus);

std::string_view dsp_link_duplex_settings(std::uint32_t duplex);
std::string_view dsp_link_connection_type(std::uint8_t connector);
std::string_view dsp_vt_nac_mode_text(std::uint32_t mode);

// The chip model with the maker's prefix.
std::string dsp_format_chip_name(std::string_view model);
