// The general options. They precede the command switch, and validators also leave in them what they have accepted.
// A value stays until it is set again, also from one command line to the next.
#pragma once

#include "framework/paramEntry.h"

enum class Option : std::uint32_t {
    FirmwareParameter = 0,
    Port = 1,
    Pause = 2,
    InteractiveController = 3,
    ReservedC = 4,
    ReservedU = 5,
    Alias = 6,
    FirmwareFile = 7,
    FirmwareFile2 = 8,
    FirmwareSerialNumber = 9,
    FirmwareFile3 = 10,
    VtDriverFile = 11,
    VtDriverForce = 12,
    VtConfigFile = 13,
    ChipReset = 14,
    MiniDumpFile = 15,
    MiniDumpParam = 16,
    MiniDumpEnable = 17,
    MiniDumpLevel = 18,
    ConfigFile = 19,
    SaveHost = 49,
};

ParamTable app_param_table();

// Stores the text without checking it.
Status setOption(Option id, std::string_view text);
Status checkOption(Option id);
Status setAndCheckOption(Option id, std::string_view text);

// True for an option whose check writes files: a driver package is unpacked to be checked.
bool optionCheckWrites(const ParamRow& row);
void clearOption(Option id);
std::optional<std::string> optionText(Option id);

// The 0-based instance in "-I". Without one a command acts on all ports.
std::optional<int> selectedPort();

// Stores the instance in "-I" and makes it the current port. Setting the option from a text does the same, but takes
// only the number of a port, and leaves everything as it was for any other text.
void cfi_setInstParam(int instance);

// The older commands take a slot from 0 to 31 whatever the number of ports (100 for any other text). A slot with a
// port is selected as by cfi_setInstParam. One without is in "-I" only until the command ends, so that the process
// keeps its current port. A slot whose port could not be read is refused with 104.
Status cfi_selectLegacySlot(std::string_view text);
void cfi_endCommandSlot();

// 0 when "-I" holds 0 to 31, whatever the number of ports.
Status cfi_checkInstParam();

// The firmware's capture mask for a mini-dump level of 0 to 7, and back.
std::optional<std::uint32_t> cfi_fwMiniDumpLevelToCaptureMask(std::uint32_t level);
std::optional<std::uint32_t> cfi_fwMiniDumpCaptureMaskToLevel(std::uint32_t mask);
