#include "os/process.h"

#include "os/windows/handle.h"

#include <array>
#include <atomic>

namespace os {
namespace {

using Outcome = ProcessResult::Outcome;

ProcessResult failure(Outcome outcome)
{
    return {.outcome = outcome, .systemError = GetLastError()};
}

// Fully shared, because the tool may write to the same log or remove it.
Handle openOutputFile(const std::string& path)
{
    return ownHandle(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Reads to the end even when the file takes no more, or the child would block on a full pipe.
void captureOutput(HANDLE pipe, HANDLE file)
{
    SetEndOfFile(file);
    std::array<char, 1024> chunk{};
    DWORD count = 0;
    DWORD written = 0;
    while (ReadFile(pipe, chunk.data(), chunk.size(), &count, nullptr) != FALSE)
        WriteFile(file, chunk.data(), count, &written, nullptr);
}

std::uint32_t waitForExit(HANDLE process)
{
    DWORD code = 0;
    if (WaitForSingleObject(process, INFINITE) != WAIT_OBJECT_0 || GetExitCodeProcess(process, &code) == FALSE)
        return kUnknownExitCode;
    return code;
}

} // namespace

ProcessResult runProcess(const Command& command, const std::string& outputPath)
{
    HANDLE ends[2]{};
    if (CreatePipe(&ends[0], &ends[1], nullptr, 0) == FALSE)
        return failure(Outcome::NoPipe);
    const Handle readEnd{ends[0]};
    Handle writeEnd{ends[1]};
    if (SetHandleInformation(writeEnd.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) == FALSE)
        return failure(Outcome::NoPipe);

    const Handle file = openOutputFile(outputPath);
    if (!file)
        return failure(Outcome::NoOutputFile);

    std::string line = commandLine(command);
    const char* folder = command.workingDirectory.empty() ? nullptr : command.workingDirectory.c_str();
    STARTUPINFOA startup{.cb = sizeof(STARTUPINFOA), .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = writeEnd.get()};
    PROCESS_INFORMATION child{};
    if (CreateProcessA(command.program.c_str(), line.data(), nullptr, nullptr, TRUE,
                       CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS, nullptr, folder, &startup, &child) == FALSE)
        return failure(Outcome::NotStarted);
    const Handle process{child.hProcess};
    const Handle thread{child.hThread};

    writeEnd.reset();
    captureOutput(readEnd.get(), file.get());
    return {.exitCode = waitForExit(process.get())};
}

std::uint32_t processId()
{
    return GetCurrentProcessId();
}

} // namespace os

namespace os {
namespace {

std::atomic<int> unstoppableDepth{0};

// Windows ends the process once the handler returns, or a few seconds after a close or logoff event at the latest,
// so the handler holds on for as long as the stretch runs.
BOOL WINAPI holdOn(DWORD event)
{
    if (unstoppableDepth.load() == 0 || event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return FALSE;
    while (unstoppableDepth.load() != 0)
        Sleep(100);
    return FALSE;
}

} // namespace

void beginUnstoppable()
{
    if (unstoppableDepth++ == 0)
        SetConsoleCtrlHandler(holdOn, TRUE);
}

void endUnstoppable()
{
    if (unstoppableDepth.load() != 0 && --unstoppableDepth == 0)
        SetConsoleCtrlHandler(holdOn, FALSE);
}

} // namespace os
