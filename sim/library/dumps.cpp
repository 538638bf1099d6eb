// Firmware dumps.
#include "sim/library/call.h"
#include "sim/platform/platform.h"

using namespace sim;

namespace {

constexpr uint32_t kFactoryMask = 0x1F;

uint32_t captureMask(const Port& port)
{
    return port["miniDump"].get("mask", kFactoryMask);
}

std::string dumpOf(const Port& port, bool forced)
{
    return "netPMXAPI simulator mini-dump\nserial=" + port.adapter.serialNumber() +
           formatNumbers("\nport=%u\nforced=%d\nmask=0x%x\n", port.index, forced, captureMask(port));
}

} // namespace

CNA_STATUS cnaGetFirmwareDump(CNA_PORT_HANDLE handle, const char* path, uint64_t* dumpSize, uint64_t* dumpType,
                              uint64_t*)
{
    const bool forced = dumpType != nullptr && *dumpType == CNA_DUMP_FORCED;
    return Call(__func__).with("forced", forced).needs(path).onPort(handle, [&](const Port& port) {
        if (!forced && !port["miniDump"].get("available", true))
            return CNA_STATUS_NOT_AVAILABLE;
        const std::string dump = dumpOf(port, forced);
        if (!replaceFile(pathFromCaller(path), dump, std::ios::binary))
            return CNA_STATUS_FILE_ACCESS_ERROR;
        if (dumpSize != nullptr)
            *dumpSize = dump.size();
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetFwMiniDumpState(CNA_PORT_HANDLE handle, uint32_t* state)
{
    return Call(__func__).needs(state).onPort(
        handle, [&](const Port& port) { *state = port["miniDump"].get("enabled", true); });
}

CNA_STATUS cnaSetFwMiniDumpState(CNA_PORT_HANDLE handle, uint32_t state)
{
    return Call(__func__).with("state", state).onPort(handle, [&](const Port& port) {
        port["miniDump"].set("enabled", state != 0);
    });
}

CNA_STATUS cnaGetFwMiniDumpCaptureMask(CNA_PORT_HANDLE handle, uint32_t* mask)
{
    return Call(__func__).needs(mask).onPort(handle, [&](const Port& port) { *mask = captureMask(port); });
}

CNA_STATUS cnaSetFwMiniDumpCaptureMask(CNA_PORT_HANDLE handle, uint32_t mask)
{
    return Call(__func__).with("mask", mask).onPort(handle, [&](const Port& port) {
        port["miniDump"].set("mask", mask);
    });
}
