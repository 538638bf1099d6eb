// The program's name and version.
#pragma once

#include "core/format.h"

constexpr std::string_view kProgramTitle = "Brenvalta CNA Networking CLI";
constexpr std::string_view kLegalNotice = "Copyright (C) Morvek Corporation. All rights reserved.";

inline std::string app_getProgramVersion()
{
    return formatText("%d.%d.%02d.%02d", 2, 3, 0, 12);
}
