#include "vantrel/support/hostFacts.h"

#include "core/appTrace.h"
#include "core/core.h"
#include "core/modes.h"
#include "core/ossimpl.h"
#include "netpmxapi/deviceIds.h"
#include "os/console.h"
#include "os/files.h"
#include "os/host.h"
#include "vantrel/support/program.h"

#include <algorithm>

namespace {

// Version 0.0 when the system does not tell.
os::WindowsFacts windowsVersion()
{
    return os::windowsFacts().value_or(os::WindowsFacts{});
}

os::WindowsFacts tracedWindowsVersion()
{
    os::WindowsFacts windows = windowsVersion();
    trace("dwMajorVersion=%lld dwMinorVersion=%lld\n", windows.majorVersion, windows.minorVersion);
    return windows;
}

} // namespace

std::string get_vantrel_path()
{
    return os::installationDirectory();
}

std::string installedPath(std::string_view name)
{
    return os::joinPath(get_vantrel_path(), name);
}

std::string nutils_get_working_dir()
{
    return OSSGetWorkingDirectory();
}

std::string nutils_get_hostname()
{
    return OSSGetHostInfo().hostName;
}

std::string nutils_basename(std::string_view path)
{
    return std::string{Core_GetFileName(path)};
}

void nutils_set_console_title()
{
    os::setConsoleTitle(library_mode_flag ? "Tessivar CLI" : std::string{kProgramTitle});
}

bool nutils_isWindows6xOrLater()
{
    return tracedWindowsVersion().majorVersion >= 6;
}

bool nutils_isWindows2008R2()
{
    const os::WindowsFacts windows = tracedWindowsVersion();
    return windows.majorVersion == 6 && windows.minorVersion == 1;
}

bool nutils_isWindows2012()
{
    const os::WindowsFacts windows = windowsVersion();
    return windows.majorVersion >= 6 && windows.minorVersion == 2;
}

bool nutils_IsPontisAdapter(std::uint16_t subsystemId, std::uint16_t subsystemVendorId)
{
    trace("nutils_IsPontisAdapter: SubSystemID = 0x%x SubVendorID = 0x%x\n", subsystemId, subsystemVendorId);
    const auto matches = [=](const CNA_BOARD_ID& board) {
        return board.SubSystemID == subsystemId && board.SubVendorID == subsystemVendorId;
    };
    if (!matches(CNA_BOARD_ID{}) && std::ranges::none_of(CNA_PONTIS_BOARDS, matches))
        return false;
    trace("nutils_IsPontisAdapter: Found Pontis Adapter with SubSystemID = 0x%x SubVendorID = 0x%x\n", subsystemId,
          subsystemVendorId);
    return true;
}

ExecutionResult executeCommand(const os::Command& command, const std::string& outputPath)
{
    using Outcome = os::ProcessResult::Outcome;

    const std::string line = os::commandLine(command);
    trace("executeCommand: %s", line);
    const os::ProcessResult result = os::runProcess(command, outputPath);
    switch (result.outcome) {
    case Outcome::Ran:
        return {.exitCode = result.exitCode};
    case Outcome::NoPipe:
        printError("executeCommand: CreatePipe() failed with error %d", result.systemError);
        break;
    case Outcome::NoOutputFile:
        printError("executeCommand: CreateFile(%s) failed with error %d\n", outputPath, result.systemError);
        break;
    case Outcome::NotStarted:
        printError("executeCommand: CreateProcess(%s) failed with error %d\n", line, result.systemError);
        break;
    }
    return {.status = CLI_ERR_PMX_SYSTEM_ERROR};
}
