// The adapter library's teams and VLANs, and the file in which it saves both. A team goes by its interface name.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

#include <optional>

LibraryStatus cnainterface_getTeamingSettings(TeamingSettings& settings);
LibraryStatus cnainterface_setTeamingSettings(const TeamingSettings& settings);

LibraryStatus cnainterface_createTeam(const TeamConfig& config, std::string& team);
LibraryStatus cnainterface_deleteTeam(const std::string& team);
LibraryStatus cnainterface_getTeamProperties(const std::string& team, TeamProperties& properties);
LibraryStatus cnainterface_getTeamConfig(const std::string& team, TeamConfig& config);
LibraryStatus cnainterface_setTeamConfig(const std::string& team, const TeamConfig& config);
LibraryStatus cnainterface_addTeamMember(const std::string& team, const std::string& member);
LibraryStatus cnainterface_removeTeamMember(const std::string& team, const std::string& member);

// Converts the record to the layout of another mode; no team is changed.
LibraryStatus cnainterface_changeTeamConfigMode(TeamConfig& config, std::uint32_t mode);

// CLI_ERR_PMX_NOT_FOUND means that the interface has no VLAN.
LibraryStatus cnainterface_getVLANIDListExistingIFs(const std::string& interfaceName, LibraryList<VlanRecord>& vlans,
                                                    std::span<const InterfaceRecord> interfaces);

// Replaces all VLANs of the interface.
LibraryStatus cnainterface_setVLANIDList(const std::string& interfaceName, std::span<const VlanRecord> vlans);

// The text of one option of an interface property; nothing when the library gave none.
std::optional<std::string> cnainterface_getIfPropertyOptionDescription(std::uint32_t kind, std::uint32_t propertyId,
                                                                       std::uint32_t option);

// The host's interfaces as they are now, without a word to the user. Answers the library's own status.
LibraryAnswer cnainterface_getInterfacesQuietly(LibraryList<InterfaceRecord>& interfaces);

LibraryStatus cnainterface_saveConfigToFile(const std::string& path);
LibraryStatus cnainterface_restoreConfigFromFile(const std::string& path, CNA_RESTORE_CALLBACK callback);
