// One reading of the configuration file, which depends on the tool mode and steers the adapter library's log too.
#pragma once

// The announcing pass names the file on the console and warns of bad mask tokens. A missing file changes nothing.
void main_load_configuration(bool announce);

// The adapter library's event-log filter that lets nothing through.
constexpr unsigned kEventLogOff = 5;
