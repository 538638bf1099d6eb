/* The discovered ports and adapters as records, and addresses as text. */
#ifndef VREL_RECORDS_H
#define VREL_RECORDS_H

#include "netpmxapi/interfaces.h"
#include "vrel/api.h"

/* One port, in short. */
typedef struct DiscoveredAdapterRecord {
    uint8_t reserved0[64];
    uint32_t adapterIndex; /* from 0, like the next two */
    uint32_t instance;
    uint32_t portOrdinal;
    char model[32];
    CNA_MACADDR physicalMac;
    CNA_MACADDR currentMac;
    char serialNumber[64];
    char firmwareVersion[64];
    char adapterAlias[33];
    char portAlias[33];
    uint8_t interfaceDisabled; /* the port is in a team or carries VLANs, and so has no addresses of its own */
    IpAddress ipv4Address;
    uint8_t reserved343[13];
    uint32_t ipv6AddressCount;
    char interfaceName[128];
    uint32_t portType;
    uint32_t portNumber;
    uint32_t physicalPort; /* from 0 */
    uint32_t pciFunction;
    char boardConfigVersion[32];
    uint8_t reserved536[512];
} DiscoveredAdapterRecord;

VREL_ASSERT_SIZE(DiscoveredAdapterRecord, 1048);
VREL_ASSERT_OFFSET(DiscoveredAdapterRecord, physicalMac, 108);
VREL_ASSERT_OFFSET(DiscoveredAdapterRecord, ipv4Address, 319);
VREL_ASSERT_OFFSET(DiscoveredAdapterRecord, ipv6AddressCount, 356);
VREL_ASSERT_OFFSET(DiscoveredAdapterRecord, portType, 488);

/* The adapter that a port belongs to. */
typedef struct AdapterInfoRecord {
    char hostName[64];
    char model[32];
    char chipModel[32];
    char chipRevision[32];
    char adapterAlias[32]; /* "None" when it has none */
    char serialNumber[32];
    CNA_MACADDR physicalMacs[2]; /* of the first two ports; untouched where there is no such port */
    char driverInformation[64];
    char driverName[32];
    char driverVersion[32];
    char firmwareVersion[32];
    char pxeBootVersion[32];
    char teamingDriverName[32];
    char teamingDriverVersion[32];
    char fcoeDriverVersion[32];
    char fcoeFirmwareVersion[32];
    char fcoeLibraryVersion[32];
    char flashVersion[32];
    uint16_t vendorId;
    uint16_t deviceId;
    uint16_t subsystemVendorId;
    uint16_t subsystemId;
    IfResources location; /* of the port; untouched unless locationStatus is 0 */
    VrelStatus locationStatus;
} AdapterInfoRecord;

VREL_ASSERT_SIZE(AdapterInfoRecord, 668);
VREL_ASSERT_OFFSET(AdapterInfoRecord, physicalMacs, 224);
VREL_ASSERT_OFFSET(AdapterInfoRecord, vendorId, 624);

#define VREL_MAX_ADDRESSES 10

/* One port, in full. An alias that is not set reads "None". */
typedef struct PortInfoRecord {
    char hostName[64];
    char model[32];
    char portAlias[33];
    CNA_MACADDR physicalMac;
    char physicalMacAlias[33];
    CNA_MACADDR currentMac;
    char currentMacAlias[33];
    IpAddress ipv4Address;
    IpAddress ipv4SubnetMask;
    IpAddress ipv4DefaultGateway;
    uint8_t dhcpEnabled;
    IpAddress dhcpServers[VREL_MAX_ADDRESSES];
    uint32_t dhcpServerCount;
    IpAddress dnsServers[VREL_MAX_ADDRESSES];
    uint32_t dnsServerCount;
    IpAddress ipv6Addresses[VREL_MAX_ADDRESSES];
    uint32_t ipv6AddressCount;
    uint8_t reserved1016[26];
    uint16_t linkStatus; /* CNA_LINK_UP or CNA_LINK_DOWN */
    char linkText[12];
    uint32_t mtu;
    char scopeId[32];
    uint8_t reserved1092[4];
    uint64_t speedGbps;
    char interfaceDescription[256];
    uint8_t reserved1360[512];
} PortInfoRecord;

VREL_ASSERT_SIZE(PortInfoRecord, 1872);
VREL_ASSERT_OFFSET(PortInfoRecord, physicalMac, 129);
VREL_ASSERT_OFFSET(PortInfoRecord, ipv4Address, 211);
VREL_ASSERT_OFFSET(PortInfoRecord, dhcpServerCount, 524);
VREL_ASSERT_OFFSET(PortInfoRecord, linkStatus, 1042);
VREL_ASSERT_OFFSET(PortInfoRecord, speedGbps, 1096);

/* The number of ports, despite the name, those that could not be read among them. Written also when the load left some
   unread; it answers then as vrel_ReLoadAdapters did: 104, or the status of reading the number of cards. */
VREL_API VrelStatus vrel_GetDiscoveredAdaptersCount(uint32_t* count);

/* Fills a record for each of the first `capacity` ports. `unused` must not be null. A port that could not be read keeps
   its place with an empty record, and the answer is 104; addresses or an adapter's alias that the load could not read
   are left empty, and the answer is the status of that read. */
VREL_API VrelStatus vrel_GetDiscoveredAdaptersInfo(const void* unused, DiscoveredAdapterRecord* records,
                                                   uint32_t capacity);

/* These two answer CLI_ERR_CLI_PORTINV when there is no such port, and leave the current port as it is. Addresses and
   aliases that the load could not read are left empty, and the answer is the status of that read. */
VREL_API VrelStatus vrel_GetAdapterInfo(int32_t instance, AdapterInfoRecord* record);
VREL_API VrelStatus vrel_GetPortInformation(int32_t instance, PortInfoRecord* record);

/* Addresses as text: empty for a null pointer, but "None" for a null or all-zero MAC address. */
VREL_API const char* vrel_IPToStr(const IpAddress* address);
VREL_API const char* vrel_IPv4ToStr(const uint8_t* fourBytes);
VREL_API const char* vrel_IPv6ToStr(const uint8_t* sixteenBytes);
VREL_API const char* vrel_MACToStr(const uint8_t* sixBytes);

/* The version of a flash image file. Any failure, a null pointer or a buffer too small for the whole version included,
   answers CLI_ERR_CLI_INV and leaves the buffer as it was. */
VREL_API VrelStatus vrel_GetImageVersions(const char* file, char* version, int32_t size);

#endif
