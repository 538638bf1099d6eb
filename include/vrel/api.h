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

#define VREL_ASSERT_SIZE(record, size) static_assert(sizeof(record) == (size), "size of " #record)
#define VREL_ASSERT_OFFSET(record, field, offset) static_assert(offsetof(record, field) == (offset), "place of " #field)

#endif
