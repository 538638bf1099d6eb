// The diagnostic tool, "-mvdiag": a test driver with options of its own, which names a port by its host interface.
#pragma once

#include "framework/parseArgs.h"

// Starts a run of the tool with these words. Without any it prints its help and answers 100.
Status mvdiag_store_args(Words words);

// Takes the options that prepare the run first, and then runs the others in order. Answers the last failure.
Status mvdiag_process();
