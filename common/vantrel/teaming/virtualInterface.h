// The working record in which one team or VLAN at a time is shown and edited, through the rows of PortParam.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/settings/portParams.h"
#include "vantrel/teaming/teamTypes.h"

#include <map>

constexpr std::uint32_t kMillisPerSecond = 1000;
constexpr std::int32_t kLongestFailbackSeconds = 299;

struct VirtualInterfaceRecord {
    TeamConfig team_cfg{};                 // all zero for a VLAN, and when it cannot be read
    Status team_cfg_status = CLI_ERR_NONE; // of a team's read of it; its values are not shown while it is not 0
    std::string if_key;
    std::uint32_t if_kind = 0; // CNA_IF_KIND_*

    std::string user_name;
    bool nac_applies = false; // the team's mode has network-address settings
    std::uint32_t nac_mode = 0;
    CNA_MACADDR nac_address{};
    TeamType team_type = TeamType::None;
    std::uint32_t failback_mode = 0;
    std::uint32_t failback_delay_ms = 0;

    IfPropertyList prop_list{};
    LibraryStatus prop_list_status;   // not 0: there is no list
    IfPropertyList saved_prop_list{}; // as it was read, to tell the edits by
    IfPropertyList default_prop_list{};
    Status default_prop_list_status = CLI_ERR_NONE;
};

// Valid from one load to the next.
inline VirtualInterfaceRecord virtualInterface;

// Clears the record, for a team that does not exist yet. A name given by a command stays in its row.
void conf_vt_reset_vt_params();

// kFailed for anything but a team of a known mode; the properties are loaded all the same.
Status conf_vt_load_vt_params(const std::string& if_key, std::uint32_t kind);

// The rows of kTeamParameterGroup that apply to the loaded interface.
Status conf_vt_display_current_vt_params();

// Rebuilds the table of teams, so the key must not lie in it. Loads the interface and shows all its values.
Status conf_vt_display_interface_params(const std::string& if_key, std::uint32_t kind);

struct InterfaceEdit {
    std::string if_key;
    std::uint32_t kind = 0;
    bool offerTeamType = false; // a new type is saved at once, before the other questions
    std::string newName;
};

// Rebuilds the table of teams, loads the interface, prompts for everything it has, and offers to save.
Status conf_vt_configure_interface(const InterfaceEdit& edit);

using ParameterValues = std::map<PortParamId, std::string>;

// Checks the values and puts them into the loaded record. 100 for one that is refused, or would not be saved.
Status conf_vt_configure_vt_params(const ParameterValues& values);

std::string_view failbackModeText(std::uint32_t mode);
