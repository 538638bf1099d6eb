// The trace file and its rotation. Only the print function uses this.
#pragma once

#include "core/status.h"

#include <string>
#include <string_view>

bool apptrace_file_is_open();

// Opens the file for appending, in place of the one that is open.
Status apptrace_open_file(const std::string& path);

// Appends the text, and moves the file to its archive name once it has reached the configured size.
void apptrace_write_file(std::string_view text);

// Closes the file and forgets what the rotation has learnt about its name.
void apptrace_reset_file();
