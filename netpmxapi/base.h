/* What every part of the interface shares: statuses, handles, addresses and the layout checks. */
#ifndef NETPMXAPI_BASE_H
#define NETPMXAPI_BASE_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

/* A build of the library itself defines this as its platform's export attribute. */
#ifndef CNA_EXPORT
#define CNA_EXPORT
#endif

#ifdef __cplusplus
/* C linkage keeps C++ from mangling the names, so that C and C++ callers link to the same
   functions. */
#define CNA_API extern "C" CNA_EXPORT
#else
#define CNA_API extern CNA_EXPORT
#endif

/* In C11 static_assert is a macro from assert.h, hence that include. CNA_ASSERT_SIZE(CNA_MACADDR,
   8) becomes static_assert(sizeof(CNA_MACADDR) == (8), "size of CNA_MACADDR"); the place of use
   adds the semicolon. */
#define CNA_ASSERT_SIZE(record, size) static_assert(sizeof(record) == (size), "size of " #record)
#define CNA_ASSERT_OFFSET(record, field, offset)                                                                       \
    static_assert(offsetof(record, field) == (offset), "offset of " #record "." #field)

typedef uint32_t CNA_STATUS;

#define CNA_STATUS_SUCCESS 0u
#define CNA_STATUS_INVALID_PARAM 1u
#define CNA_STATUS_BUFFER_TOO_SMALL 2u
#define CNA_STATUS_NO_OS_SUPPORT 3u
#define CNA_STATUS_NON_MORVEK_PORT 4u
#define CNA_STATUS_NOT_FOUND 5u
#define CNA_STATUS_NOT_UNIQUE 6u
#define CNA_STATUS_INVALID_INTERFACE 7u
#define CNA_STATUS_INVALID_PORT_TYPE 8u
#define CNA_STATUS_OUT_OF_RANGE 9u
#define CNA_STATUS_INVALID_HANDLE 10u
#define CNA_STATUS_LIB_NOT_LOADED 11u
#define CNA_STATUS_FILE_ACCESS_ERROR 12u
#define CNA_STATUS_MALLOC_ERROR 13u
#define CNA_STATUS_SYSTEM_ERROR 14u
#define CNA_STATUS_LINK_DOWN 15u
#define CNA_STATUS_ATOMIC_OPERATION 16u
#define CNA_STATUS_DEVICE_BUSY 17u
#define CNA_STATUS_OUT_OF_RESOURCES 18u
#define CNA_STATUS_NOT_AVAILABLE 19u
#define CNA_STATUS_CONFIG_CONFLICT 20u
#define CNA_STATUS_SYNCH_ERROR 21u
#define CNA_STATUS_WINDOWS_COM_ERROR 22u
#define CNA_STATUS_WBEM_CONNECT_ERROR 23u
#define CNA_STATUS_WBEM_SQL_ERROR 24u
#define CNA_STATUS_DEMO_DATA_ERROR 25u
#define CNA_STATUS_FLASH_READ_FAILED 26u
#define CNA_STATUS_FLASH_WRITE_FAILED 27u
#define CNA_STATUS_FLASH_DATA_ERROR 28u
#define CNA_STATUS_NOT_SUPPORTED 29u
/* Not a plain failure: cnaGetAdapterPorts hands out its list with this status too, so a caller
   that gives up on every nonzero status leaks the list. */
#define CNA_STATUS_NOT_ALL_PORTS_AVAILABLE 30u
#define CNA_STATUS_DRIVER_NOT_FOUND 31u
#define CNA_STATUS_IMAGE_MISMATCH 32u
#define CNA_STATUS_IMAGE_CORRUPT 33u
#define CNA_STATUS_DCBX_ERROR 34u
#define CNA_STATUS_MVNIC_NOT_FOUND 35u
#define CNA_STATUS_MVNIC_WPARAM_READ 36u
#define CNA_STATUS_MVNIC_WPARAM_WRITE 37u
#define CNA_STATUS_FCOE_DATA_RETRIEVE 38u
#define CNA_STATUS_REGKEY_NOT_FOUND 39u
#define CNA_STATUS_PCI_LOC_INFO 40u
#define CNA_STATUS_MVTOOLS_ERROR 41u
#define CNA_STATUS_MVVTAPI_ERROR 42u
#define CNA_STATUS_CANNOT_GET_SFP_DATA 43u
#define CNA_STATUS_TIMEOUT 44u
#define CNA_STATUS_NPAR_MGMT_PORT_NOT_FOUND 45u
#define CNA_STATUS_CHIP_RESET_ERROR 46u
#define CNA_STATUS_VPD_PARSE_ERROR 47u
#define CNA_STATUS_INVALID_MACADDR 48u
#define CNA_STATUS_FLASHLOAD_ERROR 49u
#define CNA_STATUS_REBOOT_REQUIRED 50u
/* The numbers have gaps: 51, 69, 70 and 72 to 75 have no name here. A table indexed by status
   needs entries for them, and a switch needs a default. */
#define CNA_STATUS_ILT_SIGNATURE_MISMATCH 52u
#define CNA_STATUS_FLASH_INVALID_DATA_SIGNATURE 53u
#define CNA_STATUS_VALIDATE_FLASH_IMAGE 54u
#define CNA_STATUS_ERROR_UPDATE_CORETUNE_REGION 55u
#define CNA_STATUS_UPDATED_NOT_ACTIVATED 56u
#define CNA_STATUS_BLANK_VPD 57u
#define CNA_STATUS_ERROR_RETRIEVE_VPD 58u
#define CNA_STATUS_BAD_CHECKSUM_VPD 59u
#define CNA_STATUS_ERROR_READ_FLT_IMAGE 60u
#define CNA_STATUS_ERROR_UPDATE_BOOT_CODE_REGION 61u
#define CNA_STATUS_ERROR_UPDATE_REGINIT_REGION 62u
#define CNA_STATUS_ERROR_UPDATE_NIC_BOOT_CODE_REGION 63u
#define CNA_STATUS_ERROR_UPDATE_ISCSI_BOOT_CODE_REGION 64u
#define CNA_STATUS_ERROR_UPDATE_FCOE_BOOT_CODE_REGION 65u
#define CNA_STATUS_ERROR_UPDATE_FIRMWARE_REGION 66u
#define CNA_STATUS_CORRUPT_ILT 67u
#define CNA_STATUS_INCORRECT_CHIP_VERSION 68u
#define CNA_STATUS_ISOLATION_NEEDS_REBOOT 71u
#define CNA_STATUS_MVVTAPI_INVALID_PRIMARY_ERROR 76u

/* Adapter and port handles are valid until the cache is deleted. */
typedef uint32_t CNA_ADAPTER_HANDLE;
/* Both handle types are plain uint32_t, so the compiler accepts an adapter handle where a port
   handle belongs. */
typedef uint32_t CNA_PORT_HANDLE;

/* Sizes of texts, with the terminator. */
#define CNA_ALIAS_SIZE 32u
#define CNA_INTERFACE_NAME_SIZE 128u

/* Loops that print or parse an address run to this length; sizeof(CNA_MACADDR) is 8 and would take
   in the two zero bytes. */
#define CNA_MAC_LENGTH 6u

/* Six address bytes and two zero bytes. All zero means no address. */
typedef struct CNA_MACADDR {
    /* Comparing two addresses as whole records works only while the last two bytes are zero in
       both, so clear them when building an address from six bytes. */
    uint8_t bytes[8];
} CNA_MACADDR;
CNA_ASSERT_SIZE(CNA_MACADDR, 8);

#define CNA_IP_V4 1u
#define CNA_IP_V6 2u

typedef struct IpAddress {
    uint8_t bytes[16]; /* an IPv4 address uses the first four */
    /* 0 is neither of the two kinds, so a record filled with zeros means no address. */
    uint8_t kind;      /* CNA_IP_*; anything else means no address */
    /* Brings the size to 16 + 1 + 7 = 24. With bytes alone the record has an alignment of 1 and
       can follow any field without padding. */
    uint8_t reserved17[7];
} IpAddress;
CNA_ASSERT_SIZE(IpAddress, 24);
CNA_ASSERT_OFFSET(IpAddress, kind, 16);

/* The state of a link or an interface. */
#define CNA_LINK_UP 1u
/* Down is not 0, so compare a state with CNA_LINK_UP; a plain truth test takes a link that is down
   for one that is up. */
#define CNA_LINK_DOWN 2u

#endif
