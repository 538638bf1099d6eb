#include "vantrel/flash/reportOutput.h"

#include "core/appTrace.h"

#include <algorithm>

namespace {

struct Entity {
    char character;
    std::string_view text;
};

constexpr Entity kEntities[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'"', "&quot;"}};

bool writeThrough(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

} // namespace

std::string escapeXml(std::string_view text)
{
    std::string escaped;
    for (const char character : text) {
        const auto entity = std::ranges::find(kEntities, character, &Entity::character);
        escaped += entity != std::end(kEntities) ? entity->text : std::string_view{&character, 1};
    }
    return escaped;
}

std::string unescapeXml(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const auto entity =
            std::ranges::find_if(kEntities, [&](const Entity& row) { return text.starts_with(row.text); });
        const bool found = entity != std::end(kEntities);
        plain += found ? entity->character : text.front();
        text.remove_prefix(found ? entity->text.size() : 1);
    }
    return plain;
}

bool ReportOutput::addFile(const std::string& path)
{
    // Held until it is closed, so that two processes writing one report leave one of theirs and not a mix.
    file_ = os::openHeld(path, [&path] { tellLongWait(path); });
    if (file_ && !os::emptyFile(file_.get()))
        file_.reset();
    return file_ != nullptr;
}

void ReportOutput::write(std::string_view text)
{
    for (std::FILE* stream : {toStandardOutput_ ? stdout : nullptr, toErrorStream_ ? stderr : nullptr, file_.get()})
        if (stream != nullptr && !writeThrough(stream, text))
            complete_ = false;
}

Status ReportOutput::finish()
{
    const bool closed = file_ == nullptr || std::fclose(file_.release()) == 0;
    return complete_ && closed ? CLI_ERR_NONE : CLI_ERR_CLI_INVFILE;
}
