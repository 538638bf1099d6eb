// The handler of "-updimages", which an export runs too.
#pragma once

#include "core/status.h"

// Loads the image of "-FWFILE" as "-RESETOPT" says, into the adapter of the selected port or into all.
Status cl2_update_images();
