/* Data Center Bridging: its settings, what the link has negotiated, and the exchanged TLVs. */
#ifndef NETPMXAPI_DCBX_H
#define NETPMXAPI_DCBX_H

#include "netpmxapi/base.h"

/* A capability counts only when its byte is 1. */
typedef struct DCBXCapabilities {
    /* The first four flags are named after the calls they stand for, such as GetDCBXConfig for
       cnaGetDCBXConfig. Compare each with 1, because a plain truth test would also accept other
       nonzero bytes. */
    uint8_t reserved0[5];
    uint8_t GetRawDCBXTLVParams;
    uint8_t GetDCBXTLVParams;
    uint8_t GetDCBXConfig;
    uint8_t SetDCBXConfig;
    uint8_t DCBXConfigIeeeExt;
    uint8_t reserved10[6];
} DCBXCapabilities;
CNA_ASSERT_SIZE(DCBXCapabilities, 16);
CNA_ASSERT_OFFSET(DCBXCapabilities, GetRawDCBXTLVParams, 5);
CNA_ASSERT_OFFSET(DCBXCapabilities, GetDCBXTLVParams, 6);
CNA_ASSERT_OFFSET(DCBXCapabilities, GetDCBXConfig, 7);
CNA_ASSERT_OFFSET(DCBXCapabilities, SetDCBXConfig, 8);
CNA_ASSERT_OFFSET(DCBXCapabilities, DCBXConfigIeeeExt, 9);

#define CNA_PAUSE_DISABLED 0u
#define CNA_PAUSE_STANDARD 1u
/* The three pause types exclude each other: they are values of one field and not bits to be
   combined. */
#define CNA_PAUSE_PER_PRIORITY 2u

#define CNA_TX_MODE_BANDWIDTH 0u
#define CNA_TX_MODE_STRICT 1u

/* An 802.1Q tag has three bits for the priority, which gives the values 0 to 7. The same count
   also sizes the arrays of priority groups. */
#define CNA_PRIORITY_COUNT 8u

/* cnaSetDCBXConfig takes the whole record, not single fields. To change one setting, read the
   record with cnaGetDCBXConfig, edit it and write it back, so that the other settings and the
   reserved bytes keep what the library gave. */
typedef struct DCBXConfig {
    uint8_t Enabled;
    uint8_t Willing;
    uint8_t reserved2[6];
    uint32_t PauseType; /* CNA_PAUSE_* */
    uint32_t SanPriorityCoS;
    uint32_t LanBandwidthPercent;
    uint32_t SanBandwidthPercent;
    uint8_t LanUnusedBandwidthToSan;
    uint8_t SanUnusedBandwidthToLan;
    uint8_t reserved26[6];
    /* Indexed by priority group and not by priority. */
    uint8_t PriorityGroupPercent[CNA_PRIORITY_COUNT];
    uint32_t FCoEPriorityCoS;
    uint32_t PriorityTxMode; /* CNA_TX_MODE_* */
    uint8_t IeeeEnabled;
    uint8_t IeeeEtsCfgWilling;
    uint8_t IeeePfcCfgWilling;
    uint8_t IeeeMakeRecommendation;
    uint8_t reserved52[12];
} DCBXConfig;
CNA_ASSERT_SIZE(DCBXConfig, 64);
CNA_ASSERT_OFFSET(DCBXConfig, Willing, 1);
CNA_ASSERT_OFFSET(DCBXConfig, PauseType, 8);
CNA_ASSERT_OFFSET(DCBXConfig, SanPriorityCoS, 12);
CNA_ASSERT_OFFSET(DCBXConfig, LanBandwidthPercent, 16);
CNA_ASSERT_OFFSET(DCBXConfig, SanBandwidthPercent, 20);
CNA_ASSERT_OFFSET(DCBXConfig, LanUnusedBandwidthToSan, 24);
CNA_ASSERT_OFFSET(DCBXConfig, SanUnusedBandwidthToLan, 25);
CNA_ASSERT_OFFSET(DCBXConfig, PriorityGroupPercent, 32);
CNA_ASSERT_OFFSET(DCBXConfig, FCoEPriorityCoS, 40);
CNA_ASSERT_OFFSET(DCBXConfig, PriorityTxMode, 44);
CNA_ASSERT_OFFSET(DCBXConfig, IeeeEnabled, 48);
CNA_ASSERT_OFFSET(DCBXConfig, IeeeEtsCfgWilling, 49);
CNA_ASSERT_OFFSET(DCBXConfig, IeeePfcCfgWilling, 50);
CNA_ASSERT_OFFSET(DCBXConfig, IeeeMakeRecommendation, 51);

/* A third value of OperBandwidthConfig's two unused-bandwidth flags. */
#define CNA_FLAG_NOT_AVAILABLE 255u

/* Class 1 is the LAN traffic, class 2 the SAN traffic. */
typedef struct OperBandwidthConfig {
    uint8_t StrictPriority;
    uint8_t reserved1[1];
    uint8_t Class1PriorityGroup;
    uint8_t Class1BandwidthPercent;
    /* Takes three values: 0, 1 and CNA_FLAG_NOT_AVAILABLE. Test for 255 first, as a plain truth
       test would read it as on. SanUnusedBandwidthToLan needs the same care, unlike the fields of
       these names in DCBXConfig. */
    uint8_t LanUnusedBandwidthToSan;
    uint8_t PerPriorityPause;
    uint8_t reserved6[2];
    /* A text and not a bit mask, in contrast to DCBXApplication.UserPriority8021Q. */
    char Class1Priorities[24];
    uint8_t Class2PriorityGroup;
    uint8_t Class2BandwidthPercent;
    uint8_t SanUnusedBandwidthToLan;
    uint8_t reserved35[5];
    char Class2Priorities[56];
} OperBandwidthConfig;
CNA_ASSERT_SIZE(OperBandwidthConfig, 96);
CNA_ASSERT_OFFSET(OperBandwidthConfig, Class1PriorityGroup, 2);
CNA_ASSERT_OFFSET(OperBandwidthConfig, Class1BandwidthPercent, 3);
CNA_ASSERT_OFFSET(OperBandwidthConfig, LanUnusedBandwidthToSan, 4);
CNA_ASSERT_OFFSET(OperBandwidthConfig, PerPriorityPause, 5);
CNA_ASSERT_OFFSET(OperBandwidthConfig, Class1Priorities, 8);
CNA_ASSERT_OFFSET(OperBandwidthConfig, Class2PriorityGroup, 32);
CNA_ASSERT_OFFSET(OperBandwidthConfig, Class2BandwidthPercent, 33);
CNA_ASSERT_OFFSET(OperBandwidthConfig, SanUnusedBandwidthToLan, 34);
CNA_ASSERT_OFFSET(OperBandwidthConfig, Class2Priorities, 40);

typedef struct DCBXPriority {
    uint8_t reserved0[1];
    /* Leads from a priority to its bandwidth: if Priorities[3].PriorityGroup is 1, priority 3
       shares Groups[1].BandwidthPercent with the other priorities of group 1. The byte can hold
       more than 7, so check it against CNA_PRIORITY_COUNT before using it as an index. */
    uint8_t PriorityGroup;
    uint8_t PfcEnabled;
    uint8_t reserved3[5];
} DCBXPriority;
CNA_ASSERT_SIZE(DCBXPriority, 8);
CNA_ASSERT_OFFSET(DCBXPriority, PriorityGroup, 1);
CNA_ASSERT_OFFSET(DCBXPriority, PfcEnabled, 2);

typedef struct DCBXPriorityGroup {
    uint8_t reserved0[1];
    uint8_t BandwidthPercent;
    uint8_t reserved2[6];
} DCBXPriorityGroup;
CNA_ASSERT_SIZE(DCBXPriorityGroup, 8);
CNA_ASSERT_OFFSET(DCBXPriorityGroup, BandwidthPercent, 1);

typedef struct DCBXApplication {
    uint8_t reserved0[1];
    /* A mask, so one application can have several priorities: 0x08 is priority 3 alone, and 0x18
       is priorities 3 and 4. */
    uint8_t UserPriority8021Q; /* bit n stands for priority n */
    uint8_t reserved2[2];
    /* Readers skip an entry with 0 here instead of printing it as a protocol. */
    uint16_t ProtocolId; /* 0 for an empty entry */
    uint8_t reserved6[4];
} DCBXApplication;
CNA_ASSERT_SIZE(DCBXApplication, 10);
CNA_ASSERT_OFFSET(DCBXApplication, UserPriority8021Q, 1);
CNA_ASSERT_OFFSET(DCBXApplication, ProtocolId, 4);

/* The position in Priorities is the priority and the position in Groups is the group; the entries
   themselves do not repeat these numbers. The 8 applications of 10 bytes end at 128 + 80 = 208,
   where the reserved bytes start. */
typedef struct DCBXParams {
    DCBXPriority Priorities[CNA_PRIORITY_COUNT];
    DCBXPriorityGroup Groups[CNA_PRIORITY_COUNT];
    DCBXApplication Applications[8];
    uint8_t reserved208[32];
    /* Look at this before the tables in front of it; they mean something only when it is set. */
    uint8_t Valid;
    uint8_t reserved241[11];
} DCBXParams;
CNA_ASSERT_SIZE(DCBXParams, 252);
CNA_ASSERT_OFFSET(DCBXParams, Groups, 64);
CNA_ASSERT_OFFSET(DCBXParams, Applications, 128);
CNA_ASSERT_OFFSET(DCBXParams, Valid, 240);

/* Three views of the same kind, 252 bytes apart. Each has its own Valid, so one can be usable
   while another is not, for example when the link partner has sent nothing. */
typedef struct DCBXTLVParams {
    DCBXParams Current;
    DCBXParams Remote;
    DCBXParams Local;
} DCBXTLVParams;
CNA_ASSERT_SIZE(DCBXTLVParams, 756);
CNA_ASSERT_OFFSET(DCBXTLVParams, Remote, 252);
CNA_ASSERT_OFFSET(DCBXTLVParams, Local, 504);

/* Set the length variable to this size before every cnaGetRawDCBXTLVParams call. The call replaces
   it with the number of bytes delivered, and a second call with that value would offer less room
   than the buffer has. */
#define CNA_RAW_TLV_BUFFER_SIZE 508u

CNA_API CNA_STATUS cnaGetDCBXCapabilities(CNA_PORT_HANDLE port, DCBXCapabilities* capabilities);
CNA_API CNA_STATUS cnaGetDCBXEnabled(CNA_PORT_HANDLE port, uint8_t* enabled);
CNA_API CNA_STATUS cnaSetDCBXEnabled(CNA_PORT_HANDLE port, uint8_t enabled);
/* Tells what is in effect on the link, whereas cnaGetDCBXEnabled tells what is configured. Only
   the configured value has a setter, so the two can differ. */
CNA_API CNA_STATUS cnaGetOperDCBXEnabled(CNA_PORT_HANDLE port, uint8_t* operational);
CNA_API CNA_STATUS cnaGetOperBandwidthConfig(CNA_PORT_HANDLE port, OperBandwidthConfig* config);
CNA_API CNA_STATUS cnaGetDCBXConfig(CNA_PORT_HANDLE port, DCBXConfig* config);
CNA_API CNA_STATUS cnaSetDCBXConfig(CNA_PORT_HANDLE port, const DCBXConfig* config);
CNA_API CNA_STATUS cnaGetDCBXTLVParams(CNA_PORT_HANDLE port, DCBXTLVParams* params);
/* *length is the room in the buffer before the call and the number of bytes after it. */
CNA_API CNA_STATUS cnaGetRawDCBXTLVParams(CNA_PORT_HANDLE port, uint8_t* buffer, uint32_t* length, uint32_t reserved);

#endif
