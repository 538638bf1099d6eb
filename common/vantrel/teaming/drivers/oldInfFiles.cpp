/*
 * Clears the system's INF folder of "oem" files that belong to our network services but carry
 * another version than the second family's package, be it older or newer. Each candidate passes
 * the version and service tests, is uninstalled through the DIFx library in the installation
 * directory, and is then deleted. A file that fails does not stop the others.
 */
#include "vantrel/teaming/drivers/oldInfFiles.h"

#include "core/appTrace.h"
#include "os/driverStore.h"
#include "os/files.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/drivers/packageFiles.h"
#include "vantrel/teaming/drivers/packages.h"

#include <algorithm>

namespace {

// Any other failure of a removal is the system's own error.
constexpr Status kNotInStore = 1;
constexpr Status kRebootNeeded = 2;
constexpr Status kNoDifx = 4;

bool isOurService(std::string_view name)
{
    // The prefixes are compared with their exact case.
    return name.starts_with("RIVORIZ") || name.starts_with("ZyEpod");
}

bool addsOnlyOurServices(const std::string& path, const std::string& infClass)
{
    const std::optional<std::vector<std::string>> services = os::addedServices(path, infClass);
    // The test for an empty list is needed because all_of is true for one: an INF that adds no
    // service would otherwise pass as ours. A list that could not be read fails as well.
    return services && !services->empty() && std::ranges::all_of(*services, isOurService);
}

// Removal is forced, so in any doubt the file stays.
bool vtdriver_is_old_oem_inf(const std::string& path, const std::optional<DriverVersion>& packaged)
{
    const std::optional<DriverVersion> version = vtdriver_read_inf_driverver(path);
    // Both versions must be known and different before the services are looked at. One of the two
    // classes is enough, but within it every added service has to be ours.
    return version && packaged && vtdriver_compare_versions(*version, *packaged) != 0 &&
           (addsOnlyOurServices(path, "Net") || addsOnlyOurServices(path, "NetTrans"));
}

void difx_log_callback(std::uint32_t event, std::uint32_t error, const char* text)
{
    if (error == 0) {
        printAt(TraceLevel::Detail, "LOG Event: %u, %s\n", event, text);
        return;
    }
    printAt(TraceLevel::Detail, "LOG Event: %u, Error = %u, %s\n", event, error, text);
    // Errors also go out as a warning, while ordinary events stay at the detail level.
    printWarning("Error: %u, %s\n", error, text);
}

Status difx_uninstall_driver_package(const std::string& library, const std::string& inf)
{
    using enum os::PackageRemoval::Outcome;

    const os::PackageRemoval removal = os::removeDriverPackage(library, inf, difx_log_callback);
    switch (removal.outcome) {
    case NoLibrary:
        print("LoadLibrary %s failed.\n", library);
        return kNoDifx;
    case NoLogFunction:
        print("GetProcAddress DIFXAPISetLogCallback() failed.\n");
        return kNoDifx;
    case NoUninstallFunction:
        print("GetProcAddress DriverPackageUninstall() failed.\n");
        return kNoDifx;
    case Ran:
        break;
    }
    // Tested before the system error, which is not looked at when a reboot is needed.
    if (removal.rebootNeeded)
        return kRebootNeeded;
    const std::uint32_t error = removal.systemError;
    const bool absent = error == os::kPackageNotInStore || error == os::kFileNotFound || error == os::kElementNotFound;
    // The three errors for something absent become one status; any other value is handed on as it
    // is.
    return absent ? kNotInStore : error;
}

} // namespace

Status vtdriver_remove_old_oem_infs()
{
    const std::optional<std::string> folder = os::infFolder();
    if (!folder)
        return CLI_ERR_CLI_UNABLE_TO_GET_INFO_FROM_DIRVER_FILE;

    // Read once for all files. If the package has no version, no file qualifies, and the function
    // returns CLI_ERR_NONE with nothing removed.
    const std::optional<DriverVersion> packaged = secondFamilyPackage().version;
    Status result = CLI_ERR_NONE;
    for (const std::string& name : namesInFolder(*folder, "oem", ".inf")) {
        const std::string path = os::joinPath(*folder, name);
        if (!vtdriver_is_old_oem_inf(path, packaged))
            continue;
        trace("About to uninstall %s old oem inf file.\n", path);
        const Status status = difx_uninstall_driver_package(installedPath("difxapi\\amd64\\DIFxAPI.dll"), path);
        // Any status but CLI_ERR_NONE keeps the file. With several failures the last one is
        // returned, and a later success does not erase it.
        if (status != CLI_ERR_NONE) {
            trace("Failed to uninstall %s old oem inf file.\n", path);
            result = status;
            continue;
        }
        os::removeFile(path);
        trace("Successfully uninstalled %s old oem inf file.\n", path);
    }
    return result;
}
