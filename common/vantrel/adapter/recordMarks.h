// The records of the adapter library that can tell an answer that the library did not write. Each lists the fields
// that go to the library holding all bits set (a text in its first character), and why no answer of the library holds
// that value there. Every other
// record goes to the library zeroed, and its answer is taken as written: there, any value is a host's answer.
#pragma once

#include "netpmxapi/netpmxapi.h"

#include <tuple>

// No declaration: nothing tells an unwritten record.
template <typename T>
struct UnwrittenMark {
    static constexpr std::tuple<> fields{};
};

template <>
struct UnwrittenMark<AdapterProperties> {
    // A slot without a device reads all ones on the bus, so no adapter has that device id.
    static constexpr std::tuple fields{&AdapterProperties::DeviceID};
};

template <>
struct UnwrittenMark<AdapterVPDInfo> {
    // At most CNA_MAX_VPD_ENTRIES.
    static constexpr std::tuple fields{&AdapterVPDInfo::Count};
};

template <>
struct UnwrittenMark<InterfaceRecord> {
    // No frame is 4 GB long.
    static constexpr std::tuple fields{&InterfaceRecord::MTU};
};

template <>
struct UnwrittenMark<IfResources> {
    // A PCI function number is below 8.
    static constexpr std::tuple fields{&IfResources::FunctionNo};
};

template <>
struct UnwrittenMark<IfDriver> {
    // The library writes every text, an empty one as its terminator, and no UTF-8 text begins with a byte of all ones.
    static constexpr std::tuple fields{&IfDriver::Provider, &IfDriver::Name, &IfDriver::FileName, &IfDriver::Version,
                                       &IfDriver::Date};
};

template <>
struct UnwrittenMark<IfPropertyList> {
    // At most CNA_MAX_IF_PROPERTIES.
    static constexpr std::tuple fields{&IfPropertyList::Count};
};

template <>
struct UnwrittenMark<TeamProperties> {
    // One of the CNA_TEAM_MODE_* values; every team has one.
    static constexpr std::tuple fields{&TeamProperties::Mode};
};

template <>
struct UnwrittenMark<TeamConfig> {
    // One of the CNA_TEAM_MODE_* values; every team has one.
    static constexpr std::tuple fields{&TeamConfig::Mode};
};

template <>
struct UnwrittenMark<DCBXConfig> {
    // One of the CNA_PAUSE_* and one of the CNA_TX_MODE_* values.
    static constexpr std::tuple fields{&DCBXConfig::PauseType, &DCBXConfig::PriorityTxMode};
};

template <>
struct UnwrittenMark<ParamValueCaps> {
    // One of the CNA_VALUES_* values; every answer names the kind of its values.
    static constexpr std::tuple fields{&ParamValueCaps::Kind};
};

template <>
struct UnwrittenMark<SriovCapabilities> {
    // No adapter has that many functions.
    static constexpr std::tuple fields{&SriovCapabilities::MaxVfCount};
};

template <>
struct UnwrittenMark<SriovPfInfo> {
    // No adapter has that many functions.
    static constexpr std::tuple fields{&SriovPfInfo::num_active_vfs};
};

template <>
struct UnwrittenMark<VmqStatus> {
    // No port has that many queues.
    static constexpr std::tuple fields{&VmqStatus::QueueCount};
};

template <>
struct UnwrittenMark<VmqInfo> {
    // No queue has that many filters.
    static constexpr std::tuple fields{&VmqInfo::FilterCount};
};

template <>
struct UnwrittenMark<VTDriverInfo> {
    // The library writes every text, an empty one as its terminator, and no UTF-8 text begins with a byte of all ones.
    // The loaded flags may hold any byte.
    static constexpr std::tuple fields{&VTDriverInfo::DriverVersion,   &VTDriverInfo::DriverFileName,
                                       &VTDriverInfo::DriverDate,      &VTDriverInfo::DriverPath,
                                       &VTDriverInfo::IMDriverVersion, &VTDriverInfo::IMDriverFileName,
                                       &VTDriverInfo::IMDriverDate};
};

template <>
struct UnwrittenMark<FlashImageVersion> {
    // The library writes every text, an empty one as its terminator, and no UTF-8 text begins with a byte of all ones.
    static constexpr std::tuple fields{&FlashImageVersion::ImageVersion, &FlashImageVersion::FCFirmwareVersion,
                                       &FlashImageVersion::FCoEFirmwareVersions,
                                       &FlashImageVersion::NICFirmwareVersion};
};

template <>
struct UnwrittenMark<AdapterVersions> {
    // The library writes every text, an empty one as its terminator, and no UTF-8 text begins with a byte of all ones.
    static constexpr std::tuple fields{&AdapterVersions::FlashVersion, &AdapterVersions::FirmwareVersion,
                                       &AdapterVersions::PXEBootVersion, &AdapterVersions::UEFIVersion,
                                       &AdapterVersions::DriverVersion};
};

template <>
struct UnwrittenMark<NparPortMirrorConfig> {
    // A PCI function number is below CNA_NPAR_FUNCTION_COUNT.
    static constexpr std::tuple fields{&NparPortMirrorConfig::SourceFunction};
};
