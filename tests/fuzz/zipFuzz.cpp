// A driver archive, unpacked into the work folder and removed again.
#include "fuzzTarget.h"

#include "os/folders.h"
#include "vantrel/teaming/drivers/workFolder.h"

void fuzzOne(std::string_view input)
{
    vtdriver_unzip_to_wip(writePrivateFile("package.zip", input));
    require(cleanWipDir() == CLI_ERR_NONE);
    require(os::listFolder(".") == std::vector<std::string>{"package.zip"});
}
