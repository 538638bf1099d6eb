#include "vantrel/flash/portQueries.h"

#include "vantrel/adapter/cnaAdapters.h"

std::optional<IfResources> readPciLocation(const Port& port, LibraryStatus& status)
{
    IfResources location{};
    status = cnainterface_getIfResources(port.interfaceName(), location);
    if (status != CLI_ERR_NONE)
        return std::nullopt;
    trace("BusNo=%x DeviceNo=%x FunctionNo=%x\n", location.BusNo, location.DeviceNo, location.FunctionNo);
    return location;
}

std::optional<IfResources> readPciLocation(const Port& port)
{
    LibraryStatus ignored;
    return readPciLocation(port, ignored);
}

std::optional<InterfaceRecord> interfaceOf(const Port& port)
{
    InterfaceRecord record{};
    if (cnainterface_getInterface(port.interfaceName(), record) != CLI_ERR_NONE)
        return std::nullopt;
    return record;
}
