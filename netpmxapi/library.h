/* The library itself: loading, feature masks, logging, its cache and its memory. */
#ifndef NETPMXAPI_LIBRARY_H
#define NETPMXAPI_LIBRARY_H

#include "netpmxapi/base.h"

CNA_API CNA_STATUS cnaLoadLibrary(void);
CNA_API CNA_STATUS cnaFreeLibrary(void);

/* Everything below also works while the library is not loaded. */

CNA_API CNA_STATUS cnaGetVersion(char* text, uint32_t size);
/* Null for a status that the library does not know. */
CNA_API const char* cnaGetStatusDescription(CNA_STATUS status);

/* Releases a block that a call handed out through a pointer to a pointer. */
CNA_API CNA_STATUS cnaFreeMem(void* block);

CNA_API CNA_STATUS cnaMVToolsGetAPIFeatures(uint32_t* mask);
CNA_API CNA_STATUS cnaMVToolsSetAPIFeatures(uint32_t mask);
CNA_API CNA_STATUS cnaNparGetAPIFeatures(uint32_t* mask);
CNA_API CNA_STATUS cnaNparSetAPIFeatures(uint32_t mask);
CNA_API CNA_STATUS cnaGetAPIFeatures(uint32_t* mask);
CNA_API CNA_STATUS cnaSetAPIFeatures(uint32_t mask);

CNA_API CNA_STATUS cnaSetEventLogFilter(uint32_t level);
CNA_API CNA_STATUS cnaSetEventLogFile(const char* path);

CNA_API CNA_STATUS cnaSetCacheDataMode(uint8_t enabled);
CNA_API CNA_STATUS cnaRefreshCacheData(void);
CNA_API CNA_STATUS cnaDeleteCacheData(void);
CNA_API CNA_STATUS cnaDeleteCacheHandles(void);

#endif
