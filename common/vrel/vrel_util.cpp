// The exports that convert addresses and look into files.
#include "vrel/exportFrame.h"

#include "vantrel/flash/imageFile.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/ipv6addr.h"

#include <algorithm>

const char* vrel_IPToStr(const IpAddress* address)
{
    static char text[128];
    return handOut(text, [address] { return address != nullptr ? nicadapter_IPaddToStr(*address) : ""; });
}

const char* vrel_IPv4ToStr(const uint8_t* fourBytes)
{
    static char text[128];
    return handOut(text, [fourBytes] { return fourBytes != nullptr ? cfi_IPv4addToStr({fourBytes, 4}) : ""; });
}

const char* vrel_IPv6ToStr(const uint8_t* sixteenBytes)
{
    static char text[128];
    return handOut(text, [sixteenBytes] {
        return sixteenBytes != nullptr ? cfi_ipv6_to_str(std::span<const std::uint8_t, 16>{sixteenBytes, 16}) : "";
    });
}

const char* vrel_MACToStr(const uint8_t* sixBytes)
{
    static char text[24];
    CNA_MACADDR address{};
    if (sixBytes != nullptr)
        std::copy_n(sixBytes, CNA_MAC_LENGTH, address.bytes);
    return handOut(text, [&address] { return nicadapter_MACADDRToStr(address); });
}

VrelStatus vrel_GetImageVersions(const char* file, char* version, int32_t size)
{
    return guarded([&] {
        traceEntry("vrel_GetImageVersions");
        if (file != nullptr && version != nullptr && size > 0) {
            const std::optional<std::string> found = image_GetImageVersions(file);
            if (!found) {
                trace("Failed image_GetImageVersions rc = %d\n", kFailed);
            } else if (found->size() >= static_cast<std::size_t>(size)) {
                // A version cut to the caller's buffer would be another version.
                trace("The version %s does not fit a buffer of %d bytes\n", *found, size);
            } else {
                copyText({version, static_cast<std::size_t>(size)}, *found);
                trace("File                : %s\n", file);
                trace("Flash Image Version : %s\n", version);
                return CLI_ERR_NONE;
            }
        }
        trace("Unable to determine Flash Image Version for file: %s\n", file);
        return CLI_ERR_CLI_INV;
    });
}
