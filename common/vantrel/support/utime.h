// Checkpoints that trace how long the stages of a slow operation take.
#pragma once

#include <string_view>

// Makes now both the first and the last checkpoint.
void utime_restart();

// Traces the seconds since the last and since the first checkpoint, and sets a new one.
void utime_trace_elapsed(std::string_view label = {});
