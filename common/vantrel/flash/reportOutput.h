// Where the XML reports of the update tool modes go. They bypass the print function, which those modes keep quiet.
#pragma once

#include "core/format.h"
#include "core/status.h"
#include "os/files.h"

// Texts are taken as UTF-8.

// At most `longest` bytes of the text, never ending inside a character. Without a length it only drops a last character
// that is not whole, as a fixed field of the adapter library leaves one that it cut.
std::string_view cutXmlText(std::string_view text, std::size_t longest = std::string_view::npos);

// The text as a report holds it, cut as above, and with a "?" for each character that XML 1.0 cannot hold (a control
// character other than tab, line feed and carriage return, U+FFFE and U+FFFF) and for each byte that is not part of a
// UTF-8 character.
std::string xmlCharacters(std::string_view text);

// Those characters, fit for a value between double quotes, for element content and for a comment alike: the markup
// characters, tab, line feed and carriage return, and a hyphen after a hyphen become references, so that an element
// keeps to its line. unescapeXml reads back what escapeXml wrote.
std::string escapeXml(std::string_view text);
std::string unescapeXml(std::string_view text);

// Any combination of the two standard streams and one file; at first none.
class ReportOutput {
public:
    ReportOutput() = default;
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;
    ~ReportOutput();

    void addStandardOutput() { toStandardOutput_ = true; }
    void addErrorStream() { toErrorStream_ = true; }

    // The report goes into a draft beside the file, which takes the file's place once the report is whole, so that the
    // file is left as it was by a run that writes none or fails to write it; a device or a pipe is written in place.
    // False for a folder, and for a file or a draft that cannot be written.
    bool addFile(const std::string& path);

    // Writes the text as it is and flushes it, so that a reader sees how far a long update has come.
    void write(std::string_view text);

    // One line of a document. Every text among the arguments is escaped.
    template <typename... Args>
    void line(FormatOf<sizeof...(Args)> format, const Args&... args)
    {
        write(formatText(format, escaped(args)...) + '\n');
    }

    // Closes the file, and puts the draft in its place when anything was written. CLI_ERR_CLI_INVFILE unless everything
    // has arrived everywhere.
    Status finish();

private:
    template <typename T>
    static auto escaped(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            return value;
        else
            return escapeXml(std::get<std::string_view>(toFormatArgument(value)));
    }

    bool toStandardOutput_ = false;
    bool toErrorStream_ = false;
    os::File file_;
    std::string target_; // of the draft; empty while the file is written in place
    std::string draft_;
    bool written_ = false;
    bool complete_ = true;
};
