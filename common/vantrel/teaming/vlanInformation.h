// Showing and editing the interfaces of the VLANs with one id. Without prompts the id comes from TEAM_INST.
#pragma once

#include "core/status.h"

Status VLANS_DisplayVLANInformation();
Status VLANS_ConfigureVLANParameters();
