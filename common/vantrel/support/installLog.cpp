#include "vantrel/support/installLog.h"

#include "os/files.h"
#include "os/time.h"
#include "vantrel/support/hostFacts.h"

std::string installLogPath()
{
    return os::joinPath(get_vantrel_path(), "mvvt_driverinstall.log");
}

void appendToInstallLog(std::string_view text)
{
    os::writeAndClose(os::openToAppend(installLogPath()), text);
}

void log_install_date_time()
{
    appendToInstallLog(os::localTimeText("%a %m/%d/%Y\n%I:%M %p\n"));
}
