// The one way out for every message, prompt and trace line: to the console, the host's buffer and the trace file.
#pragma once

#include "core/format.h"
#include "core/status.h"

#include <string>

enum class TraceLevel : std::int32_t {
    User = 0,
    Report = 2, // an error that the quiet tool modes let through, such as why they write no report
    Error = 50,
    Warning = 100,
    Debug200 = 200,
    Debug300 = 300,
    Debug = 400,
    Debug500 = 500,
    Debug600 = 600,
    Dump = 700,
    Detail = 900,
    Debug1000 = 1000,
    DetailedDebug = 1001,
};

// What callers may switch; the trace file and the host's buffer are the module's own.
struct TraceState {
    bool force_trace = false; // user output becomes trace
    bool silent = false;      // nothing is written at all
};

inline TraceState apptrace_state;

// Quiets the console, but lasts through a reset, and so through a load of the adapter library. The trace file still
// gets every line; on the command line, warnings and errors still reach the error stream.
inline bool apptrace_muted = false;

void apptrace_print(int line, const char* file, TraceLevel level, const char* format, FormatArguments arguments);

// An error on the error stream that the quiet tool modes let through too, beside their report.
void apptrace_print_error_always(int line, const char* file, const char* format, FormatArguments arguments);

// Flushes standard output, and tells whether any of it was lost since the last call. A closed pipe does not count:
// where it does not end the process, its reader has gone on purpose.
bool apptrace_standard_output_lost();

// Without prefix, date or source position.
void apptrace_print_raw(int line, const char* file, TraceLevel level, const char* format, FormatArguments arguments);

// Sends console text into the host's buffer from now on; an empty span detaches it.
void apptrace_set_output_buffer(std::span<char> buffer);

// Forgets the routing and both switches, and reopens the trace file when one is configured. Fails when it does not
// open.
Status apptrace_reset();

void apptrace_close_file();

template <typename... Args>
void printAt(TraceLevel level, FormatOf<sizeof...(Args)> format, const Args&... args)
{
    apptrace_print(format.line, format.file, level, format.text, {toFormatArgument(args)...});
}

template <typename... Args>
void printRawAt(TraceLevel level, FormatOf<sizeof...(Args)> format, const Args&... args)
{
    apptrace_print_raw(format.line, format.file, level, format.text, {toFormatArgument(args)...});
}

template <typename... Args>
void print(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    printAt(TraceLevel::User, format, args...);
}

template <typename... Args>
void printError(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    printAt(TraceLevel::Error, format, args...);
}

template <typename... Args>
void printErrorAlways(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    apptrace_print_error_always(format.line, format.file, format.text, {toFormatArgument(args)...});
}

template <typename... Args>
void printWarning(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    printAt(TraceLevel::Warning, format, args...);
}

template <typename... Args>
void trace(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    printAt(TraceLevel::Debug, format, args...);
}

// A function as the trace names it: the caller, unless a table row supplies the name.
struct Caller {
    constexpr Caller(const char* function = __builtin_FUNCTION(), int sourceLine = __builtin_LINE(),
                     const char* sourceFile = __builtin_FILE())
        : name(function), line(sourceLine), file(sourceFile)
    {
    }

    const char* name;
    int line;
    const char* file;
};

// Says straight on the error stream that this process waits for another to release the file. What waits may be the
// trace itself, and at start-up the configuration may not let anything else through yet.
void tellLongWait(const std::string& path);

// "Entering: <name>" and "  Exiting: <name>".
void traceEntry(Caller caller = {});
void traceExit(Caller caller = {});

// Traces the entry now and the exit at the end of the scope.
class TracedCall {
public:
    explicit TracedCall(Caller caller = {}) : caller_(caller) { traceEntry(caller_); }
    ~TracedCall() { traceExit(caller_); }

    TracedCall(const TracedCall&) = delete;
    TracedCall& operator=(const TracedCall&) = delete;

private:
    Caller caller_;
};
