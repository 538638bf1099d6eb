// An INF file, read for its driver version and for its services.
#include "fuzzTarget.h"

#include "os/posix/infText.h"
#include "vantrel/teaming/drivers/packageFiles.h"

void fuzzOne(std::string_view input)
{
    driverVersionInText(input);
    os::addedServicesInText(input, "Net");
}
