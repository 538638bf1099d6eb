// Where the driver files come from: the folders of the installation directory, or a folder or archive of the user's.
#pragma once

#include "vantrel/support/versions.h"

constexpr std::string_view kFirstFamilyInf = "mvvtidmp.inf";

struct DriverPackage {
    std::string folder;
    std::optional<DriverVersion> version; // nothing when its INF does not tell
};

// The source in "-VTDRIVERFILE" when that holds a readable one, else the folder packaged for this Windows. An archive
// is unpacked into the work folder.
DriverPackage firstFamilyPackage();

// The driver files packaged for this Windows, and the tool that installs them.
DriverPackage secondFamilyPackage();
std::string secondFamilySetupTool();
