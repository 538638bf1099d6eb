/* Flash images, card reset and board configuration. */
#ifndef NETPMXAPI_FLASH_H
#define NETPMXAPI_FLASH_H

#include "netpmxapi/base.h"

typedef struct FlashImageVersion {
    uint8_t reserved0[24];
    char ImageVersion[24];
    char FCFirmwareVersion[24];
    char FCoEFirmwareVersions[24];
    char NICFirmwareVersion[24];
    uint8_t reserved120[360];
} FlashImageVersion;
CNA_ASSERT_SIZE(FlashImageVersion, 480);
CNA_ASSERT_OFFSET(FlashImageVersion, ImageVersion, 24);
CNA_ASSERT_OFFSET(FlashImageVersion, FCFirmwareVersion, 48);
CNA_ASSERT_OFFSET(FlashImageVersion, FCoEFirmwareVersions, 72);
CNA_ASSERT_OFFSET(FlashImageVersion, NICFirmwareVersion, 96);

/* Matches every id in a SupportedAdapter. */
#define CNA_ANY_ID 0xFFFFu

typedef struct SupportedAdapter {
    uint32_t DeviceID;
    uint32_t VendorID;
    uint32_t SubSystemID;
    uint32_t SubVendorID;
} SupportedAdapter;
CNA_ASSERT_SIZE(SupportedAdapter, 16);
CNA_ASSERT_OFFSET(SupportedAdapter, VendorID, 4);
CNA_ASSERT_OFFSET(SupportedAdapter, SubSystemID, 8);
CNA_ASSERT_OFFSET(SupportedAdapter, SubVendorID, 12);

typedef struct AdapterBootInfo {
    uint8_t reserved0[2];
    uint8_t iSCSIBootMode; /* 1 to 254: the host boots over iSCSI */
    uint8_t FCBFSEnabled;  /* 1: the host boots from the SAN */
    uint8_t reserved4[132];
} AdapterBootInfo;
CNA_ASSERT_SIZE(AdapterBootInfo, 136);
CNA_ASSERT_OFFSET(AdapterBootInfo, iSCSIBootMode, 2);
CNA_ASSERT_OFFSET(AdapterBootInfo, FCBFSEnabled, 3);

typedef struct AdapterVersions {
    char FlashVersion[32];
    char FirmwareVersion[32];
    char PXEBootVersion[32];
    char UEFIVersion[32];
    char DriverVersion[32];
} AdapterVersions;
CNA_ASSERT_SIZE(AdapterVersions, 160);
CNA_ASSERT_OFFSET(AdapterVersions, FirmwareVersion, 32);
CNA_ASSERT_OFFSET(AdapterVersions, PXEBootVersion, 64);
CNA_ASSERT_OFFSET(AdapterVersions, UEFIVersion, 96);
CNA_ASSERT_OFFSET(AdapterVersions, DriverVersion, 128);

/* The stages that a flash load reports as it completes them. */
#define CNA_FLASH_STAGE_VALIDATE_FILE 1
#define CNA_FLASH_STAGE_FCOE_BOOT_CODE 2
#define CNA_FLASH_STAGE_ISCSI_BOOT_CODE 3
#define CNA_FLASH_STAGE_NIC_BOOT_CODE 4
#define CNA_FLASH_STAGE_REGINIT 5
#define CNA_FLASH_STAGE_BOOT_LOADER 6
#define CNA_FLASH_STAGE_CORETUNE 7
#define CNA_FLASH_STAGE_FIRMWARE 8
#define CNA_FLASH_STAGE_VPD 9
#define CNA_FLASH_STAGE_VALIDATE_UPDATE 103

typedef void (*CNA_FLASH_PROGRESS_CALLBACK)(int32_t stage);

CNA_API CNA_STATUS cnaGetFlashImageVersion(FlashImageVersion* version, const void* image, uint32_t size);
/* The list and the text are released with cnaFreeMem. */
CNA_API CNA_STATUS cnaGetFlashImageSupportedAdaptersV2(SupportedAdapter** list, uint32_t* count, char** chipVersions,
                                                       const void* image, uint32_t size);
CNA_API CNA_STATUS cnaGetFlashImageSupportedAdaptersV3(SupportedAdapter** list, uint32_t* count, char** chipVersions,
                                                       const void* image, uint32_t size);
/* Whether the image suits the adapter. */
CNA_API CNA_STATUS cnaValidateFlashImage(CNA_ADAPTER_HANDLE adapter, const void* image, uint32_t size,
                                         uint32_t* result);
/* Whether the adapter's flash holds the image. */
CNA_API CNA_STATUS cnaPostValidateFlashImage(CNA_ADAPTER_HANDLE adapter, const void* image, uint32_t size);

CNA_API CNA_STATUS cnaLoadFlashImageV3(CNA_ADAPTER_HANDLE adapter, const char* path, uint8_t reset, uint8_t flagA,
                                       uint8_t flagB, CNA_FLASH_PROGRESS_CALLBACK progress);
CNA_API CNA_STATUS cnaLoadFlashImageBufferV2(CNA_ADAPTER_HANDLE adapter, const void* image, uint32_t size,
                                             uint8_t reset, CNA_FLASH_PROGRESS_CALLBACK progress);

/* Take the maker's NICs away from the operating system for an offline update, and give them back. */
CNA_API CNA_STATUS cnaIsolateMorvekNics(void);
CNA_API CNA_STATUS cnaRestoreMorvekNics(void);

CNA_API CNA_STATUS cnaGetAdapterBootInfo(CNA_ADAPTER_HANDLE adapter, AdapterBootInfo* info);
CNA_API CNA_STATUS cnaGetAdapterVersions(CNA_ADAPTER_HANDLE adapter, AdapterVersions* versions);
CNA_API CNA_STATUS cnaIsChipResetSupported(CNA_ADAPTER_HANDLE adapter, uint8_t* supported);
CNA_API CNA_STATUS cnaChipReset(CNA_ADAPTER_HANDLE adapter);

CNA_API CNA_STATUS cnaUpdateBoardConfig(CNA_ADAPTER_HANDLE adapter, const char* path);
CNA_API CNA_STATUS cnaReplaceBoardConfig(CNA_ADAPTER_HANDLE adapter, const char* path);

#endif
