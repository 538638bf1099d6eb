// Holding an image file against an adapter, before and after a load.
#pragma once

#include "core/status.h"
#include "vantrel/adapter/appCNAInterface.h"

#include <string>

// Whether the image suits the port's adapter. An image for another adapter is a success with `mismatch` set.
LibraryStatus image_ValidateImage(const std::string& path, int instance, bool& mismatch);

// Whether the flash of the port's adapter holds the image. Prints the outcome and answers the library's status.
LibraryStatus image_validate_images_by_instance_implementation(int instance, const std::string& path);
