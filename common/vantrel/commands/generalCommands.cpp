// Help, versions and listings, and the switches that are known but do nothing.
#include "vantrel/commands/appCmdTbl.h"

#include "vantrel/commands/clFuncs.h"
#include "vantrel/commands/help.h"
#include "vantrel/display/hostInformation.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/hostFacts.h"

namespace {

Status listReturnCodes()
{
    return listAllStatuses();
}

Status showDirectories()
{
    print("Installation dir : %s\n", get_vantrel_path());
    print("Working dir      : %s\n", nutils_get_working_dir());
    return CLI_ERR_NONE;
}

constexpr CommandRow kCommands[] = {
    {.key = "-h", .handler = cfi_printHelp},
    // The help names these two as well; users of other tools type them.
    {.key = "-?", .handler = cfi_printHelp},
    {.key = "?", .handler = cfi_printHelp},
    {.key = "-ei", .handler = cfi_printErrorInfo},
    {.key = "-ic", .handler = cfi_printInternalCode},
    {.key = "-ver", .handler = MAIN_DisplayProgramVersion},
    {.key = "-v", .handler = MAIN_DisplayProgramVersion},
    {.key = "-rc", .handler = listReturnCodes},
    {.key = "-wip", .handler = showDirectories},
    {.key = "-cwd", .handler = showDirectories},
    {.key = "-viewinterfaces", .handler = nicadapter_viewInterfaces},
    {.key = "-temptest", .handler = nicadapter_viewInterfaces},
    {.key = "-test0", .handler = noAction},
    {.key = "-lp"},
    {.key = "-dumpnvram"},
    {.key = "-dumpcore"},
    {.key = "-la"},
    {.key = "-isnstable"},
};

} // namespace

CommandTable generalCommands()
{
    return kCommands;
}
