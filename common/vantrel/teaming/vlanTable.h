// The VLANs of ports and teams, and the table with the information on each VLAN's own interface.
#pragma once

#include "vantrel/adapter/libraryMemory.h"
#include "vantrel/teaming/interfaceInfo.h"

#include <optional>
#include <vector>

struct VlanInfo {
    InterfaceInfo info;
    std::uint16_t id = 0; // 0 is the untagged VLAN
};

// The ports' VLANs, then the teams', as of the last VLANS_load_vlan_info.
const std::vector<VlanInfo>& vlanTable();

// Answers 102 when a list could not be read, else the status of the last query about the last VLAN.
Status VLANS_load_vlan_info();

// The same, after reading a stale interface list again.
Status VLANS_init_vlans();

// 102, with the message that a VLAN list could not be read; the message comes once a command.
Status VLANS_report_unread_list();

// While it is true, an unreadable list is answered but not said. The load of the port model reads the lists for the
// commands that show them, and those say it.
extern bool unread_vlan_list_said;

// An interface without VLANs has an empty list, which is no failure.
Status readVlans(const std::string& interfaceName, LibraryList<VlanRecord>& list);

// For a walk over several interfaces that goes on past an unreadable list, but must not take it for an empty one.
class VlanListReader {
public:
    // Empty also when the list cannot be read.
    LibraryList<VlanRecord> vlansOf(const std::string& interfaceName);

    // Whether that has happened to an interface that can have VLANs.
    bool failed() const { return failed_; }

    // 102, with a message, when it has.
    Status reportFailure() const;

private:
    bool failed_ = false;
};

// Only a team, or a port of ours that is a slave, can have VLANs.
bool mayCarryVlans(std::string_view interfaceName);

// 0 also when the list cannot be read.
std::size_t VLANS_get_interface_vlan_count(const std::string& interfaceName);

// Such as "10,20,0(untag)": as many ids as `maxLength` characters hold.
std::string vlanIdListText(std::span<const VlanRecord> list, std::size_t maxLength);

std::string VLANS_vlan_id_text(std::uint16_t id);
