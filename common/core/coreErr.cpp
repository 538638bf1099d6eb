#include "core/coreErr.h"

#include "core/appTrace.h"
#include "core/upcalls.h"

namespace {

constexpr Status kNotInCatalog = 99;

} // namespace

void Core_PrintReturnCodeMessage(Status status)
{
    if (status == CLI_ERR_NONE)
        return;

    // The unspecific failure shares its number with a status of the adapter library, whose text would mislead.
    if (status == kFailed)
        status = CLI_ERR_CLI_SEE_ABOVE_ERR_DESC;

    if (status == kNotInCatalog)
        printError("The error that occurred does not have a message in the catalog.\n");
    else
        printError("%s\n", cliret_getDescription(status));
    printError("rc=%d (0x%x)\n", static_cast<std::int32_t>(status), status);
}
