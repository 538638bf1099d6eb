// What the SR-IOV displays and settings share: finding the port, the queries about it, and a few texts.
#pragma once

#include "vantrel/adapter/nicAdapter.h"
#include "vrel/sriov.h"

#include <functional>

// Which virtual functions, virtual ports or queues are meant: one, counted from 0, or all of them.
using Selection = std::int32_t;

constexpr Selection kAllFunctions = VREL_SRIOV_ALL_FUNCTIONS;
constexpr Selection kAllFunctionsWithVPorts = VREL_SRIOV_ALL_FUNCTIONS_WITH_VPORTS;
constexpr Selection kAllVPorts = VREL_SRIOV_ALL_VPORTS;
constexpr Selection kAllQueues = VREL_SRIOV_ALL_QUEUES;

// The number by which the user knows a selection.
constexpr std::int64_t userNumberOf(Selection selection)
{
    return std::int64_t{selection} + 1;
}

constexpr const char* kNoValue = "NA";

constexpr Format kPhase2CapsUnknown = "Unable to determine SR-IOV features availability\n";

// Traces a missing port, for which the caller answers CLI_ERR_CLI_PORTINV.
std::optional<Port> findSriovPort(int instance);

// The PCI functions on physical port 1 or 2 of the adapter with this port's serial number.
std::vector<Port> functionsOfPhysicalPort(const Port& port, std::uint32_t physicalPort);

// The configuration file switches SR-IOV off for this partner's board.
bool isSriovSuppressed(const Port& port);

// "Not supported" is said at the given level; any other failure is traced.
LibraryStatus readPfInfo(const Port& port, SriovPfInfo& info, TraceLevel unsupportedLevel = TraceLevel::Debug);

// Fails for a slot that holds no virtual function.
LibraryStatus readVfInfo(const Port& port, std::uint32_t slot, SriovVfInfo& info);

// Visits the virtual functions in slot order, or the one in the chosen slot, and stops once it has met every active
// one. A slot that could not be read is named on a line of its own and counts as met; the result is the status of the
// first such read. The adapter saying that it cannot tell ends the walk.
LibraryStatus forEachVf(const Port& port, const SriovPfInfo& pf, Selection slot,
                        const std::function<void(std::uint32_t slot, const SriovVfInfo& vf)>& visit);

// The first virtual port of a virtual function, or of CNA_SRIOV_PHYSICAL_FUNCTION.
LibraryStatus readVPort(const Port& port, std::uint32_t functionId, SriovVPortEntry& entry);

std::optional<SriovPhase2Caps> readPhase2Caps(const Port& port);

// The most virtual functions that each physical port can have.
using VfCounts = std::array<std::uint32_t, 2>;
LibraryStatus readVfMaxima(const Port& port, VfCounts& maxima);

// How many slots have to be asked to find every virtual function. Without the maxima, the number of active functions:
// the status then says why.
LibraryStatus countVfSlots(const Port& port, const SriovPfInfo& info, std::uint32_t& slots);

// `header` takes the model, the serial number, the physical port from 0, the PCI function and the port index.
void printSriovHeader(Format header, const Port& port);

constexpr Format kSriovNotSupported = "Not supported for this CNA/port/OS.\n";

// Says how a display went, and hands its status on.
Status reportSriovInfo(Status status);

// For a virtual port's id, or that of the function it is attached to.
bool isDefaultVPort(std::uint32_t id);
std::string vportIdText(std::uint32_t id);

// For a virtual machine's state too.
std::string_view nicsriov2_getVPortStateDescription(std::uint32_t state);

std::string_view nameOrNA(std::span<const char> name);
