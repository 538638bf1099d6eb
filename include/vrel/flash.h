/*
 * Flash updates, card reset and firmware mini-dumps.
 *
 * No update resets a card whose boot settings say that the host boots through it.
 */
#ifndef VREL_FLASH_H
#define VREL_FLASH_H

#include "vrel/flashResult.h"
#include "vrel/frame.h"

/* Records of the adapter library, which netpmxapi/flash.h defines. */
struct AdapterVersions;
struct FlashImageVersion;
struct SupportedAdapter;

typedef struct FlashUpdateRequest {
    uint32_t instance;
    const char* imageFile;
    uint32_t reset; /* 1: activate the image by resetting the card, where that is possible */
} FlashUpdateRequest;

static_assert(sizeof(FlashUpdateRequest) == 24, "FlashUpdateRequest size");
static_assert(offsetof(FlashUpdateRequest, imageFile) == 8, "FlashUpdateRequest layout");
static_assert(offsetof(FlashUpdateRequest, reset) == 16, "FlashUpdateRequest layout");

/* Asks for an image file and whether to reset the card, and updates the port's adapter. */
VREL_API VrelStatus vrel_UpdateFlashBootAndFirmwareImagesInteractive(int32_t instance);

/*
 * Update without a question; interactive mode stays off afterwards. A request without a file answers 0xFFFFFFFF.
 * `result` may be null. It is all zero when the update ended before the load, so go by the status first.
 */
VREL_API VrelStatus vrel_kvutoolFlashUpdate(const FlashUpdateRequest* request);
VREL_API VrelStatus vrel_kvutoolFlashUpdateV2(const FlashUpdateRequest* request, FlashUpdateResult* result);

/* Runs "-updimages" on the port with the file in arguments[1]. The card is reset unless "-RESETOPT" says otherwise. */
VREL_API VrelStatus vrel_UpdateFlash_BootAndFirmwareImages(int32_t instance, const char* const* arguments);

/* 1 when the port's card can be reset; 0 otherwise, and for a port that does not exist. */
VREL_API uint8_t vrel_isCardResetSupported(int32_t instance);

/* Writes CLI_ERR_CLI_FLASH_RESET_ERROR unless `code` is null, and always answers 0. */
VREL_API uint8_t vrel_getFlashResetErrorCode(uint32_t* code);

/* These hand their arguments to the adapter library as they are. The records are filled by the rule of api.h; the list
   and the text are the library's: release them with vrel_cnaFreeMem. The list, its count and the text (null when the
   image names no chip versions) are written only with an answer of 0; an answer of 0 that left the count unwritten
   fails with CLI_ERR_CLI_PMXFAIL. */
VREL_API VrelStatus vrel_GetFlashImageVersion(struct FlashImageVersion* version, const void* image, uint32_t size);
VREL_API VrelStatus vrel_getFlashImageSupportedAdaptersV3(struct SupportedAdapter** list, uint32_t* count,
                                                          char** chipVersions, const void* image, uint32_t size);
VREL_API VrelStatus vrel_GetAdapterVersions(uint32_t adapterHandle, struct AdapterVersions* versions);
VREL_API VrelStatus vrel_GetAdapterVersions_4Inst(int32_t instance, struct AdapterVersions* versions);

/* Asks for a file name and saves a mini-dump of the port's adapter in it. */
VREL_API VrelStatus vrel_FWMiniDump(int32_t instance);

/* Show, and ask for, the port's capture state and dump level. The third only selects the port and pauses. */
VREL_API VrelStatus vrel_MiniDumpWithCaptureMask_Info_Interactive(int32_t instance);
VREL_API VrelStatus vrel_MiniDumpWithCaptureMask_Set_Interactive(int32_t instance);
VREL_API VrelStatus vrel_MiniDumpWithCaptureMask_Generate_Interactive(int32_t instance);

/* Whether the port captures mini-dumps (0: it does not), and the mask of what it captures. */
VREL_API VrelStatus vrel_GetFwMiniDumpState(int32_t instance, uint32_t* state);
VREL_API VrelStatus vrel_SetFwMiniDumpState(int32_t instance, uint32_t state);
VREL_API VrelStatus vrel_GetFwMiniDumpCaptureMask(int32_t instance, uint32_t* mask);
VREL_API VrelStatus vrel_SetFwMiniDumpCaptureMask(int32_t instance, uint32_t mask);

#define VREL_MASK_TO_LEVEL 0u
#define VREL_LEVEL_TO_MASK 1u

/* Converts between a dump level of 0 to 7 and its mask. CLI_ERR_CLI_INV for a value that has no counterpart. */
VREL_API VrelStatus vrel_FwMiniDump_Level_TO_CaptureMask(uint32_t* level, uint32_t* mask, uint32_t direction);

#endif
