#include "sim/model/flashImage.h"

#include "sim/model/text.h"

namespace sim {
namespace {

constexpr std::string_view kTitle = "netPMXAPI simulator flash image";
constexpr std::string_view kAdapterKey = "adapter=";

constexpr struct {
    std::string_view key;
    std::string ImageDescription::*text;
} kTexts[] = {
    {"flash=", &ImageDescription::flash},
    {"firmware=", &ImageDescription::firmware},
    {"pxe=", &ImageDescription::pxe},
    {"uefi=", &ImageDescription::uefi},
    {"fcFirmware=", &ImageDescription::fcFirmware},
    {"fcoeFirmware=", &ImageDescription::fcoeFirmware},
    {"chips=", &ImageDescription::chips},
};

// FNV-1a
uint32_t checksumOf(std::string_view bytes)
{
    uint32_t sum = 2166136261u;
    for (const char byte : bytes)
        sum = (sum ^ static_cast<uint8_t>(byte)) * 16777619u;
    return sum;
}

std::string checksumLine(uint32_t checksum)
{
    return formatNumbers("checksum=%08x", checksum);
}

std::string_view takeLine(std::string_view& rest)
{
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    return line;
}

// False for a line that makes no sense.
bool describe(ImageDescription& image, std::string_view line)
{
    for (const auto& [key, text] : kTexts) {
        if (line.starts_with(key)) {
            image.*text = line.substr(key.size());
            return true;
        }
    }
    if (!line.starts_with(kAdapterKey))
        return false;
    SupportedAdapter& ids = image.adapters.emplace_back();
    return std::sscanf(std::string{line.substr(kAdapterKey.size())}.c_str(), "%4x:%4x:%4x:%4x", &ids.DeviceID,
                       &ids.VendorID, &ids.SubSystemID, &ids.SubVendorID) == 4;
}

} // namespace

std::string encodeImage(const ImageDescription& description, std::string_view payload)
{
    std::string body;
    for (const auto& [key, text] : kTexts)
        body.append(key).append(description.*text).append("\n");
    for (const SupportedAdapter& ids : description.adapters)
        body.append(kAdapterKey)
            .append(
                formatNumbers("%04x:%04x:%04x:%04x\n", ids.DeviceID, ids.VendorID, ids.SubSystemID, ids.SubVendorID));
    body.append("\n").append(payload);
    return std::string{kTitle} + '\n' + checksumLine(checksumOf(body)) + '\n' + body;
}

std::optional<Image> decodeImage(std::string_view bytes)
{
    if (takeLine(bytes) != kTitle)
        return std::nullopt;
    const std::string_view statedChecksum = takeLine(bytes);
    Image image;
    image.checksum = checksumOf(bytes);
    if (statedChecksum != checksumLine(image.checksum))
        return std::nullopt;
    for (std::string_view line = takeLine(bytes); !line.empty(); line = takeLine(bytes))
        if (!describe(image, line))
            return std::nullopt;
    return image;
}

} // namespace sim
