// Teams and the teaming settings.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

void sim::addTeamInterfaces(std::vector<Interface>&) {}

CNA_STATUS cnaGetTeamingSettings(TeamingSettings* settings)
{
    return Call(__func__).needs(settings).onHost(
        [&] { *settings = {.b8023adOverCNA = host().get("allow8023adOverCna", false)}; });
}

CNA_STATUS cnaSetTeamingSettings(const TeamingSettings* settings)
{
    return Call(__func__).with("b8023adOverCNA", settings ? settings->b8023adOverCNA : 0).needs(settings).onHost([&] {
        host().set("allow8023adOverCna", settings->b8023adOverCNA != 0);
    });
}

CNA_STATUS cnaCreateTeam(const TeamConfig*, char*, uint32_t)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaDeleteTeam(const char* name)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaGetTeamConfig(const char* name, TeamConfig*)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaSetTeamConfig(const char* name, const TeamConfig*)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaGetTeamProperties(const char* name, TeamProperties*)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaAddTeamMember(const char* name, const char*)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaRemoveTeamMember(const char* name, const char*)
{
    return Call(__func__).onInterface(name, notSimulated);
}

CNA_STATUS cnaChangeTeamConfigMode(TeamConfig*, uint32_t)
{
    return Call(__func__).onHost(notSimulated);
}
