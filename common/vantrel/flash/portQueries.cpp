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

InterfaceRecord interfaceOf(const Port& port)
{
    InterfaceRecord record{};
    return cnainterface_getInterface(port.interfaceName(), record) == CLI_ERR_NONE ? record : InterfaceRecord{};
}
