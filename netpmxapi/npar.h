/* NIC partitioning and the embedded switch. An adapter is addressed by the name of its management function. */
#ifndef NETPMXAPI_NPAR_H
#define NETPMXAPI_NPAR_H

#include "netpmxapi/base.h"

#define CNA_NPAR_NAME_SIZE 64u
#define CNA_NPAR_SERIAL_SIZE 32u
#define CNA_NPAR_FUNCTION_COUNT 8u
#define CNA_NPAR_MAX_MGMT_FUNCTIONS 128u

/* A PCI function capability mask with both of these bits belongs to a partitioned adapter. */
#define CNA_NPAR_ENABLED_BITS 0x80000002u

typedef struct NparMgmtFunction {
    char Name[CNA_NPAR_NAME_SIZE];
} NparMgmtFunction;
CNA_ASSERT_SIZE(NparMgmtFunction, 64);

typedef struct NparAdapterCapabilities {
    uint8_t reserved0[1];
    uint8_t NparNotCna;
    uint8_t reserved2[46];
} NparAdapterCapabilities;
CNA_ASSERT_SIZE(NparAdapterCapabilities, 48);
CNA_ASSERT_OFFSET(NparAdapterCapabilities, NparNotCna, 1);

typedef struct NparPCIFunctionConfig {
    uint8_t Bytes[408];
} NparPCIFunctionConfig;
CNA_ASSERT_SIZE(NparPCIFunctionConfig, 408);

typedef struct NparRegionEntry {
    uint8_t reserved0[4];
    uint32_t FunctionWord;
    uint8_t PhysicalPort;
    uint8_t reserved9[247];
} NparRegionEntry;
CNA_ASSERT_SIZE(NparRegionEntry, 256);
CNA_ASSERT_OFFSET(NparRegionEntry, FunctionWord, 4);
CNA_ASSERT_OFFSET(NparRegionEntry, PhysicalPort, 8);

/* Entry n describes PCI function n. */
typedef struct NparActiveRegion {
    NparRegionEntry Functions[CNA_NPAR_FUNCTION_COUNT];
} NparActiveRegion;
CNA_ASSERT_SIZE(NparActiveRegion, 2048);

/* The following records pass between the host program and the library unread. Their arrays go by PCI function. */

typedef struct NparPartition {
    uint32_t Enabled;
    uint32_t MinBandwidth; /* percent */
    uint32_t MaxBandwidth; /* percent */
} NparPartition;

typedef struct NparConfig {
    NparPartition Functions[CNA_NPAR_FUNCTION_COUNT];
} NparConfig;
CNA_ASSERT_SIZE(NparConfig, 96);

typedef struct NparESwitchPort {
    uint32_t VlanId; /* 0 for none */
    uint32_t Promiscuous;
    uint32_t AntiMacSpoof;
} NparESwitchPort;

typedef struct NparESwitchConfig {
    NparESwitchPort Functions[CNA_NPAR_FUNCTION_COUNT];
} NparESwitchConfig;
CNA_ASSERT_SIZE(NparESwitchConfig, 96);

typedef struct NparPortMirrorConfig {
    uint32_t Enabled;
    uint32_t SourceFunction;
    uint32_t TargetFunction;
} NparPortMirrorConfig;
CNA_ASSERT_SIZE(NparPortMirrorConfig, 12);

typedef struct NparMacTable {
    CNA_MACADDR Functions[CNA_NPAR_FUNCTION_COUNT];
} NparMacTable;
CNA_ASSERT_SIZE(NparMacTable, 64);

typedef struct NparESwitchCounters {
    uint64_t RxFrames;
    uint64_t TxFrames;
} NparESwitchCounters;

/* The global statistics are the exception: entry n sums up physical port n. */
typedef struct NparESwitchStatistics {
    NparESwitchCounters Entries[CNA_NPAR_FUNCTION_COUNT];
} NparESwitchStatistics;
CNA_ASSERT_SIZE(NparESwitchStatistics, 128);

/* `functions` has room for CNA_NPAR_MAX_MGMT_FUNCTIONS names; *count is the number written. */
CNA_API CNA_STATUS cnaNparGetMgmtFunc(NparMgmtFunction* functions, uint32_t* adapterCount, uint32_t* count);
CNA_API CNA_STATUS cnaNparGetAdapterCapabilities(const char* managementFunction, NparAdapterCapabilities* capabilities);
/* The text has room for CNA_NPAR_SERIAL_SIZE characters. */
CNA_API CNA_STATUS cnaNparGetSerialID(const char* managementFunction, char* serialId);
CNA_API CNA_STATUS cnaNparGetPCIFunctionConfig(const char* managementFunction, NparPCIFunctionConfig* config);
CNA_API CNA_STATUS cnaNparGetPCIFunctionConfigBySerialID(const char* serialId, NparPCIFunctionConfig* config);
CNA_API CNA_STATUS cnaNparK5KReadActiveNparRegion(const char* managementFunction, uint32_t size, void* buffer);
CNA_API CNA_STATUS cnaNparK5KWriteActiveNparRegion(const char* managementFunction, uint32_t size, const void* buffer);
/* *size counts bytes. Without a buffer the call fails and sets it to the size needed. */
CNA_API CNA_STATUS cnaNparGetPCIFunctionCapabilityMasks(const char* managementFunction, uint32_t* masks,
                                                        uint32_t* size);
CNA_API CNA_STATUS cnaNparGetFeatureExclusivityMask(const char* managementFunction, uint32_t* mask);
CNA_API CNA_STATUS cnaNparGetFeatureMask(const char* managementFunction, uint32_t* mask);
CNA_API CNA_STATUS cnaNparGetNparConfig(const char* managementFunction, NparConfig* config);
CNA_API CNA_STATUS cnaNparSetNparConfig(const char* managementFunction, const NparConfig* config);
CNA_API CNA_STATUS cnaNparGetESwitchConfig(const char* managementFunction, NparESwitchConfig* config);
CNA_API CNA_STATUS cnaNparSetESwitchConfig(const char* managementFunction, const NparESwitchConfig* config);
CNA_API CNA_STATUS cnaNparGetPortMirrorConfig(const char* managementFunction, NparPortMirrorConfig* config);
CNA_API CNA_STATUS cnaNparSetPortMirrorConfig(const char* managementFunction, const NparPortMirrorConfig* config);
CNA_API CNA_STATUS cnaNparGetInterfaceVersion(const char* managementFunction, uint32_t* version);
CNA_API CNA_STATUS cnaNparGetPCIBusID(const char* managementFunction, uint32_t* busId);
CNA_API CNA_STATUS cnaGetNPARCount(const char* key, uint32_t* count);
CNA_API CNA_STATUS cnaNparGetCamRamMacAddr(const char* managementFunction, NparMacTable* table);
CNA_API CNA_STATUS cnaNparGetESwitchVPortStats(const char* managementFunction, NparESwitchStatistics* statistics);
CNA_API CNA_STATUS cnaNparGetESwitchGLBStats(const char* managementFunction, NparESwitchStatistics* statistics);
CNA_API CNA_STATUS cnaNparGetBoardInfo(const char* managementFunction, void* buffer, uint32_t size);

/* The second generation takes the same records in a buffer of stated size. */
CNA_API CNA_STATUS cnaNparGetPCIFunctionConfig_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                  uint32_t* reserved);
CNA_API CNA_STATUS cnaNparGetNparConfig_V2(const char* managementFunction, uint32_t size, void* buffer,
                                           uint32_t* reserved);
CNA_API CNA_STATUS cnaNparSetNparConfig_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                           uint32_t* reserved);
CNA_API CNA_STATUS cnaNparK5KReadActiveNparRegion_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                     uint32_t* reserved);
CNA_API CNA_STATUS cnaNparK5KWriteActiveNparRegion_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                                      uint32_t* reserved);
CNA_API CNA_STATUS cnaNparGetESwitchVPortStats_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                  uint32_t* reserved);
CNA_API CNA_STATUS cnaNparGetESwitchGLBStats_V2(const char* managementFunction, uint32_t size, void* buffer,
                                                uint32_t* reserved);
CNA_API CNA_STATUS cnaNparGetESwitchConfig_V2(const char* managementFunction, uint32_t size, void* buffer,
                                              uint32_t* reserved);
CNA_API CNA_STATUS cnaNparSetESwitchConfig_V2(const char* managementFunction, uint32_t size, const void* buffer,
                                              uint32_t* reserved);

#endif
