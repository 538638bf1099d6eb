/* Start-up and clean-up, modes, output routing, the command line and the texts of statuses. */
#ifndef VREL_FRAME_H
#define VREL_FRAME_H

#include "vrel/api.h"

/* How the host wants the library started. Zero it, then set what applies. */
typedef struct InitRecord {
    uint8_t reserved;
    uint8_t verbose;                /* vrel_ReLoadAdapters shows its progress */
    uint8_t kvuToolMode;            /* 1: only the KVU report reaches the console */
    uint8_t stopAfterConfiguration; /* 1: only read the configuration and open the trace file */
    uint8_t padding1[4];
    uint8_t commandLineMode; /* 1: nothing is prompted for */
    uint8_t padding2[7];
    char** argv; /* the host's arguments; when null, no configuration file is read */
    uint32_t argc;
} InitRecord;

VREL_ASSERT_SIZE(InitRecord, 32);
VREL_ASSERT_OFFSET(InitRecord, commandLineMode, 8);
VREL_ASSERT_OFFSET(InitRecord, argv, 16);
VREL_ASSERT_OFFSET(InitRecord, argc, 24);

#define VREL_OUTPUT_NONE 0u
#define VREL_OUTPUT_BUFFER 1u
#define VREL_OUTPUT_CONSOLE 2u
#define VREL_OUTPUT_NOT_IMPLEMENTED 4u

/* Where user output goes. */
typedef struct OutputRecord {
    char* buffer; /* for VREL_OUTPUT_BUFFER. Zero it first: text is appended, and its last byte is never written */
    uint64_t size;
    uint8_t pause; /* 1: wait for the Enter key after each display */
    uint8_t reserved[23];
    uint32_t mode; /* VREL_OUTPUT_... */
} OutputRecord;

VREL_ASSERT_SIZE(OutputRecord, 48);
VREL_ASSERT_OFFSET(OutputRecord, pause, 16);
VREL_ASSERT_OFFSET(OutputRecord, mode, 40);

typedef struct VersionRecord {
    char title[64];
    char versionPlaceholder[32];
    char libraryVersion[32]; /* of the adapter-management library */
    char legalNotice[64];
    char programVersion[32];
    char reserved[384];
} VersionRecord;

VREL_ASSERT_SIZE(VersionRecord, 608);
VREL_ASSERT_OFFSET(VersionRecord, libraryVersion, 96);
VREL_ASSERT_OFFSET(VersionRecord, programVersion, 192);

/* An argument vector that the library owns. No null entry ends it. */
typedef struct BuiltArgsList {
    char** items;
    int32_t count;
    int32_t capacity;
} BuiltArgsList;

/* Reads the configuration, opens the trace file and loads the adapter-management library. Finds no adapters yet, so
 * its answer says nothing of them: 502 for a null record, else the failure of building the table of teams, if any. An
 * adapter-management library that cannot be loaded is only traced, and the next function that needs it tries again. */
VREL_API VrelStatus vrel_Initialize(const InitRecord* record);

/* Discovers the adapters and their ports, or discovers them anew, and routes the output back to the console. Port 0
 * becomes the current port. A load that goes through but cannot read a card or its ports keeps them as unread, and
 * answers 104; one that cannot read the number of cards answers the status of that read. That answer is also what
 * vrel_GetDiscoveredAdaptersCount gives afterwards: the other functions work on what was read. Any other failure is
 * the load's own. In the KVU and OEM modes a load that fails after counting the adapters answers 0 with them unread,
 * for the report to list as such. */
VREL_API VrelStatus vrel_ReLoadAdapters(const InitRecord* record);

/* Reads the configuration file again, so that the feature masks are computed from it as it now is. */
VREL_API VrelStatus vrel_NparSetBitmaskOFVREL(const InitRecord* record);

/* Releases the adapters and the adapter-management library, and closes the trace file. */
VREL_API VrelStatus vrel_Cleanup(void);

/* Fills the record even when it answers VREL_STATUS_LIB_NOT_INITIALIZED. A library version that cannot be read is
 * left empty, and the answer is then the status of that read. */
VREL_API VrelStatus vrel_GetVersion(VersionRecord* record);

/* Routes all later output. Whatever reloads the adapters routes it back to the console. */
VREL_API VrelStatus vrel_SetOutput(const OutputRecord* record);

/* Runs one command line; argv[0] is the program's name. The record's mode must be VREL_OUTPUT_CONSOLE. */
VREL_API VrelStatus vrel_GetNonInteractiveArgsOutput(int32_t argc, char** argv, const OutputRecord* record);

/* Opens the main menu on the console, and returns when the user leaves it or the input ends. */
VREL_API VrelStatus vrel_MainMenuInteractive(void);

/* Appends a copy of the word to the list, which holds 99 at most; a null word empties it. Null when the word does not
   fit. `status` may be null. */
VREL_API BuiltArgsList* vrel_GetBuiltArgsList(const char* word, VrelStatus* status);

/* Makes the port the current one. One that could not be read becomes the current one all the same, and answers 104:
   every action on the current port then refuses it, until another is chosen. */
VREL_API VrelStatus vrel_SetPortInstance(int32_t instance);

/* Silence suppresses all output, errors included. Verbose is its opposite. */
VREL_API VrelStatus vrel_SetSilent(uint8_t silent);
VREL_API VrelStatus vrel_GetSilent(uint8_t* silent);
VREL_API VrelStatus vrel_SetVerbose(uint8_t verbose);
VREL_API VrelStatus vrel_GetVerbose(uint8_t* verbose);

/* 1: values are prompted for. Anything else: they come from the command line. */
VREL_API VrelStatus vrel_SetInteractiveMode(uint8_t interactive);
VREL_API VrelStatus vrel_GetInteractiveMode(uint8_t* interactive);

/* 1 allows "Press the Enter key to continue."; anything else forbids it, whatever an OutputRecord asks for. */
VREL_API VrelStatus vrel_SetPause(uint8_t pause);
VREL_API VrelStatus vrel_GetPause(uint8_t* pause);

/* Switch the KVU tool mode and the OEM update mode on or off. Both keep everything but their reports off the console.
 */
VREL_API void vrel_xmltools_SetSilent(uint32_t silent);
VREL_API void vrel_rztool_SetSilent(uint8_t silent);

/* The package version that the KVU reports name: 31 characters at most. vrel_Initialize clears it. */
VREL_API VrelStatus vrel_xmltool_setPackageVersion(const char* version);
VREL_API const char* vrel_xmltool_getPackageVersion(void);

/* The number that the configuration file gives as generic parameter 20. */
VREL_API VrelStatus vrel_GetOEMCode(uint32_t* code);

/* The program's own feature mask, and one bit of it. */
VREL_API VrelStatus vrel_getVantreCfgMask(uint32_t* mask);
VREL_API bool vrel_getVantrelBitmask1BitValue(uint32_t bit);

/* The text of a status; "Unknown" for a number that is none. The two functions are the same. */
VREL_API const char* vrel_GetStatusDescription(VrelStatus status);
VREL_API const char* vrel_GetStatusDescriptionPlus(VrelStatus status);

/* The adapter-management library's own text for one of its statuses; empty when it has none. */
VREL_API const char* vrel_getNETPMXAPIErrorDescription(uint32_t status);

/* Releases a list or a text that the adapter-management library has handed out. Answers that library's own status. */
VREL_API uint32_t vrel_cnaFreeMem(void* block);

/* Prints every status with its name and text. */
VREL_API VrelStatus vrel_listAllErrorReturns(void);

#endif
