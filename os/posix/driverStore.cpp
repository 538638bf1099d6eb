// The driver store is the folder windows/inf of the installation directory, and a package is its INF file there.
#include "os/driverStore.h"

#include "os/files.h"
#include "os/host.h"
#include "os/posix/infText.h"

namespace os {

std::optional<std::string> infFolder()
{
    return joinPath(installationDirectory(), "windows", "inf");
}

std::optional<std::vector<std::string>> addedServices(const std::string& infPath, const std::string& infClass)
{
    constexpr std::size_t kMostInfBytes = std::size_t{16} << 20;
    const std::optional<std::string> text = readFile(infPath, kMostInfBytes);
    return text ? addedServicesInText(*text, infClass) : std::nullopt;
}

PackageRemoval removeDriverPackage(const std::string&, const std::string& infPath, DriverStoreLog log)
{
    constexpr std::uint32_t kAccessDenied = 5;

    if (!pathExists(infPath))
        return {.systemError = kPackageNotInStore};
    const std::uint32_t error = removeFile(infPath) ? 0 : kAccessDenied;
    log(0, error, error == 0 ? "The package was removed." : "The package could not be removed.");
    return {.systemError = error};
}

} // namespace os
