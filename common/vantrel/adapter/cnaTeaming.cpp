#include "vantrel/adapter/cnaTeaming.h"

#include "vantrel/adapter/cnaCall.h"

namespace {

constexpr std::uint32_t kTeamNameSize = 256;

} // namespace

LibraryStatus cnainterface_getTeamingSettings(TeamingSettings& settings)
{
    return traceResult(callLibrary([&] { return cnaGetTeamingSettings(zeroed(settings)); }));
}

LibraryStatus cnainterface_setTeamingSettings(const TeamingSettings& settings)
{
    return traceResult(changeHost([&] { return cnaSetTeamingSettings(&settings); }));
}

LibraryStatus cnainterface_createTeam(const TeamConfig& config, std::string& team)
{
    team.clear();
    const auto create = [&](char* name, std::uint32_t size) { return cnaCreateTeam(&config, name, size); };
    return changeHost([&] { return fillText<kTeamNameSize>(team, create); });
}

LibraryStatus cnainterface_deleteTeam(const std::string& team)
{
    return changeHost([&] { return cnaDeleteTeam(team.c_str()); });
}

LibraryStatus cnainterface_getTeamProperties(const std::string& team, TeamProperties& properties)
{
    return readRecord(properties, [&](TeamProperties* record) { return cnaGetTeamProperties(team.c_str(), record); });
}

LibraryStatus cnainterface_getTeamConfig(const std::string& team, TeamConfig& config)
{
    return readRecord(config, [&](TeamConfig* record) { return cnaGetTeamConfig(team.c_str(), record); });
}

LibraryStatus cnainterface_setTeamConfig(const std::string& team, const TeamConfig& config)
{
    return changeHost([&] { return cnaSetTeamConfig(team.c_str(), &config); });
}

LibraryStatus cnainterface_addTeamMember(const std::string& team, const std::string& member)
{
    return changeHost([&] { return cnaAddTeamMember(team.c_str(), member.c_str()); });
}

LibraryStatus cnainterface_removeTeamMember(const std::string& team, const std::string& member)
{
    return changeHost([&] { return cnaRemoveTeamMember(team.c_str(), member.c_str()); });
}

LibraryStatus cnainterface_changeTeamConfigMode(TeamConfig& config, std::uint32_t mode)
{
    return callLibrary([&] { return cnaChangeTeamConfigMode(&config, mode); });
}

LibraryStatus cnainterface_getVLANIDListExistingIFs(const std::string& interfaceName, LibraryList<VlanRecord>& vlans,
                                                    std::span<const InterfaceRecord> interfaces)
{
    traceEntry();
    const auto read = [&](VlanRecord** list, std::uint32_t* count) {
        return cnaGetVLANIDListExistingIFs(interfaceName.c_str(), list, count, interfaces.data(), lengthOf(interfaces));
    };
    return mapFailureExcept(CNA_STATUS_NOT_FOUND, fillList(vlans, read));
}

LibraryStatus cnainterface_setVLANIDList(const std::string& interfaceName, std::span<const VlanRecord> vlans)
{
    std::uint32_t result = 0;
    return changeHost([&] { return cnaSetVLANIDList(interfaceName.c_str(), vlans.data(), lengthOf(vlans), &result); });
}

std::optional<std::string> cnainterface_getIfPropertyOptionDescription(std::uint32_t kind, std::uint32_t propertyId,
                                                                       std::uint32_t option)
{
    const char* const text = cnaGetIfPropertyOptionDescription(kind, propertyId, option);
    return text != nullptr ? std::optional<std::string>{text} : std::nullopt;
}

LibraryAnswer cnainterface_getInterfacesQuietly(LibraryList<InterfaceRecord>& interfaces)
{
    return fillList(interfaces,
                    [](InterfaceRecord** list, std::uint32_t* count) { return cnaGetInterfacesV2(list, count, 1); });
}

LibraryStatus cnainterface_saveConfigToFile(const std::string& path)
{
    return callLibrary([&] { return cnaSaveConfigToFile(path.c_str()); });
}

LibraryStatus cnainterface_restoreConfigFromFile(const std::string& path, CNA_RESTORE_CALLBACK callback)
{
    return changeHost([&] { return cnaRestoreConfigFromFile(path.c_str(), callback); });
}
