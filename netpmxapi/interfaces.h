/* The host's network interfaces (ports, teams, VLANs, other makers' NICs), their addresses and their properties. */
#ifndef NETPMXAPI_INTERFACES_H
#define NETPMXAPI_INTERFACES_H

#include "netpmxapi/base.h"

typedef struct InterfaceRecord {
    CNA_MACADDR MacAddr;
    CNA_MACADDR PhysicalMacAddr;
    char Name[CNA_INTERFACE_NAME_SIZE]; /* the key, a GUID text */
    char Description[256];
    char PortId[32];
    uint32_t IfIndex;
    uint32_t Status; /* CNA_LINK_*; anything else is an error */
    uint32_t IfType;
    uint32_t PortNdx;
    uint8_t IsMorvek; /* of the maker's adapters, or a team of them */
    uint8_t IsTeam;
    uint8_t IsVLAN;
    uint8_t IsSlave; /* in a team or carrying VLANs, so its own addresses are not in use */
    uint32_t MTU;
    uint8_t reserved456[8];
    uint8_t IsCNA;
    uint8_t reserved465[27];
} InterfaceRecord;
CNA_ASSERT_SIZE(InterfaceRecord, 492);
CNA_ASSERT_OFFSET(InterfaceRecord, PhysicalMacAddr, 8);
CNA_ASSERT_OFFSET(InterfaceRecord, Name, 16);
CNA_ASSERT_OFFSET(InterfaceRecord, Description, 144);
CNA_ASSERT_OFFSET(InterfaceRecord, PortId, 400);
CNA_ASSERT_OFFSET(InterfaceRecord, IfIndex, 432);
CNA_ASSERT_OFFSET(InterfaceRecord, Status, 436);
CNA_ASSERT_OFFSET(InterfaceRecord, IfType, 440);
CNA_ASSERT_OFFSET(InterfaceRecord, PortNdx, 444);
CNA_ASSERT_OFFSET(InterfaceRecord, IsMorvek, 448);
CNA_ASSERT_OFFSET(InterfaceRecord, IsTeam, 449);
CNA_ASSERT_OFFSET(InterfaceRecord, IsVLAN, 450);
CNA_ASSERT_OFFSET(InterfaceRecord, IsSlave, 451);
CNA_ASSERT_OFFSET(InterfaceRecord, MTU, 452);
CNA_ASSERT_OFFSET(InterfaceRecord, IsCNA, 464);

typedef struct IfResources {
    uint32_t Resources[4];
    uint8_t reserved16[4];
    uint32_t BusNo;
    uint32_t DeviceNo;
    uint32_t FunctionNo;
} IfResources;
CNA_ASSERT_SIZE(IfResources, 32);
CNA_ASSERT_OFFSET(IfResources, BusNo, 20);
CNA_ASSERT_OFFSET(IfResources, DeviceNo, 24);
CNA_ASSERT_OFFSET(IfResources, FunctionNo, 28);

typedef struct IfDriver {
    char Provider[32];
    char Name[256];
    char FileName[256];
    char Version[32];
    char Date[40];
} IfDriver;
CNA_ASSERT_SIZE(IfDriver, 616);
CNA_ASSERT_OFFSET(IfDriver, Name, 32);
CNA_ASSERT_OFFSET(IfDriver, FileName, 288);
CNA_ASSERT_OFFSET(IfDriver, Version, 544);
CNA_ASSERT_OFFSET(IfDriver, Date, 576);

/* The address lists are released together with the record. */
typedef struct IPProperties {
    uint32_t Valid; /* 0 when the record holds no data */
    uint8_t DHCPEnabled;
    uint8_t reserved5[3];
    IpAddress IPv4Address;
    IpAddress IPv4SubnetMask;
    IpAddress IPv4DefaultGateway;
    IpAddress IPv6DefaultRouter;
    uint32_t IPv6AddressCount;
    uint32_t DHCPServerCount;
    uint32_t DNSServerCount;
    char ScopeId[32];
    uint8_t reserved148[4];
    IpAddress* IPv6Addresses;
    IpAddress* DHCPServers;
    IpAddress* DNSServers;
} IPProperties;
CNA_ASSERT_SIZE(IPProperties, 176);
CNA_ASSERT_OFFSET(IPProperties, DHCPEnabled, 4);
CNA_ASSERT_OFFSET(IPProperties, IPv4Address, 8);
CNA_ASSERT_OFFSET(IPProperties, IPv4SubnetMask, 32);
CNA_ASSERT_OFFSET(IPProperties, IPv4DefaultGateway, 56);
CNA_ASSERT_OFFSET(IPProperties, IPv6DefaultRouter, 80);
CNA_ASSERT_OFFSET(IPProperties, IPv6AddressCount, 104);
CNA_ASSERT_OFFSET(IPProperties, DHCPServerCount, 108);
CNA_ASSERT_OFFSET(IPProperties, DNSServerCount, 112);
CNA_ASSERT_OFFSET(IPProperties, ScopeId, 116);
CNA_ASSERT_OFFSET(IPProperties, IPv6Addresses, 152);
CNA_ASSERT_OFFSET(IPProperties, DHCPServers, 160);
CNA_ASSERT_OFFSET(IPProperties, DNSServers, 168);

/* Interface kinds. */
#define CNA_IF_KIND_PORT 1u
#define CNA_IF_KIND_TEAM 2u
#define CNA_IF_KIND_VLAN 3u

/* Property ids. */
#define CNA_IFP_JUMBO_PACKET_SIZE 1u
#define CNA_IFP_LSO_IPV4_V1 2u
#define CNA_IFP_LSO_IPV4_V2 3u
#define CNA_IFP_LSO_IPV6_V2 4u
#define CNA_IFP_CHECKSUM_OFFLOAD_IPV4 5u
#define CNA_IFP_UDP_CHECKSUM_OFFLOAD_IPV4 6u
#define CNA_IFP_TCP_CHECKSUM_OFFLOAD_IPV4 7u
#define CNA_IFP_UDP_CHECKSUM_OFFLOAD_IPV6 8u
#define CNA_IFP_TCP_CHECKSUM_OFFLOAD_IPV6 9u
#define CNA_IFP_LARGE_RECV_OFFLOAD 10u
#define CNA_IFP_RSS 11u

#define CNA_IFP_TYPE_STRING 1u
#define CNA_IFP_TYPE_NUMERIC 2u
#define CNA_IFP_TYPE_ENUM 3u

typedef struct IfProperty {
    uint32_t Id;
    uint8_t reserved4[4];
    uint32_t ValueType; /* CNA_IFP_TYPE_* */
    uint32_t Value;
    char ValueText[32];
    uint8_t Options[16];
    uint8_t OptionCount;
    uint8_t reserved65[7];
    uint32_t Minimum;
    uint32_t Maximum;
} IfProperty;
CNA_ASSERT_SIZE(IfProperty, 80);
CNA_ASSERT_OFFSET(IfProperty, ValueType, 8);
CNA_ASSERT_OFFSET(IfProperty, Value, 12);
CNA_ASSERT_OFFSET(IfProperty, ValueText, 16);
CNA_ASSERT_OFFSET(IfProperty, Options, 48);
CNA_ASSERT_OFFSET(IfProperty, OptionCount, 64);
CNA_ASSERT_OFFSET(IfProperty, Minimum, 72);
CNA_ASSERT_OFFSET(IfProperty, Maximum, 76);

#define CNA_MAX_IF_PROPERTIES 32u

typedef struct IfPropertyList {
    IfProperty Properties[CNA_MAX_IF_PROPERTIES];
    uint32_t Count;
    uint8_t reserved2564[4];
} IfPropertyList;
CNA_ASSERT_SIZE(IfPropertyList, 2568);
CNA_ASSERT_OFFSET(IfPropertyList, Count, 2560);

/* The lists and the IP properties are released with cnaFreeMem. */
CNA_API CNA_STATUS cnaGetInterfaces(InterfaceRecord** list, uint32_t* count);
CNA_API CNA_STATUS cnaGetInterfacesV2(InterfaceRecord** list, uint32_t* count, uint8_t refresh);
CNA_API CNA_STATUS cnaGetIPPropertiesV2(const char* interfaceName, IPProperties** properties, uint8_t refresh);

CNA_API CNA_STATUS cnaGetInterface(const char* interfaceName, InterfaceRecord* record);
CNA_API CNA_STATUS cnaGetIfResources(const char* interfaceName, IfResources* resources);
CNA_API CNA_STATUS cnaGetIfDriver(const char* interfaceName, IfDriver* driver);

CNA_API CNA_STATUS cnaGetDefaultIfPropertyList(uint32_t kind, IfPropertyList* list);
CNA_API CNA_STATUS cnaGetIfPropertyList(const char* interfaceName, IfPropertyList* list);
CNA_API CNA_STATUS cnaSetIfPropertyList(const char* interfaceName, const IfPropertyList* list);
/* Both may answer null. */
CNA_API const char* cnaGetIfPropertyDescription(uint32_t kind, uint32_t propertyId);
CNA_API const char* cnaGetIfPropertyOptionDescription(uint32_t kind, uint32_t propertyId, uint32_t option);

#endif
