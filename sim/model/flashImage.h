// The simulator's own flash image format: lines of text that describe the image, an empty line, and any payload.
#pragma once

#include "netpmxapi/flash.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct ImageDescription {
    std::string flash; // the version of the whole image
    std::string firmware;
    std::string pxe;
    std::string uefi;
    std::string fcFirmware;
    std::string fcoeFirmware;
    std::string chips; // the chip revisions, such as "A0,B0"
    std::vector<SupportedAdapter> adapters;
};

struct Image : ImageDescription {
    uint32_t checksum = 0;
};

std::string encodeImage(const ImageDescription& description, std::string_view payload);

// Nothing for bytes that are no image, or whose checksum is wrong.
std::optional<Image> decodeImage(std::string_view bytes);

} // namespace sim
