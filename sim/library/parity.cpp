// Memory parity.
#include "sim/library/call.h"

using namespace sim;

namespace {

// Both parity functions ask this first, and a port whose "parity" node has no "supported" value
// counts as supporting parity.
bool hasParity(const Port& port)
{
    return port["parity"].get("supported", true);
}

} // namespace

CNA_STATUS cnaGetParityInfo(CNA_PORT_HANDLE handle, ParityInfo* info)
{
    return Call(__func__).needs(info).onPort(handle, [&](const Port& port) {
        if (!hasParity(port))
            return CNA_STATUS_NOT_SUPPORTED;
        info->Mode = port["parity"].get("mode", CNA_PARITY_NONE);
        info->ErrorCount = port["parity"].get("errors", 0u);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaSetParityControl(CNA_PORT_HANDLE handle, uint32_t mode)
{
    return Call(__func__).with("mode", mode).onPort(handle, [&](const Port& port) {
        if (!hasParity(port))
            return CNA_STATUS_NOT_SUPPORTED;
        // Stored under the key that cnaGetParityInfo reads, so the next query reports this mode in
        // place of the default.
        port["parity"].set("mode", mode);
        return CNA_STATUS_SUCCESS;
    });
}
