// Writing the parameters of a team or a VLAN back to the adapter library.
#pragma once

#include "vantrel/teaming/teamTypes.h"

// Saves the working record: its properties when they were changed, and a team's configuration. With `ask` a user at
// the console is asked first. 100 when anything fails.
Status conf_vt_save_extended_params(bool ask);

// Writes the configuration as it is.
Status conf_vt_teams_SAVE(const std::string& if_key, TeamConfig config);

// 100, with the refusal printed, when the team may not have the type.
Status refuseForbiddenTeamType(const std::string& if_key, TeamType type);

// Converts the configuration to the layout of the type and writes it. 100 when the team may not have that type, or
// when the library refuses.
Status changeTeamType(const std::string& if_key, TeamConfig& config, TeamType type);
