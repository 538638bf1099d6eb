/* Teams, VLANs and the file in which both are saved. */
#ifndef NETPMXAPI_TEAMING_H
#define NETPMXAPI_TEAMING_H

#include "netpmxapi/base.h"

#define CNA_TEAM_MODE_FAIL_OVER 1u
#define CNA_TEAM_MODE_DYNAMIC 4u
#define CNA_TEAM_MODE_STATIC 7u
#define CNA_TEAM_MODE_LOAD_BALANCED 8u

#define CNA_FAILBACK_NONE 1u
#define CNA_FAILBACK_PREFERRED 2u
#define CNA_FAILBACK_BEST_AVAILABLE 3u

#define CNA_NETWORK_ADDRESS_MAC_BASED 1u
#define CNA_NETWORK_ADDRESS_AUTO 2u

#define CNA_MAX_TEAM_MEMBERS 8u

typedef struct ActiveBackupConfig {
    uint32_t MemberCount;
    char Members[CNA_MAX_TEAM_MEMBERS][CNA_INTERFACE_NAME_SIZE];
    char Primary[CNA_INTERFACE_NAME_SIZE];
    uint32_t FailbackDelayMillis;
    uint8_t reserved1160[52];
    char TeamName[128];
    CNA_MACADDR NetworkAddress;
    uint32_t FailbackMode; /* CNA_FAILBACK_* */
    uint8_t reserved1352[52];
} ActiveBackupConfig;
CNA_ASSERT_SIZE(ActiveBackupConfig, 1404);
CNA_ASSERT_OFFSET(ActiveBackupConfig, Members, 4);
CNA_ASSERT_OFFSET(ActiveBackupConfig, Primary, 1028);
CNA_ASSERT_OFFSET(ActiveBackupConfig, FailbackDelayMillis, 1156);
CNA_ASSERT_OFFSET(ActiveBackupConfig, TeamName, 1212);
CNA_ASSERT_OFFSET(ActiveBackupConfig, NetworkAddress, 1340);
CNA_ASSERT_OFFSET(ActiveBackupConfig, FailbackMode, 1348);

typedef struct LinkAggregationConfig {
    uint32_t MemberCount;
    char Members[CNA_MAX_TEAM_MEMBERS][CNA_INTERFACE_NAME_SIZE];
    char Primary[CNA_INTERFACE_NAME_SIZE];
    uint8_t LacpActive;
    uint8_t reserved1157[7];
    uint32_t FailbackDelayMillis;
    char TeamName[128];
    CNA_MACADDR NetworkAddress;
    uint32_t NetworkAddressMode; /* CNA_NETWORK_ADDRESS_* */
    uint8_t reserved1308[96];
} LinkAggregationConfig;
CNA_ASSERT_SIZE(LinkAggregationConfig, 1404);
CNA_ASSERT_OFFSET(LinkAggregationConfig, Members, 4);
CNA_ASSERT_OFFSET(LinkAggregationConfig, Primary, 1028);
CNA_ASSERT_OFFSET(LinkAggregationConfig, LacpActive, 1156);
CNA_ASSERT_OFFSET(LinkAggregationConfig, FailbackDelayMillis, 1164);
CNA_ASSERT_OFFSET(LinkAggregationConfig, TeamName, 1168);
CNA_ASSERT_OFFSET(LinkAggregationConfig, NetworkAddress, 1296);
CNA_ASSERT_OFFSET(LinkAggregationConfig, NetworkAddressMode, 1304);

typedef struct LoadBalancedConfig {
    uint32_t MemberCount;
    char Members[CNA_MAX_TEAM_MEMBERS][CNA_INTERFACE_NAME_SIZE];
    uint32_t FailbackDelayMillis;
    uint8_t reserved1032[52];
    char TeamName[128];
    CNA_MACADDR NetworkAddress;
    char Primary[CNA_INTERFACE_NAME_SIZE];
    uint32_t NetworkAddressMode; /* CNA_NETWORK_ADDRESS_* */
    uint8_t reserved1352[52];
} LoadBalancedConfig;
CNA_ASSERT_SIZE(LoadBalancedConfig, 1404);
CNA_ASSERT_OFFSET(LoadBalancedConfig, Members, 4);
CNA_ASSERT_OFFSET(LoadBalancedConfig, FailbackDelayMillis, 1028);
CNA_ASSERT_OFFSET(LoadBalancedConfig, TeamName, 1084);
CNA_ASSERT_OFFSET(LoadBalancedConfig, NetworkAddress, 1212);
CNA_ASSERT_OFFSET(LoadBalancedConfig, Primary, 1220);
CNA_ASSERT_OFFSET(LoadBalancedConfig, NetworkAddressMode, 1348);

/* Mode selects the layout. The members lie alike in all three, so activeBackup reaches them in every mode. */
typedef struct TeamConfig {
    uint32_t Mode; /* CNA_TEAM_MODE_* */
    union {
        ActiveBackupConfig activeBackup;       /* fail over */
        LinkAggregationConfig linkAggregation; /* dynamic and static */
        LoadBalancedConfig loadBalanced;
    };
} TeamConfig;
CNA_ASSERT_SIZE(TeamConfig, 1408);
CNA_ASSERT_OFFSET(TeamConfig, activeBackup.TeamName, 1216);
CNA_ASSERT_OFFSET(TeamConfig, linkAggregation.TeamName, 1172);
CNA_ASSERT_OFFSET(TeamConfig, loadBalanced.TeamName, 1088);

typedef struct TeamProperties {
    uint8_t reserved0[136];
    CNA_MACADDR MacAddr;
    uint8_t reserved144[1028];
    uint32_t Mode; /* CNA_TEAM_MODE_* */
    uint8_t reserved1176[152];
} TeamProperties;
CNA_ASSERT_SIZE(TeamProperties, 1328);
CNA_ASSERT_OFFSET(TeamProperties, MacAddr, 136);
CNA_ASSERT_OFFSET(TeamProperties, Mode, 1172);

typedef struct TeamingSettings {
    uint8_t reserved0[4];
    uint32_t b8023adOverCNA; /* 1 allows 802.3ad teams over CNA ports */
} TeamingSettings;
CNA_ASSERT_SIZE(TeamingSettings, 8);
CNA_ASSERT_OFFSET(TeamingSettings, b8023adOverCNA, 4);

typedef struct VlanRecord {
    char InterfaceName[CNA_INTERFACE_NAME_SIZE]; /* the VLAN's own interface; "IGNORE" in a new record */
    char VlanName[256];
    uint16_t VLAN_ID;
    uint8_t reserved386[1];
    uint8_t Tagged;
    uint8_t reserved388[276];
} VlanRecord;
CNA_ASSERT_SIZE(VlanRecord, 664);
CNA_ASSERT_OFFSET(VlanRecord, VlanName, 128);
CNA_ASSERT_OFFSET(VlanRecord, VLAN_ID, 384);
CNA_ASSERT_OFFSET(VlanRecord, Tagged, 387);

typedef struct RestoreStatusEvent {
    uint8_t reserved0[4];
    uint32_t IsError;
    char Text[256];
} RestoreStatusEvent;
CNA_ASSERT_SIZE(RestoreStatusEvent, 264);
CNA_ASSERT_OFFSET(RestoreStatusEvent, IsError, 4);
CNA_ASSERT_OFFSET(RestoreStatusEvent, Text, 8);

typedef void (*CNA_RESTORE_CALLBACK)(const RestoreStatusEvent* event);

CNA_API CNA_STATUS cnaGetTeamingSettings(TeamingSettings* settings);
CNA_API CNA_STATUS cnaSetTeamingSettings(const TeamingSettings* settings);

/* A team is named by the name of its interface. */
CNA_API CNA_STATUS cnaCreateTeam(const TeamConfig* config, char* team, uint32_t size);
CNA_API CNA_STATUS cnaDeleteTeam(const char* team);
CNA_API CNA_STATUS cnaGetTeamConfig(const char* team, TeamConfig* config);
CNA_API CNA_STATUS cnaSetTeamConfig(const char* team, const TeamConfig* config);
CNA_API CNA_STATUS cnaGetTeamProperties(const char* team, TeamProperties* properties);
CNA_API CNA_STATUS cnaAddTeamMember(const char* team, const char* member);
CNA_API CNA_STATUS cnaRemoveTeamMember(const char* team, const char* member);
/* Converts the record to the layout of another mode; no team is changed. */
CNA_API CNA_STATUS cnaChangeTeamConfigMode(TeamConfig* config, uint32_t mode);

/* CNA_STATUS_NOT_FOUND when the interface has no VLAN. The list is released with cnaFreeMem. */
CNA_API CNA_STATUS cnaGetVLANIDListExistingIFs(const char* interfaceName, VlanRecord** list, uint32_t* count,
                                               const InterfaceRecord* interfaces, uint32_t interfaceCount);
/* Replaces all VLANs of the interface. */
CNA_API CNA_STATUS cnaSetVLANIDList(const char* interfaceName, const VlanRecord* list, uint32_t count,
                                    uint32_t* result);

CNA_API CNA_STATUS cnaSaveConfigToFile(const char* path);
CNA_API CNA_STATUS cnaRestoreConfigFromFile(const char* path, CNA_RESTORE_CALLBACK callback);

#endif
