/* What every header of the interface needs: the mark of an exported function and the checks of record layouts. */
#ifndef VREL_API_H
#define VREL_API_H

#include "vrel/status.h"

#include <assert.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define VREL_LINKAGE extern "C"
#else
#define VREL_LINKAGE extern
#endif

#if !defined(_WIN32)
#define VREL_API VREL_LINKAGE __attribute__((visibility("default")))
#elif defined(VREL_BUILDING_LIBRARY)
#define VREL_API VREL_LINKAGE __declspec(dllexport)
#else
#define VREL_API VREL_LINKAGE __declspec(dllimport)
#endif

/*
 * The functions that hand a record on to the adapter library, those of npar.h, the SR-IOV and VMQ queries of sriov.h
 * and the flash queries of flash.h, fill the caller's record by one rule:
 * - A null pointer that the function does not allow answers VREL_STATUS_INVALID_CALL_PARAMETER.
 * - The library fills a zeroed record of its own, and only an answer of 0 copies it into the caller's: a failure leaves
 *   the caller's record, array or buffer as it was. (What the caller sets of a record, such as VmqInfo's QueueIndex,
 *   reaches the library.)
 * - A record that can tell an answer that the library did not write, by a field that no answer holds with all bits
 *   set, fails with CLI_ERR_CLI_PMXFAIL when the library answers 0 and leaves it unwritten. Any other field that the
 *   library leaves reads as 0.
 */

#define VREL_ASSERT_SIZE(record, size) static_assert(sizeof(record) == (size), "size of " #record)
#define VREL_ASSERT_OFFSET(record, field, offset) static_assert(offsetof(record, field) == (offset), "place of " #field)

#endif
