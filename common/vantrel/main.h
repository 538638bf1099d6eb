// Start-up and clean-up.
#pragma once

#include "core/status.h"

struct StartOptions {
    bool readConfiguration = true;
    bool kvuToolMode = false;
    bool stopAfterConfiguration = false;
    bool commandLineMode = false;
};

// Everything but the discovery of the adapters. An adapter library that does not load is no failure here.
Status main_start(const StartOptions& options);

// Loads the port model the first time, and reloads it after that.
Status main_load_adapters(bool verbose);

// Reads the configuration again and has the next load compute the feature masks from it.
Status main_reread_configuration(const StartOptions& options);

Status main_stop();
