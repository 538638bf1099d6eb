/* The maker's drivers and utilities that are installed on the host. */
#ifndef NETPMXAPI_DRIVERS_H
#define NETPMXAPI_DRIVERS_H

#include "netpmxapi/base.h"

#define CNA_DRIVER_NIC 1u
#define CNA_DRIVER_FCOE 2u
#define CNA_DRIVER_ISCSI 3u
#define CNA_DRIVER_TEAMING 4u

/* A driver list is this header followed by Count DriverListEntry records. */
typedef struct DriverListHeader {
    uint8_t is5XDriverInstalled;
    uint8_t reserved1[11];
    uint32_t Count;
} DriverListHeader;
CNA_ASSERT_SIZE(DriverListHeader, 16);
CNA_ASSERT_OFFSET(DriverListHeader, Count, 12);

typedef struct DriverListEntry {
    uint32_t DriverType; /* CNA_DRIVER_* */
    char Name[256];
} DriverListEntry;
CNA_ASSERT_SIZE(DriverListEntry, 260);
CNA_ASSERT_OFFSET(DriverListEntry, Name, 4);

/* The two families of the VLAN/teaming driver: the first serves Brannot, the second the K5 generation and later. */
typedef struct VTDriverInfo {
    char DriverVersion[32];
    char DriverFileName[32];
    char DriverDate[32];
    char DriverPath[1024];
    char IMDriverVersion[32];
    char IMDriverFileName[32];
    char IMDriverDate[32];
    uint8_t DriverLoaded;
    uint8_t IMDriverLoaded;
    uint8_t reserved1218[58];
} VTDriverInfo;
CNA_ASSERT_SIZE(VTDriverInfo, 1276);
CNA_ASSERT_OFFSET(VTDriverInfo, DriverFileName, 32);
CNA_ASSERT_OFFSET(VTDriverInfo, DriverDate, 64);
CNA_ASSERT_OFFSET(VTDriverInfo, DriverPath, 96);
CNA_ASSERT_OFFSET(VTDriverInfo, IMDriverVersion, 1120);
CNA_ASSERT_OFFSET(VTDriverInfo, IMDriverFileName, 1152);
CNA_ASSERT_OFFSET(VTDriverInfo, IMDriverDate, 1184);
CNA_ASSERT_OFFSET(VTDriverInfo, DriverLoaded, 1216);
CNA_ASSERT_OFFSET(VTDriverInfo, IMDriverLoaded, 1217);

/* With CNA_STATUS_BUFFER_TOO_SMALL, *size is the size needed. */
CNA_API CNA_STATUS cnaGetMorvekDrivers(void* list, uint32_t* size);
CNA_API CNA_STATUS cnaGetVTDriverInfo(VTDriverInfo* info, uint8_t refresh);
CNA_API CNA_STATUS cnaGetDriverUtilPath(const char* utility, char* path, uint32_t size);

#endif
