// vantrel: runs one command line through the library, or its menus when there is none. The status is the exit code.
#include <vrel/vrel.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

namespace {

bool contains(std::span<char*> words, std::string_view word)
{
    return std::ranges::find(words, word) != words.end();
}

// A load that left a card unread is no reason to stop: each command tells of what it needs and could not be read, and
// answers for it. Only a failure of the load itself ends the run.
VrelStatus loadAdapters(const InitRecord& init)
{
    const VrelStatus status = vrel_ReLoadAdapters(&init);
    uint32_t count = 0;
    return status != CLI_ERR_NONE && vrel_GetDiscoveredAdaptersCount(&count) == status ? CLI_ERR_NONE : status;
}

VrelStatus run(std::span<char*> words)
{
    const bool menus = words.size() <= 1;

    InitRecord init{};
    init.commandLineMode = !menus;
    init.verbose = menus;
    init.argv = words.data();
    init.argc = static_cast<uint32_t>(words.size());

    // Known before start-up, so that a tool mode's XML report is all that reaches standard output.
    init.kvuToolMode = contains(words, "-kvutool");
    vrel_rztool_SetSilent(contains(words, "-updtdiscover") || contains(words, "-flashsupport") ||
                          contains(words, "-d"));

    OutputRecord console{};
    console.mode = VREL_OUTPUT_CONSOLE;
    console.pause = menus;

    VrelStatus status = vrel_Initialize(&init);
    if (status == CLI_ERR_NONE)
        status = loadAdapters(init);
    if (status == CLI_ERR_NONE)
        status = vrel_SetOutput(&console);
    if (status != CLI_ERR_NONE)
        return status;
    return menus ? vrel_MainMenuInteractive()
                 : vrel_GetNonInteractiveArgsOutput(static_cast<int32_t>(words.size()), words.data(), &console);
}

void report(VrelStatus status)
{
    std::fprintf(stderr, "vantrel: %s (status %u)\n", vrel_GetStatusDescription(status), status);
}

} // namespace

int main(int argc, char** argv)
{
    const VrelStatus status = run({argv, static_cast<std::size_t>(argc)});
    // What the command did stands; a clean-up that failed afterwards takes none of it back.
    if (const VrelStatus cleanup = vrel_Cleanup(); cleanup != CLI_ERR_NONE)
        std::fprintf(stderr, "vantrel: Warning: the clean-up failed with status %u: %s\n", cleanup,
                     vrel_GetStatusDescription(cleanup));

    if (status != CLI_ERR_NONE)
        report(status);
    return static_cast<int>(std::min(status, LARGEST_EXIT_CODE));
}
