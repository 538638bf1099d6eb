// The advanced properties of ports, teams and VLANs.
#include "sim/library/call.h"

using namespace sim;

CNA_STATUS cnaGetDefaultIfPropertyList(uint32_t, IfPropertyList*)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaGetIfPropertyList(const char* name, IfPropertyList*)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaSetIfPropertyList(const char* name, const IfPropertyList*)
{
    return Call(__func__).onInterface(name, notSimulated);
}

const char* cnaGetIfPropertyDescription(uint32_t, uint32_t)
{
    Call(__func__).onHost(notSimulated);
    return nullptr;
}

const char* cnaGetIfPropertyOptionDescription(uint32_t, uint32_t, uint32_t)
{
    Call(__func__).onHost(notSimulated);
    return nullptr;
}
