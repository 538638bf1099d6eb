#include "os/posix/infText.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace os {
namespace {

struct InfLine {
    std::string key; // in lower case
    std::string firstField;
};

// By name in lower case. Sections of the same name are one.
using InfSections = std::map<std::string, std::vector<InfLine>>;

std::string lowerCase(std::string_view text)
{
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(), [](unsigned char character) { return std::tolower(character); });
    return lower;
}

std::string_view withoutBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// Up to the first `end` that stands outside quotes.
std::string_view upTo(char end, std::string_view text)
{
    bool quoted = false;
    const auto stop = std::ranges::find_if(text, [&](char character) {
        quoted = quoted != (character == '"');
        return !quoted && character == end;
    });
    return {text.begin(), stop};
}

// Without its comment, and joined with the lines that continue it.
std::string takeLine(std::string_view& text)
{
    std::string line;
    while (!text.empty()) {
        const std::string_view physical = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(physical.size() + 1, text.size()));
        line += withoutBlanks(upTo(';', physical));
        if (!line.ends_with('\\'))
            break;
        line.pop_back();
    }
    return line;
}

InfLine parseLine(std::string_view line)
{
    const std::string_view key = upTo('=', line);
    const bool hasKey = key.size() < line.size();
    std::string field{withoutBlanks(upTo(',', line.substr(hasKey ? key.size() + 1 : 0)))};
    std::erase(field, '"');
    return {.key = hasKey ? lowerCase(withoutBlanks(key)) : "", .firstField = field};
}

InfSections parseSections(std::string_view text)
{
    InfSections sections;
    std::vector<InfLine>* section = nullptr;
    while (!text.empty()) {
        const std::string line = takeLine(text);
        if (line.starts_with('['))
            section = &sections[lowerCase(upTo(']', std::string_view{line}.substr(1)))];
        else if (section != nullptr && !line.empty())
            section->push_back(parseLine(line));
    }
    return sections;
}

std::optional<std::string> valueOf(const InfSections& sections, const std::string& name, const std::string& key)
{
    const auto section = sections.find(name);
    if (section == sections.end())
        return std::nullopt;
    const auto line = std::ranges::find(section->second, key, &InfLine::key);
    return line != section->second.end() ? std::optional{line->firstField} : std::nullopt;
}

// A field of the form %name% stands for that entry of [Strings].
std::string resolved(const InfSections& sections, const std::string& field)
{
    if (field.size() < 2 || !field.starts_with('%') || !field.ends_with('%'))
        return field;
    return valueOf(sections, "strings", lowerCase(field.substr(1, field.size() - 2))).value_or(field);
}

} // namespace

std::optional<std::vector<std::string>> addedServicesInText(std::string_view text, std::string_view infClass)
{
    const InfSections sections = parseSections(text);
    if (!valueOf(sections, "version", "signature") ||
        lowerCase(valueOf(sections, "version", "class").value_or("")) != lowerCase(infClass))
        return std::nullopt;

    std::vector<std::string> services;
    for (const auto& [name, lines] : sections)
        for (auto line = std::ranges::find(lines, "addservice", &InfLine::key); line != lines.end(); ++line)
            services.push_back(resolved(sections, line->firstField));
    return services;
}

} // namespace os
