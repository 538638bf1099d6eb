// The kinds of value that a port setting can have: how each is typed, shown and explained.
#pragma once

#include "vantrel/display/displayText.h"

#include <optional>

// A setting as its field holds it: a flag, a code, a count or the bytes of a MAC address.
using SettingValue = std::uint64_t;

struct ValueKind {
    std::optional<SettingValue> (*parse)(std::string_view text); // nothing for a text of the wrong form
    std::string (*show)(SettingValue value);
    std::string_view hint;              // beside the prompt, unless the adapter supplies one
    std::string (*options)() = nullptr; // the lines that explain the codes, before the prompt
    bool adapterDecides = false;        // a value must also be among those that the port allows
};

extern const ValueKind kOnOff;
extern const ValueKind kPxeSwitch;
extern const ValueKind kChecksumSwitch;
extern const ValueKind kChecksumMode;
extern const ValueKind kPriorityTagging;
extern const ValueKind kFlowControl;
extern const ValueKind kAdapterCount;
extern const ValueKind kMacAddress;
extern const ValueKind kWakeOnLan;
extern const ValueKind kVlanId;
extern const ValueKind kChimneyMode;
extern const ValueKind kOptimization;
extern const ValueKind kConnectionCount;
extern const ValueKind kQueueSize;

extern const ValueKind kDcbxSwitch;
extern const ValueKind kDcbxByte;
extern const ValueKind kDcbxPriority;   // a class of service, 0 to 7
extern const ValueKind kDcbxPercentage; // of the bandwidth, 0 to 100
extern const ValueKind kDcbxPauseType;
extern const ValueKind kDcbxTxMode;

// The words of the CNA_MODE_* codes, in the order in which they are listed.
constexpr CodeText kModeWords[] = {
    {CNA_MODE_OFF, "off"}, {CNA_MODE_RX, "Rx"}, {CNA_MODE_TX, "Tx"}, {CNA_MODE_RXTX, "RxTx"}, {CNA_MODE_AUTO, "auto"},
};

// The Wake-on-LAN codes on one line.
std::string wakeOnLanHint();

std::string_view dcbxPauseTypeText(std::uint32_t type);
std::string_view dcbxTxModeText(std::uint32_t mode);
