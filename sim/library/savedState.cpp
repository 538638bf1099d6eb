// Saving teams and VLANs to a file, and restoring them.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaSaveConfigToFile(const char*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaRestoreConfigFromFile(const char*, CNA_RESTORE_CALLBACK)
{
    return Call(__func__).onHost(notSimulated);
}
