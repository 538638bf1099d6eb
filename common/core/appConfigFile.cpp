// The file format: one "name = value" a line, and "#" starts a comment.
#include "core/appConfig.h"

#include "core/outsideFile.h"

namespace {

constexpr std::size_t kMaxLineLength = 255;

} // namespace

std::string_view cfgn_get_name_from_line(std::string_view line)
{
    return trim(line.substr(0, line.find('=')));
}

std::string_view cfgn_get_value_from_line(std::string_view line)
{
    const std::size_t sign = line.rfind('=');
    return sign == std::string_view::npos ? "" : trim(line.substr(sign + 1));
}

std::vector<cfgn_name_value> cfgn_parse_config_text(std::string_view text)
{
    std::vector<cfgn_name_value> pairs;
    for (std::string_view line : splitLines(text, kMaxLineLength)) {
        line = line.substr(0, line.find('#'));
        const std::string_view name = cfgn_get_name_from_line(line);
        if (line.find('=') != std::string_view::npos && !name.empty())
            pairs.push_back({std::string{name}, std::string{cfgn_get_value_from_line(line)}});
    }
    return pairs;
}

std::optional<std::vector<cfgn_name_value>> cfgn_read_config_file(const std::string& path, bool tellTrouble)
{
    os::FileBytes read = os::readRegularFile(path, kMostSettingsFileBytes);
    if (tellTrouble)
        tellFileTrouble(path, read.trouble, kMostSettingsFileBytes);
    const std::optional<std::string>& text = read.bytes;
    if (!text) {
        printAt(TraceLevel::Dump, "Unable to open %s\n", path);
        return std::nullopt;
    }
    return cfgn_parse_config_text(*text);
}
