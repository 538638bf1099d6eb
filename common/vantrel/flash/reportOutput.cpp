#include "vantrel/flash/reportOutput.h"

#include "os/process.h"

#include <algorithm>
#include <optional>

namespace {

struct Entity {
    char character;
    std::string_view text;
};

constexpr Entity kEntities[] = {{'&', "&amp;"}, {'<', "&lt;"},   {'>', "&gt;"},  {'"', "&quot;"},
                                {'\t', "&#9;"}, {'\n', "&#10;"}, {'\r', "&#13;"}};

// Two hyphens in a row would end a comment.
constexpr Entity kSecondHyphen{'-', "&#45;"};

constexpr char kReplacement = '?';

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes of the character that this byte starts; 0 when it starts none.
std::size_t sequenceLength(char byte)
{
    const auto lead = static_cast<unsigned char>(byte);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    return lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

// The character at the start of the text and its length in bytes; none, with a length of 1, where the bytes are not
// UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> decode(std::string_view text, std::size_t& length)
{
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    length = 1;
    const std::size_t expected = sequenceLength(text.front());
    if (expected == 0 || text.size() < expected)
        return std::nullopt;
    char32_t character = static_cast<unsigned char>(text.front()) & (0xFFu >> (expected == 1 ? 1 : expected + 1));
    for (std::size_t index = 1; index < expected; ++index) {
        if (!isContinuation(text[index]))
            return std::nullopt;
        character = (character << 6) | (static_cast<unsigned char>(text[index]) & 0x3Fu);
    }
    if (character < kSmallest[expected] || (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
        return std::nullopt;
    length = expected;
    return character;
}

bool isXmlCharacter(char32_t character)
{
    return character == '\t' || character == '\n' || character == '\r' || (character >= 0x20 && character <= 0xD7FF) ||
           (character >= 0xE000 && character <= 0xFFFD) || character >= 0x10000;
}

bool writeThrough(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

} // namespace

std::string_view cutXmlText(std::string_view text, std::size_t longest)
{
    text = text.substr(0, longest);
    // The last byte that is not a continuation, within the longest character.
    std::size_t lead = text.size();
    for (std::size_t back = 0; lead > 0 && back < 4; ++back)
        if (!isContinuation(text[--lead]))
            break;
    return lead < text.size() && sequenceLength(text[lead]) > text.size() - lead ? text.substr(0, lead) : text;
}

std::string xmlCharacters(std::string_view text)
{
    text = cutXmlText(text);
    std::string kept;
    while (!text.empty()) {
        std::size_t length = 1;
        const std::optional<char32_t> character = decode(text, length);
        if (character && isXmlCharacter(*character))
            kept += text.substr(0, length);
        else
            kept += kReplacement;
        text.remove_prefix(length);
    }
    return kept;
}

std::string escapeXml(std::string_view text)
{
    std::string escaped;
    char previous = '\0';
    for (const char character : xmlCharacters(text)) {
        const auto entity = std::ranges::find(kEntities, character, &Entity::character);
        if (entity != std::end(kEntities))
            escaped += entity->text;
        else if (character == kSecondHyphen.character && previous == kSecondHyphen.character)
            escaped += kSecondHyphen.text;
        else
            escaped += character;
        previous = character;
    }
    return escaped;
}

std::string unescapeXml(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const auto named =
            std::ranges::find_if(kEntities, [&](const Entity& row) { return text.starts_with(row.text); });
        const Entity* const entity = named != std::end(kEntities)           ? named
                                     : text.starts_with(kSecondHyphen.text) ? &kSecondHyphen
                                                                            : nullptr;
        plain += entity != nullptr ? entity->character : text.front();
        text.remove_prefix(entity != nullptr ? entity->text.size() : 1);
    }
    return plain;
}

ReportOutput::~ReportOutput()
{
    // Unfinished, as when the run ended in an exception: the file stays as it was.
    if (file_ && !target_.empty()) {
        file_.reset();
        os::removeFile(draft_);
    }
}

bool ReportOutput::addFile(const std::string& path)
{
    if (os::isSpecialFile(path)) {
        file_ = os::openFile(path, "w");
        return file_ != nullptr;
    }
    // A folder, or a file that this process may not write, is refused now rather than after the run.
    target_ = os::linkTarget(path);
    if (os::pathExists(target_) && !os::openFile(target_, "a")) {
        target_.clear();
        return false;
    }
    // Each process has a draft of its own, so that two writing one report leave one of theirs and not a mix.
    draft_ = target_ + '.' + std::to_string(os::processId()) + ".tmp";
    file_ = os::openFile(draft_, "w");
    return file_ != nullptr;
}

void ReportOutput::write(std::string_view text)
{
    written_ = written_ || !text.empty();
    for (std::FILE* stream : {toStandardOutput_ ? stdout : nullptr, toErrorStream_ ? stderr : nullptr, file_.get()})
        if (stream != nullptr && !writeThrough(stream, text))
            complete_ = false;
}

Status ReportOutput::finish()
{
    const bool closed = file_ == nullptr || std::fclose(file_.release()) == 0;
    complete_ = complete_ && closed;
    if (!target_.empty() && !(complete_ && written_ && os::renameFile(draft_, target_))) {
        os::removeFile(draft_);
        complete_ = complete_ && !written_;
    }
    target_.clear();
    return complete_ ? CLI_ERR_NONE : CLI_ERR_CLI_INVFILE;
}
