/* Discovery: adapters, their ports (PCI functions), aliases and product data. */
#ifndef NETPMXAPI_ADAPTERS_H
#define NETPMXAPI_ADAPTERS_H

#include "netpmxapi/base.h"
#include "netpmxapi/parameters.h"

/* The caller provides this record and cnaGetAdapterProperties takes no size for it, so its 928
   bytes are a layout agreed with the library. Each reserved array is named for the offset where it
   starts: reserved392 follows PXEBootVersion, 360 + 32 = 392. A new field has to be cut out of a
   reserved array, or the fields behind it move. */
typedef struct AdapterProperties {
    uint8_t reserved0[72];
    char Model[32];
    char SerialNumber[32];
    char DriverInformation[128];
    char DriverName[32];
    char DriverVersion[32];
    char MPIFirmwareVersion[32]; /* the running firmware */
    char PXEBootVersion[32];
    uint8_t reserved392[32];
    char UEFIVersion[32];
    uint8_t reserved456[32];
    char BoardConfigVersion[32];
    char ChipModel[32];
    char ChipRevision[32];
    uint8_t reserved584[16];
    /* The four ids fill bytes 600 to 607. CNA_BOARD_ID holds the same four in the opposite order,
       so a board is matched field by field and not by comparing memory. */
    uint16_t VendorID;
    uint16_t DeviceID; /* decides the family */
    uint16_t SubVendorID;
    uint16_t SubSystemID;
    char FCoEFirmwareVersion[32];
    char FCoEDriverVersion[32];
    char FCoELibraryVersion[32];
    char VTDriverVersion[32];
    char VTDriverName[32];
    uint8_t reserved768[64];
    char FlashVersion[32];
    uint8_t reserved864[64];
} AdapterProperties;
/* The size check alone would miss two equally large fields that trade places, and the offset
   checks alone would miss a change in the last reserved array. */
CNA_ASSERT_SIZE(AdapterProperties, 928);
CNA_ASSERT_OFFSET(AdapterProperties, Model, 72);
CNA_ASSERT_OFFSET(AdapterProperties, SerialNumber, 104);
CNA_ASSERT_OFFSET(AdapterProperties, DriverInformation, 136);
CNA_ASSERT_OFFSET(AdapterProperties, DriverName, 264);
CNA_ASSERT_OFFSET(AdapterProperties, DriverVersion, 296);
CNA_ASSERT_OFFSET(AdapterProperties, MPIFirmwareVersion, 328);
CNA_ASSERT_OFFSET(AdapterProperties, PXEBootVersion, 360);
CNA_ASSERT_OFFSET(AdapterProperties, UEFIVersion, 424);
CNA_ASSERT_OFFSET(AdapterProperties, BoardConfigVersion, 488);
CNA_ASSERT_OFFSET(AdapterProperties, ChipModel, 520);
CNA_ASSERT_OFFSET(AdapterProperties, ChipRevision, 552);
CNA_ASSERT_OFFSET(AdapterProperties, VendorID, 600);
CNA_ASSERT_OFFSET(AdapterProperties, DeviceID, 602);
CNA_ASSERT_OFFSET(AdapterProperties, SubVendorID, 604);
CNA_ASSERT_OFFSET(AdapterProperties, SubSystemID, 606);
CNA_ASSERT_OFFSET(AdapterProperties, FCoEFirmwareVersion, 608);
CNA_ASSERT_OFFSET(AdapterProperties, FCoEDriverVersion, 640);
CNA_ASSERT_OFFSET(AdapterProperties, FCoELibraryVersion, 672);
CNA_ASSERT_OFFSET(AdapterProperties, VTDriverVersion, 704);
CNA_ASSERT_OFFSET(AdapterProperties, VTDriverName, 736);
CNA_ASSERT_OFFSET(AdapterProperties, FlashVersion, 832);

/* Three members are records that parameters.h brings in. If one of them changes size, the fields
   behind it move and the build stops at the checks below; WolConfig, for one, has the 272 bytes
   from 520 to 792. */
typedef struct PortProperties {
    CNA_MACADDR MacAddr; /* the active address; all zero for a disabled port */
    CNA_MACADDR PhysicalMacAddr;
    CNA_MACADDR ConfigLocalAdminAddr;
    char Alias[CNA_ALIAS_SIZE];
    char InterfaceName[CNA_INTERFACE_NAME_SIZE];
    uint32_t PortType;
    /* Neither the position in the list from cnaGetAdapterPorts nor PhysicalPort can stand in for
       this number when the port is opened. */
    uint32_t PortNumber;   /* for cnaOpenPortByAdapter */
    uint32_t PhysicalPort; /* from 0 */
    uint32_t PCIFunction;
    uint64_t LinkSpeed;            /* Mbit/s */
    uint32_t LinkStatus;           /* CNA_LINK_* */
    /* The sense is negative: 0 means that the driver can be used, so a record filled with zeros
       claims a working driver. */
    uint8_t FCoEDriverUnavailable; /* missing or disabled */
    uint8_t reserved213[163];
    /* The struct keyword keeps the type apart from the member of the same name. Without it, C++
       compilers such as GCC reject the line because the name changes its meaning within the class. */
    struct JumboFrames JumboFrames;
    /* A set of bits in spite of its name: test it with a mask, as a comparison with 1 misses the
       other combinations. */
    uint32_t LSOEnabled; /* CNA_LSO_* bits */
    uint8_t reserved420[4];
    struct ToeConfig ToeConfig;
    uint8_t TCPConnectionOffloadIPv4Enabled;
    uint8_t reserved481[3];
    uint8_t RSSModeEnabled;
    uint8_t HeaderDataSplitEnabled;
    uint8_t InterruptModerationEnabled;
    uint8_t VLANTaggingEnabled;
    uint8_t LROEnabled;
    uint8_t reserved489[1];
    uint8_t HealthMonitoringEnabled;
    uint8_t PXEEnabled;
    uint8_t reserved492[4];
    uint32_t FlowControl;         /* CNA_MODE_* */
    uint32_t PriorityFlowControl; /* CNA_MODE_* */
    uint8_t reserved504[8];
    uint32_t RxCompletionQueueSize;
    uint32_t RSSRingCount;
    struct WolConfig WolConfig;
    uint32_t ChimneyMode; /* CNA_CHIMNEY_* */
    uint32_t MaxJumboBuffers;
    uint32_t MaxOffloadConnections;
    uint32_t ReceiveBufferCount;
    uint32_t TransmitBufferCount;
    uint32_t PortOptimizationMode; /* CNA_OPTIMIZE_* */
    uint8_t reserved816[64];
} PortProperties;
CNA_ASSERT_SIZE(PortProperties, 880);
CNA_ASSERT_OFFSET(PortProperties, PhysicalMacAddr, 8);
CNA_ASSERT_OFFSET(PortProperties, ConfigLocalAdminAddr, 16);
CNA_ASSERT_OFFSET(PortProperties, Alias, 24);
CNA_ASSERT_OFFSET(PortProperties, InterfaceName, 56);
CNA_ASSERT_OFFSET(PortProperties, PortType, 184);
CNA_ASSERT_OFFSET(PortProperties, PortNumber, 188);
CNA_ASSERT_OFFSET(PortProperties, PhysicalPort, 192);
CNA_ASSERT_OFFSET(PortProperties, PCIFunction, 196);
CNA_ASSERT_OFFSET(PortProperties, LinkSpeed, 200);
CNA_ASSERT_OFFSET(PortProperties, LinkStatus, 208);
CNA_ASSERT_OFFSET(PortProperties, FCoEDriverUnavailable, 212);
CNA_ASSERT_OFFSET(PortProperties, JumboFrames, 376);
CNA_ASSERT_OFFSET(PortProperties, LSOEnabled, 416);
CNA_ASSERT_OFFSET(PortProperties, ToeConfig, 424);
CNA_ASSERT_OFFSET(PortProperties, TCPConnectionOffloadIPv4Enabled, 480);
CNA_ASSERT_OFFSET(PortProperties, RSSModeEnabled, 484);
CNA_ASSERT_OFFSET(PortProperties, HeaderDataSplitEnabled, 485);
CNA_ASSERT_OFFSET(PortProperties, InterruptModerationEnabled, 486);
CNA_ASSERT_OFFSET(PortProperties, VLANTaggingEnabled, 487);
CNA_ASSERT_OFFSET(PortProperties, LROEnabled, 488);
CNA_ASSERT_OFFSET(PortProperties, HealthMonitoringEnabled, 490);
CNA_ASSERT_OFFSET(PortProperties, PXEEnabled, 491);
CNA_ASSERT_OFFSET(PortProperties, FlowControl, 496);
CNA_ASSERT_OFFSET(PortProperties, PriorityFlowControl, 500);
CNA_ASSERT_OFFSET(PortProperties, RxCompletionQueueSize, 512);
CNA_ASSERT_OFFSET(PortProperties, RSSRingCount, 516);
CNA_ASSERT_OFFSET(PortProperties, WolConfig, 520);
CNA_ASSERT_OFFSET(PortProperties, ChimneyMode, 792);
CNA_ASSERT_OFFSET(PortProperties, MaxJumboBuffers, 796);
CNA_ASSERT_OFFSET(PortProperties, MaxOffloadConnections, 800);
CNA_ASSERT_OFFSET(PortProperties, ReceiveBufferCount, 804);
CNA_ASSERT_OFFSET(PortProperties, TransmitBufferCount, 808);
CNA_ASSERT_OFFSET(PortProperties, PortOptimizationMode, 812);

/* An FCoE function that shares the port's physical link. */
typedef struct FCoELinkageEntry {
    /* Raw bytes, like PortName: a Fibre Channel world wide name and not a text, so it has no
       terminator and may contain zero bytes. */
    uint8_t NodeName[8];
    uint8_t PortName[8];
    CNA_MACADDR MacAddr;
    char Description[64];
} FCoELinkageEntry;
CNA_ASSERT_SIZE(FCoELinkageEntry, 88);
CNA_ASSERT_OFFSET(FCoELinkageEntry, PortName, 8);
CNA_ASSERT_OFFSET(FCoELinkageEntry, MacAddr, 16);
CNA_ASSERT_OFFSET(FCoELinkageEntry, Description, 24);

/* Char arrays alone give the record an alignment of 1, so its odd size of 213 bytes needs no
   padding, not even between the elements of an array. */
typedef struct VPDEntry {
    char Tag[4];
    char Value[128];
    char Name[81]; /* holds "UNKNOWN" or "unknown" for a tag that the library does not know */
} VPDEntry;
CNA_ASSERT_SIZE(VPDEntry, 213);
CNA_ASSERT_OFFSET(VPDEntry, Value, 4);
CNA_ASSERT_OFFSET(VPDEntry, Name, 132);

#define CNA_MAX_VPD_ENTRIES 30u

typedef struct AdapterVPDInfo {
    /* Entry n starts at 4 + 213 * n. Keep n below CNA_MAX_VPD_ENTRIES as well as below Count,
       since the array ends after 30 entries. */
    uint32_t Count;
    VPDEntry Entries[CNA_MAX_VPD_ENTRIES];
    /* The entries end at 4 + 30 * 213 = 6394. These two bytes spell out the padding up to 6396,
       the next multiple of 4, which the alignment of Count requires. */
    uint8_t reserved6394[2];
} AdapterVPDInfo;
CNA_ASSERT_SIZE(AdapterVPDInfo, 6396);
CNA_ASSERT_OFFSET(AdapterVPDInfo, Entries, 4);

/* Which of a port's addresses an alias belongs to. */
#define CNA_MAC_PHYSICAL 1u
/* Goes with PortProperties.MacAddr, as CNA_MAC_PHYSICAL goes with PhysicalMacAddr. A disabled port
   has an all-zero active address, which cannot tell it from another disabled port. */
#define CNA_MAC_ACTIVE 2u

/* Discovery goes from this count to cnaOpenAdapter, whose handle the property, VPD and port list
   calls take, and then with a PortNumber from the list to cnaOpenPortByAdapter. The handles end
   with the cache, so the whole chain has to be run again after the cache is deleted. */
CNA_API CNA_STATUS cnaGetNumberOfAdapters(uint32_t* count);
CNA_API CNA_STATUS cnaOpenAdapter(uint32_t index, CNA_ADAPTER_HANDLE* adapter);
CNA_API CNA_STATUS cnaGetAdapterProperties(CNA_ADAPTER_HANDLE adapter, AdapterProperties* properties);
CNA_API CNA_STATUS cnaGetAdapterVPDInfo(CNA_ADAPTER_HANDLE adapter, AdapterVPDInfo* info);

/* The list, which also comes with CNA_STATUS_NOT_ALL_PORTS_AVAILABLE, is released with cnaFreeMem. */
CNA_API CNA_STATUS cnaGetAdapterPorts(CNA_ADAPTER_HANDLE adapter, uint32_t* count, PortProperties** list);
CNA_API CNA_STATUS cnaOpenPortByAdapter(CNA_ADAPTER_HANDLE adapter, uint32_t portNumber, CNA_PORT_HANDLE* port);
CNA_API CNA_STATUS waitForPortReadyWithPortHandle(CNA_PORT_HANDLE port);

/* The list is released with cnaFreeMem. */
CNA_API CNA_STATUS cnaGetFCoELinkage(CNA_PORT_HANDLE port, FCoELinkageEntry** list, uint32_t* count);

CNA_API CNA_STATUS cnaGetAdapterAlias(CNA_ADAPTER_HANDLE adapter, char* alias, uint32_t size);
/* No size goes with the text, so its terminator marks the end. PortProperties.Alias has room for
   31 characters and the terminator. */
CNA_API CNA_STATUS cnaSetAdapterAlias(CNA_ADAPTER_HANDLE adapter, const char* alias);
CNA_API CNA_STATUS cnaSetPortAlias(CNA_PORT_HANDLE port, const char* alias);
CNA_API CNA_STATUS cnaGetAliasByMACAddr(CNA_ADAPTER_HANDLE adapter, uint32_t macKind, CNA_MACADDR address, char* alias,
                                        uint32_t size);
CNA_API CNA_STATUS cnaSetAliasByMACAddr(CNA_ADAPTER_HANDLE adapter, uint32_t macKind, CNA_MACADDR address,
                                        const char* alias);

#endif
