#include "vantrel/teaming/drivers/packageFiles.h"

#include "core/appTrace.h"
#include "core/outsideFile.h"
#include "os/files.h"
#include "os/folders.h"

namespace {

constexpr std::size_t kMaxInfLineLength = 255;
constexpr std::size_t kMaxVersionLength = 63;

} // namespace

std::string findInFolder(const std::string& folder, std::string_view name)
{
    for (const std::string& found : namesInFolder(folder, name))
        if (found.size() == name.size())
            return os::joinPath(folder, found);
    return os::joinPath(folder, name);
}

std::vector<std::string> namesInFolder(const std::string& folder, std::string_view start, std::string_view end)
{
    std::vector<std::string> names = os::listFolder(os::nativePath(folder)).value_or(std::vector<std::string>{});
    std::erase_if(names, [&](const std::string& name) {
        const std::string upper = toUpper(name);
        return !upper.starts_with(toUpper(start)) || !upper.ends_with(toUpper(end)) ||
               os::isFolder(os::joinPath(folder, name));
    });
    return names;
}

bool copyPackageFile(const std::string& from, const std::string& to)
{
    trace("About to execute: %s\n", formatText("copy \"%s\" \"%s\"", from, to));
    const bool copied = os::copyFile(from, to);
    if (copied)
        trace("Successfully copied file %s to %s\n", from, to);
    else
        trace("sysRet=%lld\n", 1);
    return copied;
}

std::optional<DriverVersion> driverVersionInText(std::string_view infText)
{
    for (const std::string_view line : splitLines(infText, kMaxInfLineLength)) {
        if (toUpper(line).find("DRIVERVER") == std::string::npos)
            continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos)
            break;
        // Any text that is no number reads as 0, and no installed driver ever has that version.
        const std::optional<DriverVersion> version =
            nutils_parse_dotted_version(line.substr(comma + 1, kMaxVersionLength));
        return version && (version->f1 | version->f2 | version->f3 | version->f4) != 0 ? version : std::nullopt;
    }
    return std::nullopt;
}

std::optional<DriverVersion> vtdriver_read_inf_driverver(const std::string& infPath)
{
    const std::optional<std::string> text = readOutsideFile(infPath, kMostDocumentBytes);
    if (!text)
        trace("Unable to open %s\n", infPath);
    return text ? driverVersionInText(*text) : std::nullopt;
}
