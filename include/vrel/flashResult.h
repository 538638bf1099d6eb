/* The outcome of a flash update, for a host that has to decide whether to reboot. */
#ifndef VREL_FLASH_RESULT_H
#define VREL_FLASH_RESULT_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

/* Each flag is 1 or 0. */
typedef struct FlashUpdateResult {
    uint32_t failed;
    uint32_t rebootRequired; /* the new image is written, but runs only after a reboot */
    uint32_t cardReset;      /* a reset of the card was carried out or attempted */
    uint32_t reserved[2];    /* always 0 */
} FlashUpdateResult;

static_assert(sizeof(FlashUpdateResult) == 20, "FlashUpdateResult size");
static_assert(offsetof(FlashUpdateResult, rebootRequired) == 4, "FlashUpdateResult layout");
static_assert(offsetof(FlashUpdateResult, cardReset) == 8, "FlashUpdateResult layout");

#endif
