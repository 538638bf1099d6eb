#include "vantrel/display/statistics.h"

#include "core/outsideFile.h"
#include "os/files.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/availability.h"
#include "vantrel/display/statisticsBaseline.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/appReturn.h"

#include <algorithm>
#include <map>
#include <span>

namespace {

// The counters are all zero unless the status is 0.
struct Reading {
    Counters counters;
    LibraryStatus status;

    // An adapter without such counters is no failure: it shows zeros.
    bool failed() const { return status != CLI_ERR_NONE && !isNotSupported(status); }
};

Reading stats_get_port_statistics(const Port& port, const StatsDescriptor& kind)
{
    Reading reading{.counters = Counters(kind.slotCount)};
    reading.status = kind.read(port.handle(), reading.counters);
    return reading;
}

Status warnOfNoPorts()
{
    printWarning("%s\n\n", kNoCnasDetected);
    return kFailed;
}

StatsSignature signatureOf(const Port& port, StatsType type)
{
    return cfi_mksign(port.record.port.PhysicalMacAddr, port.instance, type);
}

bool deleteBaseline(const std::string& path)
{
    printAt(TraceLevel::Debug200, "Unlink tmp file %s (incorrect values in file)\n", path);
    return os::removeFile(path);
}

bool hasStartedOver(const StatsDescriptor& kind, const Counters& current, const Counters& baseline)
{
    for (const SlotRange& range : kind.tested)
        for (std::size_t slot = range.first; slot <= range.last; ++slot)
            if (current[slot] < baseline[slot])
                return true;
    return false;
}

std::uint64_t stats_AminusB(std::uint64_t a, std::uint64_t b)
{
    return a > b ? a - b : 0;
}

void stats_subtract_statistics(const StatsDescriptor& kind, Counters& current, const Counters& baseline)
{
    for (const SlotRange& range : kind.subtracted)
        for (std::size_t slot = range.first; slot <= range.last; ++slot)
            if (current[slot] != CNA_COUNTER_NOT_PROVIDED)
                current[slot] = stats_AminusB(current[slot], baseline[slot]);
}

// A baseline that does not fit these counters is deleted, and they stay as they are.
void applyBaseline(const Port& port, const StatsDescriptor& kind, Counters& counters)
{
    const std::optional<std::string> path = cfi_stats_get_reset_file_name(port.instance, kind.type);
    if (!path)
        return;

    const std::optional<Counters> baseline = cfi_stats_get_stats(*path, signatureOf(port, kind.type));
    if (!baseline) {
        printAt(TraceLevel::Debug200, "Attempt to unlink tmp file %s (unable to get old statistics)\n", *path);
        os::removeFile(*path);
    } else if (hasStartedOver(kind, counters, *baseline)) {
        deleteBaseline(*path);
    } else {
        printAt(TraceLevel::Debug200, "Attempt to calculste reset\n");
        stats_subtract_statistics(kind, counters, *baseline);
    }
}

// The counters that could not be read are not shown, so the user has to be told which ones they are.
bool unread(const Reading& reading, const StatsDescriptor& kind)
{
    if (reading.failed())
        printWarning("Unable to read the %s counters: %s\n", kind.title, reading.status.reason());
    return reading.failed();
}

std::optional<Counters> stats_get_port_statistics_via_external_file(const Port& port, const StatsDescriptor& kind)
{
    Reading reading = stats_get_port_statistics(port, kind);
    if (unread(reading, kind))
        return std::nullopt;
    if (reading.status == CLI_ERR_NONE)
        applyBaseline(port, kind, reading.counters);
    return std::move(reading.counters);
}

void traceTransmitTotals(const StatsDescriptor& kind, std::string_view moment, const Counters& counters)
{
    if (kind.type != StatsType::XGMAC)
        return;
    trace("STATS: %s stats_display_port_STATISTICS_struc_XGMAC: txPkts=%lld \n", moment, counters[XGMAC_txPkts]);
    trace("STATS: %s stats_display_port_STATISTICS_struc_XGMAC: txOctets=%lld \n", moment, counters[XGMAC_txOctets]);
}

Status stats_display_port_STATISTICS_struc(const Port& port, const StatsDescriptor& kind, const Counters& counters)
{
    // The adapter's own values, read afresh, tell which of the optional counters it has.
    Reading raw;
    if (std::ranges::any_of(kind.lines, &CounterLine::optional))
        raw = stats_get_port_statistics(port, kind);
    if (unread(raw, kind))
        return kFailed;

    traceTransmitTotals(kind, "start", counters);
    for (const CounterLine& line : kind.lines) {
        const bool provided = counters[line.slot] != CNA_COUNTER_NOT_PROVIDED;
        const bool hidden = line.optional && (!provided || raw.counters[line.slot] == CNA_COUNTER_NOT_PROVIDED);
        printAt(hidden ? TraceLevel::Debug : TraceLevel::User, "%-*s: %llu\n", kind.nameWidth, line.name,
                provided ? counters[line.slot] : 0);
    }
    traceTransmitTotals(kind, "end", counters);
    return CLI_ERR_NONE;
}

// The counters of one record that are about to become its baseline.
struct NewBaseline {
    StatsType type;
    Reading reading;
    std::optional<std::string> path;
};

// A file that did not exist is removed again.
void putBack(const std::string& path, const std::optional<std::string>& bytes)
{
    if (bytes)
        os::replaceFile(path, *bytes);
    else
        os::removeFile(path);
}

// Writes all of them or none: when one cannot be written, those before it get their old contents back.
Status saveBaselines(const Port& port, std::span<const NewBaseline> baselines)
{
    std::vector<std::pair<std::string, std::optional<std::string>>> previous;
    for (const NewBaseline& baseline : baselines) {
        if (isNotSupported(baseline.reading.status))
            continue;
        std::optional<std::string> old = os::readFile(*baseline.path, kMostDocumentBytes);
        if (cfi_stats_set_stats(*baseline.path, signatureOf(port, baseline.type), baseline.reading.counters) !=
            CLI_ERR_NONE) {
            for (const auto& [path, bytes] : previous)
                putBack(path, bytes);
            return kFailed;
        }
        previous.emplace_back(*baseline.path, std::move(old));
    }
    return CLI_ERR_NONE;
}

Status warnOfFailure(Status status)
{
    if (status != CLI_ERR_NONE)
        printWarning("%s\n", cliret_getDescription(status));
    return status;
}

Status displayUnderHeading(int instance)
{
    const Port port = *findPort(instance);
    print("Port statistics for CNA Port Index %lld. (CNA: %2lld Port: %2lld)\n", instance + 1, port.row.cna_number + 1,
          instance + 1);
    print("Physical MAC : %-19s Active/LAA MAC : %s\n", nicadapter_MACADDRToStr(port.record.port.PhysicalMacAddr),
          nicadapter_MACADDRToStr(port.record.port.MacAddr));
    if (!statistics_are_available(instance))
        return CLI_ERR_CLI_STATS_UNAVAILABLE;

    return forEthernetTypes([&](StatsType type) {
        const Status status = stats_display_port_statistics_via_external_file(instance, type);
        return type == StatsType::NIC ? warnOfFailure(status) : status;
    });
}

Status changeAllBaselines(Format banner, const std::function<Status(int)>& change)
{
    return forEachPort(
        {.banner = banner, .claims = true, .failure = CLI_ERR_CLI_STATS_UNAVAILABLE_GEN}, [&](int instance) {
            return statistics_are_available(instance) ? warnOfFailure(change(instance)) : CLI_ERR_CLI_STATS_UNAVAILABLE;
        });
}

} // namespace

Status stats_display_port_statistics_via_external_file(int instance, StatsType type)
{
    if (!hasCurrentPort())
        return warnOfNoPorts();
    if (!statistics_are_available(instance))
        return CLI_ERR_CLI_STATS_UNAVAILABLE;

    const Port port = *findPortOrCurrent(instance);
    const StatsDescriptor& kind = descriptorOf(type);
    const std::optional<Counters> counters = stats_get_port_statistics_via_external_file(port, kind);
    return counters ? stats_display_port_STATISTICS_struc(port, kind, *counters) : kFailed;
}

Status stats_reset_port_statistics_for_port_via_external_file(int instance)
{
    if (!hasCurrentPort())
        return warnOfNoPorts();
    const std::optional<Port> port = findPort(instance);
    if (!port) {
        printError("Unable to create signature for reset statistics operation\n");
        return kFailed;
    }

    std::vector<NewBaseline> baselines;
    const Status read = forEthernetTypes([&](StatsType type) {
        const StatsDescriptor& kind = descriptorOf(type);
        const NewBaseline& baseline =
            baselines.emplace_back(NewBaseline{.type = type,
                                               .reading = stats_get_port_statistics(*port, kind),
                                               .path = cfi_stats_get_reset_file_name(instance, type)});
        return unread(baseline.reading, kind) || !baseline.path ? kFailed : CLI_ERR_NONE;
    });
    return read != CLI_ERR_NONE ? read : saveBaselines(*port, baselines);
}

Status stats_undo_reset_port_statistics_for_port_via_external_file(int instance)
{
    if (!hasCurrentPort())
        return warnOfNoPorts();

    const Status status = forEthernetTypes([&](StatsType type) {
        const std::optional<std::string> path = cfi_stats_get_reset_file_name(instance, type);
        return path && deleteBaseline(*path) ? CLI_ERR_NONE : kFailed;
    });
    if (status != CLI_ERR_NONE)
        printError("Unable to undo reset statistics for the current port.\n");
    return status;
}

Status stats_display_port_statistics_via_external_file_for_all_ports()
{
    trace("Port statistics for all ports - start\n");
    const Status status = forEachPort({.failure = CLI_ERR_CLI_STATS_UNAVAILABLE_GEN}, displayUnderHeading);
    trace("Port statistics for all ports - end\n");
    return status;
}

Status stats_reset_port_statistics_via_external_file_for_all_ports()
{
    // Each port's two records are saved together under its first banner; the second reports the same outcome, and for
    // a port whose reset failed it says that its statistics were not reset.
    constexpr Format kBanner = "Port statistics reset for %lld. CNA Port Index\n";
    std::map<int, Status> outcomes;
    const Status saved = changeAllBaselines(kBanner, [&](int instance) {
        return outcomes[instance] = stats_reset_port_statistics_for_port_via_external_file(instance);
    });
    const Status reported = forEachPort({.failure = CLI_ERR_CLI_STATS_UNAVAILABLE_GEN}, [&](int instance) {
        const bool available = statistics_are_available(instance);
        const auto outcome = outcomes.find(instance);
        const Status status = outcome != outcomes.end() ? outcome->second : kFailed;
        print(available && status != CLI_ERR_NONE ? "Port statistics not reset for %lld. CNA Port Index\n" : kBanner,
              instance + 1);
        return available ? warnOfFailure(status) : CLI_ERR_CLI_STATS_UNAVAILABLE;
    });
    return firstFailure(saved, reported);
}

Status stats_undo_reset_port_statistics_via_external_file_for_all_ports()
{
    return changeAllBaselines("Port statistics undo reset for %lld. CNA Port Index\n",
                              stats_undo_reset_port_statistics_for_port_via_external_file);
}
