// A port's link.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

constexpr PerFamily<int32_t> kSpeed{.brannot = 10000, .k5k = 10000, .rovin = 10000, .tamsa = 25000};

} // namespace

LinkProperties sim::linkProperties(const Port& port)
{
    const Node link = port["link"];
    const uint32_t status = link.get("status", CNA_LINK_UP);
    const bool up = status == CNA_LINK_UP;
    return {
        .Speed = link.get("speed", up ? kSpeed.of(port.adapter) : 0),
        .Status = status,
        .Duplex = link.get("duplex", up ? CNA_DUPLEX_FULL : CNA_DUPLEX_UNKNOWN),
        .Connector = static_cast<uint8_t>(link.get("connector", CNA_CONNECTOR_FIBER)),
    };
}

CNA_STATUS cnaGetLinkProperties(CNA_PORT_HANDLE handle, LinkProperties* properties)
{
    return Call(__func__).needs(properties).onPort(handle, [&](const Port& port) {
        *properties = linkProperties(port);
    });
}

CNA_STATUS cnaGetBoardTemperature(CNA_PORT_HANDLE handle, uint64_t* temperature, uint64_t*)
{
    return Call(__func__).needs(temperature).onPort(handle, [&](const Port& port) {
        // Sign-extended, as the library hands a negative temperature out.
        *temperature = static_cast<uint64_t>(static_cast<int64_t>(port.adapter.get("temperature", 47)));
    });
}
