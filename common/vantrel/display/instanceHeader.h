// The block about the current port that every menu shows above its items.
#pragma once

#include "core/status.h"

// Not 0 when the load could not read the current port's addresses, whose scope id is then unknown.
Status dsp_display_instance_header();
