// Flash images for the simulated adapters: writeFile("new.img", makeImage(imageFor(CNA_DEVICE_ID_K5K_FIRST))).
#pragma once

#include "netpmxapi/deviceIds.h"
#include "sim/model/flashImage.h"

// Suits every board and chip revision with that device id; CNA_ANY_ID suits all adapters. By default it is newer than
// what any adapter starts with.
inline sim::ImageDescription imageFor(uint32_t deviceId, const std::string& version = "6.01.02")
{
    return {.flash = version,
            .firmware = "7.3.4.0",
            .pxe = "2.1.0.0",
            .uefi = "1.8.0.0",
            .fcFirmware = "5.5.0.0",
            .fcoeFirmware = "3.8.0.0",
            .chips = "A0,A1,B0,B2",
            .adapters = {{deviceId, CNA_VENDOR_ID, CNA_ANY_ID, CNA_ANY_ID}}};
}

inline std::string makeImage(const sim::ImageDescription& description, size_t payloadSize = 64)
{
    return sim::encodeImage(description, std::string(payloadSize, '\xA5'));
}
