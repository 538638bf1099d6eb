// The adapter library's flash images, card reset and board configuration.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"
#include "vrel/flashResult.h"

// The whole of an image file, which is smaller than 4 GiB.
using FlashImage = std::span<const std::uint8_t>;

// Prints its progress and its outcome. An image that was written but needs a reboot to run is a success.
// The result may be null.
LibraryStatus cnainterface_loadFlashImageV3(CNA_ADAPTER_HANDLE adapter, const std::string& path, bool reset, bool flagA,
                                            bool flagB, FlashUpdateResult* result);

// The steps of an offline update. They answer the library's status unmapped.
LibraryStatus cnainterface_isolateMorvekNics();
LibraryStatus cnainterface_disableAndLoadFlashImageBufferV2(CNA_ADAPTER_HANDLE adapter, FlashImage image, bool reset);
LibraryStatus cnainterface_restoreMorvekNics();

LibraryStatus cnainterface_getFlashImageVersion(FlashImageVersion& version, FlashImage image);
LibraryStatus cnainterface_getFlashImageSupportedAdaptersV2(LibraryList<SupportedAdapter>& adapters,
                                                            std::string& chipVersions, FlashImage image);

// Whether the image suits the adapter.
LibraryStatus cnainterface_ValidateFlashImage(CNA_ADAPTER_HANDLE adapter, FlashImage image, std::uint32_t& result);

// Whether the adapter's flash holds the image.
LibraryStatus cnainterface_PostValidateFirmwareImage(CNA_ADAPTER_HANDLE adapter, FlashImage image);

LibraryStatus cnainterface_getAdapterBootInfo(CNA_ADAPTER_HANDLE adapter, AdapterBootInfo& info);

// Where the configuration suppresses the reset of this adapter, both succeed without a call: not supported, not done.
LibraryStatus cnainterface_isChipResetSupported(CNA_ADAPTER_HANDLE adapter, bool& supported);
LibraryStatus cnainterface_chipReset(CNA_ADAPTER_HANDLE adapter);

// Both print the library's text of a failure, except for read, write, mismatch and corruption, which the caller words.
LibraryStatus cnainterface_updateBoardConfig(CNA_ADAPTER_HANDLE adapter, const std::string& path);
LibraryStatus cnainterface_replaceBoardConfig(CNA_ADAPTER_HANDLE adapter, const std::string& path);

// For the exports, which hand the host's arguments through as they are.
LibraryStatus cnainterface_GetFlashImageVersion(FlashImageVersion* version, const void* image, std::uint32_t size);
// Writes the three outputs only when the library answered 0 and wrote the list; otherwise it releases what the
// library handed out and leaves them as they were.
LibraryStatus cnainterface_getFlashImageSupportedAdaptersV3(SupportedAdapter** list, std::uint32_t* count,
                                                            char** chipVersions, const void* image, std::uint32_t size);
Status cnainterface_GetAdapterVersions(CNA_ADAPTER_HANDLE adapter, AdapterVersions* versions);
