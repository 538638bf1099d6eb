/*
 * Turns values into the words that displays print and lines them up in one label column. The coded
 * values go through small local tables that textOfCode searches, each caller giving its own word
 * for a code its table lacks. Nothing here keeps state between calls, so the order of calls does
 * not matter.
 */
#include "vantrel/display/displayText.h"

#include "vantrel/support/words.h"

#include <algorithm>

void FieldPrinter::operator()(std::string_view label, std::string_view value) const
{
    printAt(level, "%-*s: %s\n", labelWidth, label, value);
}

std::string_view textOfCode(std::span<const CodeText> table, std::uint32_t code, std::string_view otherwise)
{
    // The first row with the code wins. The local tables below end with their functions, but the
    // view returned here stays valid because the texts are string literals.
    const auto row = std::ranges::find(table, code, &CodeText::code);
    return row != table.end() ? row->text : otherwise;
}

std::string dsp_value_or_None(std::string_view text)
{
    return std::string{nutils_is_blank_string(text) ? "None" : text};
}

std::string_view dsp_bool_true_false(bool value)
{
    return value ? "true" : "false";
}

std::string_view dsp_link_status_text(std::uint32_t linkStatus)
{
    constexpr CodeText kStates[] = {{CNA_LINK_UP, "Up"}, {CNA_LINK_DOWN, "Down"}};
    return textOfCode(kStates, linkStatus, "Unknown");
}

std::string_view dsp_link_duplex_settings(std::uint32_t duplex)
{
    constexpr CodeText kSettings[] = {{CNA_DUPLEX_HALF, "Half Duplex"}, {CNA_DUPLEX_FULL, "Full Duplex"}};
    return textOfCode(kSettings, duplex, "Unknown (Link down)");
}

std::string_view dsp_link_connection_type(std::uint8_t connector)
{
    constexpr CodeText kConnectors[] = {
        {CNA_CONNECTOR_TWISTED_PAIR, "Twisted pair copper"},
        {CNA_CONNECTOR_AUI, "Attachment Unit Interface"},
        {CNA_CONNECTOR_MII, "Media independent interface"},
        {CNA_CONNECTOR_FIBER, "Fiber"},
        {CNA_CONNECTOR_BNC, "BNC"},
        {CNA_CONNECTOR_DIRECT_ATTACH, "Direct attached copper"},
        {CNA_CONNECTOR_NONE, "No connector"},
        {CNA_CONNECTOR_UNKNOWN, "Unknown"},
    };
    return textOfCode(kConnectors, connector, "NA");
}

std::string_view dsp_vt_nac_mode_text(std::uint32_t mode)
{
    constexpr CodeText kModes[] = {{1, "MAC based"}, {2, "Auto"}};
    return textOfCode(kModes, mode, "Unknown");
}

std::string dsp_format_chip_name(std::string_view model)
{
    constexpr std::size_t kMaxLength = 35;
    if (model.find("KQD") != std::string_view::npos)
        return cutText(model, kMaxLength);
    // The last cut comes after the prefix, so the result keeps to 35 characters: a model of 35
    // without outer blanks grows to 38 and loses its last three.
    return cutText(formatText("KQD%s", trim(model.substr(0, kMaxLength))), kMaxLength);
}
