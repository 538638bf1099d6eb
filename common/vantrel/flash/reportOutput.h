// Where the XML reports of the update tool modes go. They bypass the print function, which those modes keep quiet.
#pragma once

#include "core/format.h"
#include "core/status.h"
#include "os/files.h"

// The three characters that would end or break a value between double quotes, to their entities and back.
std::string escapeXml(std::string_view text);
std::string unescapeXml(std::string_view text);

// Any combination of the two standard streams and one file; at first none.
class ReportOutput {
public:
    void addStandardOutput() { toStandardOutput_ = true; }
    void addErrorStream() { toErrorStream_ = true; }

    // Creates or empties the file once no other process writes it as a report, and holds it until it is closed; false
    // when it does not open.
    bool addFile(const std::string& path);

    // Writes the text as it is and flushes it, so that a reader sees how far a long update has come.
    void write(std::string_view text);

    // One line of a document. Every text among the arguments is escaped.
    template <typename... Args>
    void line(FormatOf<sizeof...(Args)> format, const Args&... args)
    {
        write(formatText(format, escaped(args)...) + '\n');
    }

    // Closes the file. CLI_ERR_CLI_INVFILE unless everything has arrived everywhere.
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
    bool complete_ = true;
};
