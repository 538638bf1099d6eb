// The few things that the general options need from the layers above.
#pragma once

#include "core/status.h"

#include <string>

// Tells anyone but an administrator that the operation is refused, and answers that status.
Status requireAdministrator();

// Makes the instance the current port and the current slot of the legacy port objects.
void nicadapter_selectByOption(int instance);

// Whether the 0-based instance is one of the ports that a command can select.
bool nicadapter_isSelectablePort(int instance);

// 104, with the line that says so, for an instance that could not be read; 0 for any other.
Status nicadapter_refuseUnreadPort(int instance);

bool getSuppressionCode_ForceMiniDump();

// A command, menu item or export begins: an unreadable VLAN list may be said again, once.
void VLANS_forget_said_unread_list();

// A command begins: no status that it answers is yet a sum of its ports' or cards' statuses.
void forgetStatusSum();

// Whether the ZIP file or folder holds a VLAN/teaming driver whose version can be read.
bool vtdriver_is_readable_package(const std::string& source);

// LibraryStatus::reason() (framework/libraryStatus.h) needs the adapter library's status texts: it is defined beside
// them, in vantrel/adapter/cnaCall.cpp.
