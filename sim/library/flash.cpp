// Flash contents, flash loads and card reset.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

struct FactoryFlash {
    const char* package;
    const char* firmware;
};

constexpr PerFamily<FactoryFlash> kFactoryFlash{
    .brannot = {"1.09.22", "4.0.58.0"},
    .k5k = {"2.10.05", "4.8.14.0"},
    .rovin = {"2.20.11", "4.12.3.0"},
    .tamsa = {"3.01.17", "5.2.21.0"},
};

} // namespace

void sim::fillFlashVersions(const Adapter& adapter, AdapterProperties& properties)
{
    const Node versions = adapter["versions"];
    const FactoryFlash& factory = kFactoryFlash.of(adapter);
    setText(properties.FlashVersion, versions.get("flash", factory.package));
    setText(properties.MPIFirmwareVersion, versions.get("firmware", factory.firmware));
    setText(properties.PXEBootVersion, versions.get("pxe", "2.0.6.4"));
    setText(properties.UEFIVersion, versions.get("uefi", "1.7.2.0"));
    setText(properties.FCoEFirmwareVersion, versions.get("fcoeFirmware", "3.6.9.0"));
    setText(properties.BoardConfigVersion, versions.get("boardConfig", "1.2.0"));
}

CNA_STATUS cnaGetFlashImageVersion(FlashImageVersion*, const void*, uint32_t)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaGetFlashImageSupportedAdaptersV2(SupportedAdapter**, uint32_t*, char**, const void*, uint32_t)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaGetFlashImageSupportedAdaptersV3(SupportedAdapter**, uint32_t*, char**, const void*, uint32_t)
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaValidateFlashImage(CNA_ADAPTER_HANDLE handle, const void*, uint32_t, uint32_t*)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaPostValidateFlashImage(CNA_ADAPTER_HANDLE handle, const void*, uint32_t)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaLoadFlashImageV3(CNA_ADAPTER_HANDLE handle, const char*, uint8_t, uint8_t, uint8_t,
                               CNA_FLASH_PROGRESS_CALLBACK)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaLoadFlashImageBufferV2(CNA_ADAPTER_HANDLE handle, const void*, uint32_t, uint8_t,
                                     CNA_FLASH_PROGRESS_CALLBACK)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaIsolateMorvekNics()
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaRestoreMorvekNics()
{
    return Call(__func__).onHost(notSimulated);
}

CNA_STATUS cnaGetAdapterBootInfo(CNA_ADAPTER_HANDLE handle, AdapterBootInfo*)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaGetAdapterVersions(CNA_ADAPTER_HANDLE handle, AdapterVersions*)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaIsChipResetSupported(CNA_ADAPTER_HANDLE handle, uint8_t*)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}

CNA_STATUS cnaChipReset(CNA_ADAPTER_HANDLE handle)
{
    return Call(__func__).onAdapter(handle, notSimulated);
}
