// Wake on LAN and PXE boot.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

void sim::fillWakeAndBoot(const Port& port, PortProperties& properties)
{
    properties.WolConfig.Enabled = port.get("wakeOnLan", false);
    properties.PXEEnabled = port.flag("pxe", false);
}

CNA_STATUS cnaGetWOLConfig(CNA_PORT_HANDLE handle, WolConfig* config)
{
    return Call(__func__).onPort(handle, [&](const Port& port) {
        if (config)
            *config = {.Enabled = port.get("wakeOnLan", false)};
    });
}

CNA_STATUS cnaSetWOLConfig(CNA_PORT_HANDLE handle, const WolConfig* config)
{
    return Call(__func__)
        .with("enabled", config ? config->Enabled : 0)
        .needs(config)
        .onPort(handle, [&](const Port& port) { port.set("wakeOnLan", config->Enabled != CNA_WOL_DISABLED); });
}

CNA_STATUS cnaGetPXEEnabled(CNA_PORT_HANDLE handle, uint8_t* enabled, uint8_t)
{
    return Call(__func__).needs(enabled).onPort(handle, [&](const Port& port) { *enabled = port.flag("pxe", false); });
}

CNA_STATUS cnaSetPXEEnabled(CNA_PORT_HANDLE handle, uint8_t enabled)
{
    return Call(__func__).with("enabled", enabled).onPort(handle, [&](const Port& port) {
        port.set("pxe", enabled != 0);
    });
}
