// Whether a port's firmware captures mini-dumps, and how much: the dump level, which it keeps as a capture mask.
// The functions take kCurrentInstance too.
#pragma once

#include "core/status.h"

#include <optional>

Status image_FWMiniDumpWithCaptureMask_Info(int instance);

// The same under a heading. In interactive mode it shows nothing.
Status image_FWMiniDumpWithCaptureMask_Display(int instance);

// In interactive mode the user is asked for both values. Otherwise the state is required, and the level stays as it is
// unless one is given.
Status image_FWMiniDumpWithCaptureMask_Set(int instance, std::optional<bool> enable, std::optional<int> level);
