// The console window. Both calls leave redirected output untouched.
#pragma once

#include <string>

namespace os {

void clearScreen();
void setConsoleTitle(const std::string& title);

} // namespace os
