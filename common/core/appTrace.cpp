#include "core/appTrace.h"

#include "core/appConfig.h"
#include "core/core.h"
#include "core/modes.h"
#include "core/traceFile.h"
#include "os/files.h"
#include "os/time.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

constexpr const ConfigRecord& cfg = cfgn_trace_struct;

struct Line {
    int sourceLine;
    const char* sourceFile;
    TraceLevel level;
    bool raw;
    std::string message;

    bool showsSource() const { return !raw && cfg.van_trel_trace_output_src_line_and_file.value; }
};

// Set when a write of standard output failed for another reason than a closed pipe.
bool outputLost = false;

void noteStandardOutputFailure()
{
    if (errno != EPIPE)
        outputLost = true;
}

// The part of the host's buffer that is still free, its last byte included. Empty while none is attached.
std::span<char> bufferRoom;

// The last byte is never written, so a host that zeroes its buffer always finds a terminated text.
void apptrace_buffer_append(std::string_view text)
{
    const std::size_t stored = text.copy(bufferRoom.data(), bufferRoom.size() - 1);
    bufferRoom = bufferRoom.subspan(stored);
    if (bufferRoom.size() > 1)
        bufferRoom.front() = '\0';
}

const char* apptrace_level_prefix(TraceLevel level)
{
    switch (level) {
    case TraceLevel::User:
        return "Info:";
    case TraceLevel::Error:
        return "Error:";
    case TraceLevel::Warning:
        return "Warning:";
    case TraceLevel::Debug200:
    case TraceLevel::Debug300:
    case TraceLevel::Debug:
    case TraceLevel::Debug500:
    case TraceLevel::Debug600:
    case TraceLevel::Dump:
    case TraceLevel::Detail:
    case TraceLevel::Debug1000:
        return "Debug:";
    case TraceLevel::DetailedDebug:
        return "Debug+:";
    default:
        return "Unknown:";
    }
}

bool isForTheUser(TraceLevel level)
{
    return level == TraceLevel::User || level == TraceLevel::Error || level == TraceLevel::Warning;
}

TraceLevel effectiveLevel(TraceLevel level)
{
    if (level == TraceLevel::Report)
        return TraceLevel::Error;
    if (apptrace_state.force_trace && level == TraceLevel::User)
        return TraceLevel::Debug;
    if (!isQuietToolMode())
        return level;
    return isForTheUser(level) ? TraceLevel::Debug : level;
}

bool passesThreshold(TraceLevel level)
{
    const auto threshold = static_cast<TraceLevel>(cfg.van_trel_trace_level.value);
    if (cfg.van_trel_trace_output_setlevelonly.value)
        return level == TraceLevel::User || level == threshold;
    return level <= threshold;
}

// What a user must hear of even when the console is muted, as a command line's quiet load is.
bool overridesMute(TraceLevel level)
{
    return !interactive_mode && (level == TraceLevel::Error || level == TraceLevel::Warning);
}

bool apptrace_to_console(TraceLevel level)
{
    if (apptrace_muted && !overridesMute(level))
        return false;
    if (cfg.menu_item && cfg.van_trel_menu_output_console.value)
        return true;
    return cfg.van_trel_result_output_console.value && (cfg.van_trel_trace_output_console.value || isForTheUser(level));
}

std::string compose(const Line& line, bool withPrefix, Format sourceSuffix)
{
    std::string text = withPrefix ? formatText("%s %s", apptrace_level_prefix(line.level), line.message) : line.message;
    if (line.showsSource())
        text += formatText(sourceSuffix, line.sourceLine, Core_GetFileName(line.sourceFile));
    return text;
}

constexpr Format kSourceSuffix = " (%ld %s)\n";

void writeToConsole(const Line& line)
{
    const bool withPrefix = !line.raw && line.level != TraceLevel::User;
    if (!bufferRoom.empty()) {
        apptrace_buffer_append(compose(line, withPrefix, "(%lld %s)\n"));
        return;
    }

    // In the quiet tool modes standard output belongs to the XML report; whatever the configuration lets through of the
    // trace goes beside it.
    const bool buffered = cfg.van_trel_trace_output_buffered.value;
    const bool traced = isQuietToolMode() && line.level != TraceLevel::User;
    const bool toErrorStream = (line.level == TraceLevel::Error && !buffered) || traced || apptrace_muted;
    std::FILE* const stream = toErrorStream ? stderr : stdout;
    const std::string text = compose(line, withPrefix, kSourceSuffix);
    errno = 0;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), stream) == text.size() && (buffered || std::fflush(stream) == 0);
    if (!written && stream == stdout)
        noteStandardOutputFailure();
}

void writeToFile(const Line& line)
{
    const bool withDate = !line.raw && cfg.van_trel_trace_output_file_datetimeprefix.value;
    apptrace_write_file((withDate ? os::localTimeText("%m/%d/%Y-%H:%M:%S> ") : "") +
                        compose(line, !line.raw, kSourceSuffix));
}

void write(Line line, const char* format, FormatArguments arguments)
{
    line.level = effectiveLevel(line.level);
    if (apptrace_state.silent || !passesThreshold(line.level))
        return;
    const bool toConsole = apptrace_to_console(line.level);
    const bool toFile = cfg.van_trel_trace_output_file.value && apptrace_file_is_open();
    if (!toConsole && !toFile)
        return;

    line.message = formatArguments(format, arguments);
    if (line.showsSource() && line.message.ends_with('\n'))
        line.message.pop_back();
    if (toConsole)
        writeToConsole(line);
    if (toFile)
        writeToFile(line);
}

} // namespace

void apptrace_print(int line, const char* file, TraceLevel level, const char* format, FormatArguments arguments)
{
    write({.sourceLine = line, .sourceFile = file, .level = level, .raw = false}, format, arguments);
}

void apptrace_print_error_always(int line, const char* file, const char* format, FormatArguments arguments)
{
    if (!isQuietToolMode()) {
        apptrace_print(line, file, TraceLevel::Error, format, arguments);
        return;
    }
    apptrace_print(line, file, TraceLevel::Debug, format, arguments);
    const std::string text = "Error: " + formatArguments(format, arguments);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

bool apptrace_standard_output_lost()
{
    errno = 0;
    if (std::fflush(stdout) != 0)
        noteStandardOutputFailure();
    // Writers of their own, such as the XML reports, leave only the stream's error behind.
    if (std::ferror(stdout) != 0 && !os::isPipe(stdout))
        outputLost = true;
    std::clearerr(stdout);
    return std::exchange(outputLost, false);
}

void apptrace_print_raw(int line, const char* file, TraceLevel level, const char* format, FormatArguments arguments)
{
    write({.sourceLine = line, .sourceFile = file, .level = level, .raw = true}, format, arguments);
}

void apptrace_set_output_buffer(std::span<char> buffer)
{
    bufferRoom = buffer;
}

Status apptrace_reset()
{
    apptrace_reset_file();
    apptrace_state = {};
    bufferRoom = {};
    if (!cfg.van_trel_trace_output_file.value)
        return CLI_ERR_NONE;
    return apptrace_open_file(cfg.van_trel_trace_output_file_filename.value);
}

void traceEntry(Caller caller)
{
    trace(Format{"Entering: %s\n", caller.line, caller.file}, caller.name);
}

void traceExit(Caller caller)
{
    trace(Format{"  Exiting: %s\n", caller.line, caller.file}, caller.name);
}

void tellLongWait(const std::string& path)
{
    std::fprintf(stderr, "Waiting for another process to release %s\n", path.c_str());
    std::fflush(stderr);
}
