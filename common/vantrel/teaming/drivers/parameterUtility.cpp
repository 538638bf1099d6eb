#include "vantrel/teaming/drivers/parameterUtility.h"

#include "core/appTrace.h"
#include "core/modes.h"
#include "os/folders.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/drivers/packageFiles.h"

namespace {

constexpr std::string_view kUtility = "mvnic.exe";

std::optional<std::time_t> tracedModificationTime(const std::string& path)
{
    const std::optional<std::time_t> time = os::modificationTime(path);
    if (const char* const text = time ? std::ctime(&*time) : nullptr)
        trace("%s since : %s\n", path, text);
    return time;
}

Status utils_copy_mvnic(const std::string& packaged, const std::string& installed)
{
    const bool quiet = isQuietToolMode();
    const TraceLevel progress = quiet ? TraceLevel::Debug : TraceLevel::User;

    trace("utils_copy_mvnic> IsWow64()=%lld\n", 1);
    printAt(progress, "Updating mvnic ... ");
    const bool copied = copyPackageFile(packaged, installed);
    if (!copied)
        printAt(quiet ? TraceLevel::Debug : TraceLevel::Warning, "Unable to copy file %s to %s\n", packaged, installed);
    printAt(progress, "Done with updating mvnic.\n");
    return copied ? CLI_ERR_NONE : kFailed;
}

} // namespace

Status vtdriver_update_mvnic_if_newer()
{
    const std::string installed = installedPath(kUtility);
    const std::optional<std::time_t> installedTime = tracedModificationTime(installed);
    if (!installedTime)
        return kFailed;
    const std::string packaged = findInFolder(installedPath("VlanTeaming\\5_64"), kUtility);
    const std::optional<std::time_t> packagedTime = tracedModificationTime(packaged);
    if (!packagedTime)
        return kFailed;
    return *packagedTime > *installedTime ? utils_copy_mvnic(packaged, installed) : CLI_ERR_NONE;
}
