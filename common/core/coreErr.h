// Reports a status to the user.
#pragma once

#include "core/status.h"

// Prints the text of a status and its number as two error lines; nothing for success.
void Core_PrintReturnCodeMessage(Status status);
