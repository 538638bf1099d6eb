#include "vantrel/flash/portQueries.h"

#include "vantrel/adapter/cnaAdapters.h"

std::optional<IfResources> readPciLocation(const Port& port)
{
    IfResources location{};
    if (cnainterface_getIfResources(port.interfaceName(), location) != CLI_ERR_NONE)
        return std::nullopt;
    trace("BusNo=%x DeviceNo=%x FunctionNo=%x\n", location.BusNo, location.DeviceNo, location.FunctionNo);
    return location;
}

std::optional<InterfaceRecord> interfaceOf(const Port& port)
{
    InterfaceRecord record{};
    if (cnainterface_getInterface(port.interfaceName(), record) != CLI_ERR_NONE)
        return std::nullopt;
    return record;
}
