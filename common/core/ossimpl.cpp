#include "core/ossimpl.h"

#include "core/appTrace.h"
#include "core/coreErr.h"
#include "core/windowsVersion.h"
#include "os/console.h"
#include "os/files.h"
#include "os/host.h"
#include "os/time.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kUnknownSystem = "Unknown Microsoft OS";
constexpr const char* kUnknownVersion = "Unknown Version";

std::string hostVersion = kUnknownVersion;

template <typename... Args>
void traceDetail(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    printAt(TraceLevel::Detail, format, args...);
}

void traceProcessor(const os::ProcessorFacts& processor)
{
    traceDetail("OEM ID: %u\n", processor.oemId);
    traceDetail("Number of processors: %u\n", processor.count);
    traceDetail("Processor type: %u\n", processor.type);
    traceDetail("Processor Architecture: %u\n", processor.architecture);
    traceDetail("Page size: %u\n", processor.pageSize);
    traceDetail("Minimum application address: %lx\n", processor.lowestAddress);
    traceDetail("Maximum application address: %lx\n", processor.highestAddress);
    traceDetail("Active processor mask: %u\n", processor.activeMask);
    traceDetail("Running on a 64bit OS.");
    if (!architectureSuffix(processor.architecture))
        traceDetail("Unknown Processor Type (0x%x)...", processor.architecture);
}

std::string OSSGetOSDisplayString()
{
    const auto windows = os::windowsFacts();
    if (!windows) {
        traceDetail("OSSInitialize: The GetVersionEx failed.");
        return kUnknownSystem;
    }

    const os::ProcessorFacts processor = os::processorFacts();
    if (isModernWindows(*windows))
        traceProcessor(processor);
    else if (windows->platform != os::Platform::Win32s && windows->platform != os::Platform::Windows9x)
        traceDetail("OSSGetOSDisplayString: Legacy Windows OS version (PlatformID=%d MajorVer=%d", windows->platform,
                    windows->majorVersion);
    return windowsName(*windows, processor.architecture).value_or(kUnknownSystem);
}

void OSSInitCriticalSection()
{
    if (os::createStartupMutex())
        return;
    printError("OSSInitCriticalSection: Failed with (%s)", os::lastErrorText());
    std::fputs("*** UNABLE TO INITIALIZE...TERMINATING...\n\n", stderr);
    Core_PrintReturnCodeMessage(kFailed);
    std::exit(EXIT_FAILURE);
}

} // namespace

void OSSInitHostInfo()
{
    const auto windows = os::windowsFacts();
    hostVersion = windows ? windowsVersionText(*windows).value_or(kUnknownVersion) : kUnknownVersion;
    traceDetail("Running on a 64bit system '%s'.\n",
                trim(architectureSuffix(os::processorFacts().architecture).value_or("")));
    OSSInitCriticalSection();
}

HostInfoRecord OSSGetHostInfo()
{
    const std::string name = os::computerName();
    HostInfoRecord host{
        .hostName = name.empty() ? "<unknown>" : name, .hostType = OSSGetOSDisplayString(), .hostVersion = hostVersion};
    traceDetail("The Host System Type:\"%s\"", host.hostType);
    return host;
}

void OSSSleep(std::uint32_t seconds)
{
    os::sleep(std::chrono::seconds{seconds});
}

void OSSClearScreen()
{
    os::clearScreen();
}

bool OSSIsUserAdmin()
{
    return os::isAdministrator();
}

std::string OSSGetUserName()
{
    return os::userName();
}

std::string OSSGetWorkingDirectory()
{
    std::string directory = os::workingDirectory();
    trace("wip=%s\n", directory);
    return directory;
}

std::optional<std::string> OSSLocateFile(std::string_view directory, std::string_view name)
{
    const std::string working = OSSGetWorkingDirectory();
    for (const std::string_view folder : {std::string_view{working}, directory, std::string_view{"."}}) {
        // A pipe or a device is found too, so that reading it can refuse it by name; a folder is passed by.
        std::string path = os::joinPath(folder, name);
        os::FileTrouble trouble = os::FileTrouble::none;
        if (os::openRegularFile(path, trouble) || (trouble == os::FileTrouble::notRegular && !os::isFolder(path)))
            return path;
    }
    return std::nullopt;
}
