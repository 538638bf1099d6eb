// Command lines, one a line, run through the exports in one session on the demo host.
#include "fuzzTarget.h"

#include "core/modes.h"
#include "framework/appParamTbl.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/settings/portParams.h"
#include "vrel/vrel.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include <netdb.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

constexpr std::size_t kMostCommands = 8;

constexpr std::string_view kValues = "ALL on off 0 1 2 3 4 5 7 8 9 32 255 4094 4095 9000 65536 2147483647 4294967296 "
                                     "-1 1,2 3,4 2,1,5 1,1 , 02:4d:56:01:00:01 10.1.1.10 k5k.img out.txt";

std::vector<ParamTable> paramTables()
{
    return {app_param_table(), PortParam, CnaParams};
}

bool mayLeaveTheFolder(std::string_view input)
{
    return input.find_first_of("/\\") != std::string_view::npos || input.find("..") != std::string_view::npos;
}

void startAfresh()
{
    emptyPrivateFolder();
    std::filesystem::copy(VREL_SOURCE_DIR "/sim/samples", ".");
    for (const ParamTable table : paramTables())
        for (ParamRow& row : table)
            row.value = {};
}

void runCommand(std::string_view line)
{
    std::vector<std::string> words{"vantrel"};
    for (const std::string_view word : splitFields(line, ' '))
        words.emplace_back(word);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());

    const OutputRecord console{.mode = VREL_OUTPUT_CONSOLE};
    vrel_SetOutput(&console);
    vrel_GetNonInteractiveArgsOutput(static_cast<std::int32_t>(arguments.size()), arguments.data(), &console);
    xmltools_silent_mode = rztool_silent_mode = rztool_debug_mode = netutils_support_mode = false;
}

// Switches, parameter names and values.
std::array<std::vector<std::string_view>, 3> knownWords()
{
    std::vector<std::string_view> switches;
    cfi_initAllCmdTbl();
    for (const CommandTable table : cmd_table_list)
        for (const CommandRow& row : table)
            switches.push_back(row.key);

    std::vector<std::string_view> names;
    for (const ParamTable table : paramTables())
        for (const ParamRow& row : table)
            names.push_back(row.name);
    return {switches, names, splitTokens(kValues, " ")};
}

// Replaces one word by a known one of the kind that fits its place, or adds one behind it.
std::string withKnownWord(std::string text, std::minstd_rand& random)
{
    static const auto [switches, names, values] = knownWords();
    const std::size_t end = std::min(text.find_first_of(" \n", random() % (text.size() + 1)), text.size());
    const std::size_t start = text.substr(0, end).find_last_of(" \n") + 1;
    const auto anyOf = [&random](const auto& words) { return std::string{words[random() % words.size()]}; };

    const std::string argument = anyOf(random() % 3 == 0 ? names : values);
    if (random() % 3 == 0)
        return text.insert(end, " " + argument);
    const bool leadsLine = start == 0 || text[start - 1] == '\n';
    return text.replace(start, end - start, leadsLine ? anyOf(switches) : argument);
}

} // namespace

void fuzzOne(std::string_view input)
{
    const std::vector<std::string_view> lines = splitTokens(input, "\n");
    if (mayLeaveTheFolder(input) || lines.size() > kMostCommands)
        return;
    startAfresh();

    char* noArguments[] = {nullptr};
    InitRecord init{.argv = noArguments};
    init.commandLineMode = 1;
    require(vrel_Initialize(&init) == CLI_ERR_NONE && vrel_ReLoadAdapters(&init) == CLI_ERR_NONE);
    std::ranges::for_each(lines, runCommand);
    require(vrel_Cleanup() == CLI_ERR_NONE);
}

// A session is slow, and few changes of single bytes get past the parser, so most changes are of whole words.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    std::minstd_rand random{seed};
    if (random() % 3 == 0)
        return LLVMFuzzerMutate(data, size, capacity);
    const std::string text = cutText(withKnownWord({data, data + size}, random), capacity);
    std::ranges::copy(text, data);
    return text.size();
}

// The linker sends the product's look-ups here: a ping target is a dotted address or unknown.
extern "C" hostent* __wrap_gethostbyname(const char*)
{
    return nullptr;
}

// And the exceptions that reach an export, which would otherwise become a status.
extern "C" Status __wrap__Z15reportExceptionv()
{
    throw;
}
