#include "vantrel/teaming/drivers/packages.h"

#include "core/appTrace.h"
#include "framework/appParamTbl.h"
#include "framework/upcalls.h"
#include "os/files.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/teaming/drivers/packageFiles.h"
#include "vantrel/teaming/drivers/workFolder.h"

namespace {

bool isZipSource(std::string_view source)
{
    constexpr std::string_view kExtension = ".ZIP";
    return source.size() > kExtension.size() && toUpper(source).ends_with(kExtension);
}

DriverPackage packageIn(const std::string& folder, std::string_view inf)
{
    return {folder, vtdriver_read_inf_driverver(findInFolder(folder, inf))};
}

// Without a version when the source is of no use.
DriverPackage externalPackage(std::string source)
{
    if (source.ends_with('\n'))
        source.pop_back();
    if (source.empty())
        return {};

    if (!isZipSource(source)) {
        const std::string inf = findInFolder(source, kFirstFamilyInf);
        if (os::pathExists(inf))
            return packageIn(source, kFirstFamilyInf);
        printError("Unable to find file %s\n", inf);
        return {};
    }
    if (!os::pathExists(source)) {
        printError("Unable to find: %s\n", source);
        return {};
    }
    cleanWipDir();
    if (vtdriver_unzip_to_wip(source) != CLI_ERR_NONE)
        return {};
    return packageIn(vtdriver_get_wip_dir(), kFirstFamilyInf);
}

std::string secondFamilyFolder()
{
    if (nutils_isWindows2008R2())
        return installedPath("drivers\\win2k8r2\\x64");
    return installedPath(nutils_isWindows6xOrLater() ? "drivers\\win2k8\\x64" : "drivers\\win2k3\\x64");
}

} // namespace

// Checking a package leaves nothing of it behind: an update that takes it unpacks it again.
bool vtdriver_is_readable_package(const std::string& source)
{
    const bool readable = externalPackage(source).version.has_value();
    if (isZipSource(source))
        cleanWipDir();
    return readable;
}

DriverPackage firstFamilyPackage()
{
    if (DriverPackage named = externalPackage(optionText(Option::VtDriverFile).value_or("")); named.version)
        return named;
    return packageIn(installedPath(nutils_isWindows6xOrLater() ? "VlanTeaming\\6_64" : "VlanTeaming\\5_64"),
                     kFirstFamilyInf);
}

DriverPackage secondFamilyPackage()
{
    return packageIn(os::joinPath(secondFamilyFolder(), "driver"), "zyepodx64.inf");
}

std::string secondFamilySetupTool()
{
    return findInFolder(os::joinPath(secondFamilyFolder(), "bin"), "mvsetup.exe");
}
