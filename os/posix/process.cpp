#include "os/process.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace os {
namespace {

using Outcome = ProcessResult::Outcome;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() { reset(); }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return number_; }

    void reset()
    {
        if (number_ >= 0)
            close(number_);
        number_ = -1;
    }

private:
    int number_;
};

ProcessResult failure(Outcome outcome, int error)
{
    return {.outcome = outcome, .systemError = static_cast<std::uint32_t>(error)};
}

// Returns 0 or the error number.
int startProcess(Command command, int output, pid_t& child)
{
    std::vector<char*> words{command.program.data()};
    for (std::string& argument : command.arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (!command.workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, command.workingDirectory.c_str());
    const int error = posix_spawn(&child, command.program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Reads to the end even when the file takes no more, or the child would block on a full pipe.
void captureOutput(int pipe, int file)
{
    bool writable = ftruncate(file, 0) == 0;
    std::array<char, 1024> chunk{};
    ssize_t count = 0;
    while ((count = TEMP_FAILURE_RETRY(read(pipe, chunk.data(), chunk.size()))) > 0)
        writable = writable && write(file, chunk.data(), static_cast<std::size_t>(count)) == count;
}

// A death by signal is told as a shell would tell it.
std::uint32_t waitForExit(pid_t child)
{
    int state = 0;
    if (TEMP_FAILURE_RETRY(waitpid(child, &state, 0)) != child)
        return kUnknownExitCode;
    return static_cast<std::uint32_t>(WIFEXITED(state) ? WEXITSTATUS(state) : 128 + WTERMSIG(state));
}

} // namespace

ProcessResult runProcess(const Command& command, const std::string& outputPath)
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return failure(Outcome::NoPipe, errno);
    const Descriptor readEnd{ends[0]};
    Descriptor writeEnd{ends[1]};

    const Descriptor file{open(outputPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)};
    if (file.get() < 0)
        return failure(Outcome::NoOutputFile, errno);

    pid_t child = 0;
    if (const int error = startProcess(command, writeEnd.get(), child); error != 0)
        return failure(Outcome::NotStarted, error);

    writeEnd.reset();
    captureOutput(readEnd.get(), file.get());
    return {.exitCode = waitForExit(child)};
}

std::uint32_t processId()
{
    return static_cast<std::uint32_t>(getpid());
}

} // namespace os

namespace os {
namespace {

int unstoppableDepth = 0;
struct sigaction formerHangUp {};
struct sigaction formerBrokenPipe {};

} // namespace

void beginUnstoppable()
{
    if (unstoppableDepth++ != 0)
        return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGHUP, &ignore, &formerHangUp);
    sigaction(SIGPIPE, &ignore, &formerBrokenPipe);
}

void endUnstoppable()
{
    if (unstoppableDepth == 0 || --unstoppableDepth != 0)
        return;
    sigaction(SIGHUP, &formerHangUp, nullptr);
    // Output that was lost meanwhile stays lost: the run is not to die at its last line instead.
    if (std::ferror(stdout) == 0 && std::ferror(stderr) == 0)
        sigaction(SIGPIPE, &formerBrokenPipe, nullptr);
}

} // namespace os
