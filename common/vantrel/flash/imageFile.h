// Flash image files: reading one whole, and the versions that the adapter library finds in it.
#pragma once

#include "vantrel/adapter/cnaFlash.h"

#include <optional>
#include <vector>

enum class ImageRead { Complete, CannotOpen, CannotRead, NoMemory };

// All of the file or nothing. What is not a regular file (a folder, a pipe, a device), and a file too large for the
// library's 32-bit sizes, cannot be read.
ImageRead readImageFile(const std::string& path, std::vector<std::uint8_t>& image);

// The same, and a line on the error stream names the file and says why it failed.
bool readImageOrReport(const std::string& path, std::vector<std::uint8_t>& image);

// A regular file that opens.
bool image_file_readable(const std::string& path);

// The version text of the whole image.
std::optional<std::string> image_GetImageVersions(const std::string& path);

// kFailed for a file that cannot be read, else the library's status.
LibraryStatus image_GetImageVersions_all(const std::string& path, FlashImageVersion& versions);

void traceImageVersions(const FlashImageVersion& versions);

Status image_update_images_by_instance_viewver(const std::string& path);

// The version that the port's adapter has, and the one that the file would give it.
void image_display_flash_versions(const std::string& path, int instance);
