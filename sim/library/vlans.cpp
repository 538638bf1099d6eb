// VLANs on ports and teams.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

void sim::addVlanInterfaces(std::vector<Interface>&) {}

CNA_STATUS cnaGetVLANIDListExistingIFs(const char* name, VlanRecord**, uint32_t*, const InterfaceRecord*, uint32_t)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaSetVLANIDList(const char* name, const VlanRecord*, uint32_t, uint32_t*)
{
    return Call(__func__).onInterface(name, notSimulated);
}
