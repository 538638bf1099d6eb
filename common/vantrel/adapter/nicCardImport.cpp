#include "vantrel/adapter/nicCardImport.h"

#include "core/coreutil.h"
#include "framework/menuInput.h"
#include "os/files.h"
#include "vantrel/adapter/legacyPorts.h"

#include <algorithm>

namespace {

constexpr Format kNotSaved = "Failed to save this Host info to file %s.\n";

// An element is closed even when its opening failed, since all XML writers share the depth.
bool writeElement(std::FILE* file, std::string_view name, bool (*writeContent)(std::FILE*) = nullptr)
{
    const bool opened = Core_WriteXmlTag(file, XmlTag::Opening, name);
    const bool filled = writeContent == nullptr || writeContent(file);
    return Core_WriteXmlTag(file, XmlTag::Closing, name) && opened && filled;
}

bool writePorts(std::FILE* file)
{
    for (int slot = 0; CNA_getPort(slot) != nullptr; ++slot)
        if (!writeElement(file, "port") || std::fputs(formatText("<!-- End CNA No. %d -->\n", slot).c_str(), file) < 0)
            return false;
    return true;
}

} // namespace

Status portImport_SaveHost(const std::string& fileName)
{
    // Held until it is closed, so that two processes saving to one file leave one host and not a mix.
    os::File file = os::openHeld(fileName, [&fileName] { tellLongWait(fileName); });
    if (!file || !os::emptyFile(file.get())) {
        printError(kInvalidFileName);
        print(kNotSaved, fileName);
        return CLI_ERR_CLI_INVFILE;
    }

    // A full disk shows only when the file is closed.
    if (!writeElement(file.get(), "Host", writePorts) || !os::writeAndClose(std::move(file), "")) {
        print(kNotSaved, fileName);
        return CLI_ERR_CLI_WRITE_FAILED;
    }
    print("Successfully saved this Host info to file %s.\n", fileName);
    return CLI_ERR_NONE;
}

Status portImport_SaveHostToFile()
{
    print("What is the filename you would like to save this Host to? ");

    const FileNameAnswer answer = menu_readFileName();
    const std::string fileName = answer.name.value_or("");
    if (!fileName.empty())
        return pauseAfterOutput(portImport_SaveHost(fileName));
    if (!answer.tooLong)
        printError(kInvalidFileName);
    return pauseAfterOutput(CLI_ERR_CLI_INVFILE);
}

Status portImport_ImportAndUserInput()
{
    return CLI_ERR_CLI_STATS_UNAVAILABLE;
}

std::vector<int> CNA_getAllPortInstances()
{
    std::vector<int> instances;
    for (int slot = 0; CNA_getPort(slot) != nullptr; ++slot)
        instances.push_back(static_cast<int>(CNA_getPort(slot)->instance));
    return instances;
}

std::vector<int> CNA_getRequestedPortInstances(std::span<const int> requested)
{
    const std::vector<int> existing = CNA_getAllPortInstances();
    std::vector<int> found;
    std::ranges::copy_if(requested, std::back_inserter(found),
                         [&existing](int instance) { return std::ranges::count(existing, instance) != 0; });
    return found;
}
