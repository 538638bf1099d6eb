/* Port tests and their events, the beacon, temperature, transceiver data, parity and firmware dumps. */
#ifndef NETPMXAPI_DIAGNOSTICS_H
#define NETPMXAPI_DIAGNOSTICS_H

#include "netpmxapi/base.h"

/* Valid from cnaStartPortTest to cnaDestroyPortTest. */
typedef uint32_t CNA_TEST_HANDLE;

/* Test kinds, which are also the bits of PortTestCaps.Kinds. */
#define CNA_TEST_EXTERNAL_LOOPBACK 0x001u
/* Each kind is a single bit, so a port supports a test when Kinds & kind is not 0. Kinds of 0x085,
   for example, offers the link test (0x080), internal loopback (0x004) and external loopback
   (0x001). Bit 0x002 has no name here. */
#define CNA_TEST_INTERNAL_LOOPBACK 0x004u
#define CNA_TEST_HARDWARE 0x008u
#define CNA_TEST_REGISTER 0x010u
#define CNA_TEST_FLASH 0x020u
#define CNA_TEST_INTERRUPT 0x040u
#define CNA_TEST_LINK 0x080u
#define CNA_TEST_LED 0x100u
#define CNA_TEST_PING 0x200u

/* The one state in which a test goes on. A loop that polls cnaGetPortTestStatus has to stop at the
   other four, not just at passed and failed, or it hangs on an aborted or cancelled test. */
#define CNA_TEST_STATE_RUNNING 1u
#define CNA_TEST_STATE_PASSED 2u
#define CNA_TEST_STATE_FAILED 3u
#define CNA_TEST_STATE_ABORTED 4u
#define CNA_TEST_STATE_CANCELLED 5u

typedef struct PortTestCaps {
    uint32_t Kinds;
    uint8_t reserved4[12];
} PortTestCaps;
CNA_ASSERT_SIZE(PortTestCaps, 16);

/* The reserved bytes bring this record and PingRequest to the same 92 bytes, so the size of
   PortTestRequest does not depend on the kind of test. */
typedef struct LoopbackRequest {
    uint32_t Count;
    uint8_t reserved4[32];
    uint8_t AbortOnError;
    uint8_t Continuous;
    uint8_t reserved38[54];
} LoopbackRequest;
CNA_ASSERT_SIZE(LoopbackRequest, 92);
CNA_ASSERT_OFFSET(LoopbackRequest, AbortOnError, 36);
CNA_ASSERT_OFFSET(LoopbackRequest, Continuous, 37);

typedef struct PingRequest {
    uint32_t Count;
    uint32_t PacketSize;
    uint32_t TimeoutMillis;
    /* Starts at 12, right behind three 32-bit fields, and its 24 bytes put TTL at 36. */
    IpAddress Target;
    uint16_t TTL;
    uint8_t reserved38[54];
} PingRequest;
CNA_ASSERT_SIZE(PingRequest, 92);
CNA_ASSERT_OFFSET(PingRequest, PacketSize, 4);
CNA_ASSERT_OFFSET(PingRequest, TimeoutMillis, 8);
CNA_ASSERT_OFFSET(PingRequest, Target, 12);
CNA_ASSERT_OFFSET(PingRequest, TTL, 36);

/* A self-test needs only its kind. */
typedef struct PortTestRequest {
    /* Decides which union member counts: loopback for the two loopback kinds, ping for
       CNA_TEST_PING. The members overlap, so fill in only the one that fits; Target and
       AbortOnError are both written into the same 92 bytes. */
    uint32_t Kind;
    union {
        LoopbackRequest loopback;
        PingRequest ping;
    };
} PortTestRequest;
CNA_ASSERT_SIZE(PortTestRequest, 96);
CNA_ASSERT_OFFSET(PortTestRequest, loopback.AbortOnError, 40);
CNA_ASSERT_OFFSET(PortTestRequest, ping.Target, 16);

typedef struct PortTestStatus {
    uint8_t reserved0[4];
    /* Running counts next to State: they say how many rounds went well or badly, while State says
       whether the test is over and how it ended. */
    uint32_t Passed;
    uint32_t Failed;
    uint32_t Timeouts; /* ping only */
    uint32_t State;    /* CNA_TEST_STATE_* */
    uint32_t ErrorCode;
} PortTestStatus;
CNA_ASSERT_SIZE(PortTestStatus, 24);
CNA_ASSERT_OFFSET(PortTestStatus, Passed, 4);
CNA_ASSERT_OFFSET(PortTestStatus, Failed, 8);
CNA_ASSERT_OFFSET(PortTestStatus, Timeouts, 12);
CNA_ASSERT_OFFSET(PortTestStatus, State, 16);
CNA_ASSERT_OFFSET(PortTestStatus, ErrorCode, 20);

#define CNA_EVENT_PORT_TEST 1u
#define CNA_EVENT_PING_REPLY 3u

#define CNA_PING_REPLY 1u
#define CNA_PING_TIMEOUT 2u
#define CNA_PING_TTL_EXPIRED 3u
#define CNA_PING_UNREACHABLE 4u

typedef struct PingReply {
    uint8_t reserved0[4];
    uint32_t RoundTripMillis;
    uint32_t Hops;
    uint32_t ReplyKind; /* CNA_PING_* */
    uint8_t reserved16[8];
} PingReply;
CNA_ASSERT_SIZE(PingReply, 24);
CNA_ASSERT_OFFSET(PingReply, RoundTripMillis, 4);
CNA_ASSERT_OFFSET(PingReply, Hops, 8);
CNA_ASSERT_OFFSET(PingReply, ReplyKind, 12);

typedef struct PortTestEvent {
    /* Check this before touching the union: CNA_EVENT_PORT_TEST goes with test and
       CNA_EVENT_PING_REPLY with ping. The wrong member gives plausible nonsense, since test.Passed
       and ping.RoundTripMillis both lie at offset 12. */
    uint32_t Kind; /* CNA_EVENT_* */
    /* Fills the header up to 8 bytes, so that the union runs from 8 to 32 and test.State lies at 8
       + 16 = 24. */
    uint32_t reserved4;
    union {
        PortTestStatus test;
        PingReply ping;
    };
} PortTestEvent;
CNA_ASSERT_SIZE(PortTestEvent, 32);
CNA_ASSERT_OFFSET(PortTestEvent, test.Passed, 12);
CNA_ASSERT_OFFSET(PortTestEvent, test.State, 24);
CNA_ASSERT_OFFSET(PortTestEvent, ping.RoundTripMillis, 12);

/* The callback gets neither a context pointer nor a test handle, so whatever it needs to know
   about the running test has to be in variables that it can reach itself. Copy what is needed from
   the event before returning. */
typedef void (*CNA_EVENT_CALLBACK)(const PortTestEvent* event);

/* Register before cnaStartPortTest, or the first events of a short test can be missed. Unregister
   with the same kind and callback. */
CNA_API CNA_STATUS cnaRegisterForEvent(uint32_t kind, CNA_EVENT_CALLBACK callback);
CNA_API CNA_STATUS cnaUnRegisterForEvent(uint32_t kind, CNA_EVENT_CALLBACK callback);
CNA_API CNA_STATUS cnaGetPortTestCapabilities(CNA_PORT_HANDLE port, PortTestCaps* capabilities);
/* The handle written to *test serves cnaGetPortTestStatus while the test runs. Every started test
   needs its cnaDestroyPortTest, whichever way it ended, and the handle must not be used after
   that. */
CNA_API CNA_STATUS cnaStartPortTest(CNA_PORT_HANDLE port, const PortTestRequest* request, CNA_TEST_HANDLE* test);
CNA_API CNA_STATUS cnaGetPortTestStatus(CNA_TEST_HANDLE test, PortTestStatus* status);
CNA_API CNA_STATUS cnaDestroyPortTest(CNA_TEST_HANDLE test);

#define CNA_BEACON_ON 1u
/* Off is 2 and not 0, so compare with CNA_BEACON_ON instead of testing for nonzero, and do not
   pass a bool to cnaSetPortBeaconStatus. */
#define CNA_BEACON_OFF 2u

CNA_API CNA_STATUS cnaGetPortBeaconStatus(CNA_PORT_HANDLE port, uint32_t* state);
CNA_API CNA_STATUS cnaSetPortBeaconStatus(CNA_PORT_HANDLE port, uint32_t state);

/* The low half of *temperature is a signed number of degrees Celsius. */
CNA_API CNA_STATUS cnaGetBoardTemperature(CNA_PORT_HANDLE port, uint64_t* temperature, uint64_t* reserved);

#define CNA_DMI_UNKNOWN 0u
#define CNA_DMI_HIGH_ALARM 1u
#define CNA_DMI_HIGH_WARNING 2u
/* The codes run from high to low and not by severity: normal lies in the middle, with the warnings
   at 2 and 4 and the alarms at 1 and 5. A comparison such as status > 3 picks out the low side,
   not the bad values. */
#define CNA_DMI_NORMAL 3u
#define CNA_DMI_LOW_WARNING 4u
#define CNA_DMI_LOW_ALARM 5u

typedef struct DMIMeasurement {
    uint8_t reserved0[1];
    uint8_t Status; /* CNA_DMI_* */
    uint8_t reserved2[2];
    float Value;
    /* The limits come in pairs, both alarms before both warnings, so the array-like order is high,
       low, high, low. */
    float HighAlarm;
    float LowAlarm;
    float HighWarning;
    float LowWarning;
} DMIMeasurement;
CNA_ASSERT_SIZE(DMIMeasurement, 24);
CNA_ASSERT_OFFSET(DMIMeasurement, Status, 1);
CNA_ASSERT_OFFSET(DMIMeasurement, Value, 4);
CNA_ASSERT_OFFSET(DMIMeasurement, HighAlarm, 8);
CNA_ASSERT_OFFSET(DMIMeasurement, LowAlarm, 12);
CNA_ASSERT_OFFSET(DMIMeasurement, HighWarning, 16);
CNA_ASSERT_OFFSET(DMIMeasurement, LowWarning, 20);

typedef struct ParsedTransceiverDMIData {
    DMIMeasurement Temperature;
    DMIMeasurement Voltage;
    DMIMeasurement TxBias;
    DMIMeasurement TxPower;
    DMIMeasurement RxPower;
} ParsedTransceiverDMIData;
CNA_ASSERT_SIZE(ParsedTransceiverDMIData, 120);
CNA_ASSERT_OFFSET(ParsedTransceiverDMIData, Voltage, 24);
CNA_ASSERT_OFFSET(ParsedTransceiverDMIData, TxBias, 48);
CNA_ASSERT_OFFSET(ParsedTransceiverDMIData, TxPower, 72);
CNA_ASSERT_OFFSET(ParsedTransceiverDMIData, RxPower, 96);

/* The 208 bytes that cnaGetParsedTransceiverDMIData fills beside the parsed values. They are not
   the buffer for cnaGetTransceiverDMIData, which is given its room through *length and for which
   CNA_DMI_BUFFER_SIZE is meant. */
typedef struct RawTransceiverDMIData {
    uint8_t Bytes[208];
} RawTransceiverDMIData;
CNA_ASSERT_SIZE(RawTransceiverDMIData, 208);

typedef struct DMIDiagTestCaps {
    uint32_t support;
    uint8_t reserved4[12];
} DMIDiagTestCaps;
CNA_ASSERT_SIZE(DMIDiagTestCaps, 16);

#define CNA_DMI_BUFFER_SIZE 512u

CNA_API CNA_STATUS cnaGetDMIDiagTestCaps(CNA_PORT_HANDLE port, DMIDiagTestCaps* capabilities);
/* *length is the room in the buffer before the call and the number of bytes after it. */
CNA_API CNA_STATUS cnaGetTransceiverDMIData(CNA_PORT_HANDLE port, uint32_t* length, uint8_t* buffer);
CNA_API CNA_STATUS cnaGetParsedTransceiverDMIData(CNA_PORT_HANDLE port, RawTransceiverDMIData* raw,
                                                  ParsedTransceiverDMIData* parsed);

#define CNA_PARITY_NONE 0u
#define CNA_PARITY_INSTRUCTION 1u
#define CNA_PARITY_DATA 2u
/* The values combine like bits: instruction 1 | data 2 = 3. */
#define CNA_PARITY_INSTRUCTION_DATA 3u

typedef struct ParityInfo {
    /* Uses the same values that cnaSetParityControl takes, so a mode read here can be passed back
       to restore it. */
    uint32_t Mode; /* CNA_PARITY_* */
    uint32_t ErrorCount;
    uint8_t reserved8[48];
} ParityInfo;
CNA_ASSERT_SIZE(ParityInfo, 56);
CNA_ASSERT_OFFSET(ParityInfo, ErrorCount, 4);

CNA_API CNA_STATUS cnaGetParityInfo(CNA_PORT_HANDLE port, ParityInfo* info);
CNA_API CNA_STATUS cnaSetParityControl(CNA_PORT_HANDLE port, uint32_t mode);

/* Dump types: the dump that the firmware already holds, or a new one. */
#define CNA_DUMP_EXISTING 0u
/* cnaGetFirmwareDump takes the type through a uint64_t pointer. Put the constant into a 64-bit
   variable first, as the address of a 32-bit one would expose the memory behind it. */
#define CNA_DUMP_FORCED 1u

CNA_API CNA_STATUS cnaGetFirmwareDump(CNA_PORT_HANDLE port, const char* path, uint64_t* dumpSize, uint64_t* dumpType,
                                      uint64_t* reserved);
CNA_API CNA_STATUS cnaGetFwMiniDumpState(CNA_PORT_HANDLE port, uint32_t* state);
CNA_API CNA_STATUS cnaSetFwMiniDumpState(CNA_PORT_HANDLE port, uint32_t state);
CNA_API CNA_STATUS cnaGetFwMiniDumpCaptureMask(CNA_PORT_HANDLE port, uint32_t* mask);
CNA_API CNA_STATUS cnaSetFwMiniDumpCaptureMask(CNA_PORT_HANDLE port, uint32_t mask);

#endif
