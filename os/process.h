// Child processes. No shell and no search path is involved, so an argument is only ever an argument.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace os {

struct Command {
    std::string program; // full path
    std::vector<std::string> arguments;
    std::string workingDirectory; // empty: that of this process
};

constexpr std::uint32_t kUnknownExitCode = 0xFFFFFFFF;

struct ProcessResult {
    enum class Outcome { Ran, NoPipe, NoOutputFile, NotStarted };

    Outcome outcome = Outcome::Ran;
    std::uint32_t systemError = 0; // why it did not run
    std::uint32_t exitCode = 0;    // when it ran
};

// Runs the program to its end, without a window, standard input or an error stream. Its standard output replaces the
// contents of the output file. A program whose output cannot be kept is not started, and one that does not start
// leaves the file's contents as they were.
ProcessResult runProcess(const Command& command, const std::string& outputPath);

// The command as one line, quoted so that a Windows program splits it into the same words again.
std::string commandLine(const Command& command);

std::uint32_t processId();

// Begins and ends a stretch that must run to its end once begun: meanwhile neither a closed output stream nor a closed
// terminal, console or session stops this process, and what cannot be written is dropped, also after the stretch once
// a write has failed. Stretches may nest.
void beginUnstoppable();
void endUnstoppable();

} // namespace os
