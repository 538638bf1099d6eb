#include "vantrel/commands/help.h"

#include "core/appTrace.h"
#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/commands/helpText.h"
#include "vantrel/commands/returnCodeText.h"
#include "vantrel/support/appReturn.h"

namespace {

constexpr std::string_view kProgramName = "vantrel";
constexpr std::size_t kLinesPerPage = 20;

struct InternalCode {
    std::uint32_t code;
    std::string_view platform;
};

constexpr std::uint32_t kCoreWin = 1;

constexpr InternalCode kInternalCodes[] = {
    {kCoreWin, "CORE_WIN"}, {2, "CORE_LINTEL"},   {4, "CORE_SUN"},
    {8, "CORE_LIN_2_6"},    {16, "CORE_SUN_x86"}, {32, "CORE_LIN_2_6_PPC"},
};

} // namespace

Status cfi_printHelpLine(std::string_view line)
{
    std::string text{line};
    if (const std::size_t at = text.find(kProgramName); library_mode_flag && at != std::string::npos)
        text.replace(at, kProgramName.size(), kProgramName.size(), ' ');
    print("%s\n", text);
    return CLI_ERR_NONE;
}

Status cfi_printHelp()
{
    for (const std::string_view line : helpLines())
        cfi_printHelpLine(line);
    return CLI_ERR_NONE;
}

Status cfi_printHelpInteractive()
{
    const std::vector<std::string_view> lines = helpLines();
    std::size_t printed = 0;
    for (const std::string_view line : lines) {
        cfi_printHelpLine(line);
        if (++printed % kLinesPerPage == 0 || printed == lines.size())
            pauseAfterOutput();
    }
    return CLI_ERR_NONE;
}

Status cfi_printErrorInfo()
{
    for (const std::string& line : returnCodeLines())
        print("%s\n", line);
    return listAllStatuses();
}

Status cfi_printInternalCode()
{
    print("Current IC: %x\n", kCoreWin);
    for (const auto& [code, platform] : kInternalCodes)
        print("IC: %x -> %s\n", code, platform);
    return CLI_ERR_NONE;
}
