#include "vantrel/sriov/adapterStatus.h"

#include "vantrel/adapter/cnaSriov.h"
#include "vantrel/display/displayText.h"
#include "vantrel/sriov/nparCache.h"

namespace {

constexpr int kLabelWidth = 42;
constexpr FieldPrinter printLine{.labelWidth = kLabelWidth};
constexpr FieldPrinter traceLine{.labelWidth = kLabelWidth, .level = TraceLevel::Debug};

constexpr std::string_view kSupportLabel = "Adapter supports SR-IOV";

// The status shows this figure for every adapter; the ranges show the adapter's own.
constexpr int kNominalMaxVfs = 64;

struct Configuration {
    std::uint32_t enabled = 0;
    VfCounts counts{};
};

LibraryStatus readConfiguration(const Port& port, Configuration& configuration)
{
    std::uint32_t reserved = 0;
    return cnainterface_getSRIOVStatus_v2(port.handle(), &configuration.enabled, &configuration.counts[0],
                                          &configuration.counts[1], &reserved);
}

std::string_view failedQueryText(Status status)
{
    return status == CLI_ERR_PMX_NOT_SUPPORTED ? "Not Supported" : "Unknown";
}

std::optional<Port> nicsriov_get_idx_of_PhysicalPort(const Port& port, std::uint32_t physicalPort)
{
    const std::vector<Port> functions = functionsOfPhysicalPort(port, physicalPort);
    return functions.empty() ? std::nullopt : std::optional{functions.front()};
}

// The port that speaks for the adapter: its first physical one, if that is usable.
std::optional<Port> findLeadingPort(int instance)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return std::nullopt;
    return nicsriov_get_idx_of_PhysicalPort(*port, 1).value_or(*port);
}

void printStarredBanner(std::initializer_list<std::string_view> lines)
{
    const std::string stars(64, '*');
    print("\n%s\n***\n", stars);
    for (const std::string_view line : lines)
        print("%s\n", line);
    print("***\n%s\n\n", stars);
}

void nicsriov_PrintRebootMessage()
{
    printStarredBanner({"*** The system must be rebooted for the change to take effect."});
}

void nicsriov_PrintNparMustBeDisabled_PriorToconfigurationMessage()
{
    printStarredBanner({"*** NPAR must be disabled and then system rebooted", "*** prior to SR-IOV configuration."});
}

void nicsriov_PrintNPARStatus(bool overridesSriov)
{
    printLine("NPAR Adapter Status", "Enabled");
    if (!overridesSriov)
        return;
    print("\n\nNOTE: The SR-IOV configuration is enabled, however not active.\n");
    print("      When both NPAR and SR-IOV are enabled, NPAR takes precedence and becomes active.\n\n");
}

void reportUnreadNpar(const LibraryStatus& failure)
{
    printError("Unable to read whether NPAR is enabled on the adapter: %s\n", failure.reason());
}

void showAdapterState(const FieldPrinter& line, const Configuration& configuration, bool partitioned)
{
    line(kSupportLabel, "Yes");
    line("SR-IOV Adapter Status", configuration.enabled == 0 ? "Disabled"
                                  : partitioned              ? "Enabled (not active)"
                                                             : "Enabled");
}

// Not 0 when the limits of the port could not be read; a port that has none to tell is no failure.
Status nicsriov_display_some_sriov_status_on_PhysicalPort(const Port& anyPort, std::uint32_t physicalPort)
{
    const std::optional<Port> port = nicsriov_get_idx_of_PhysicalPort(anyPort, physicalPort);
    if (!port || isSriovSuppressed(*port))
        return CLI_ERR_NONE;
    SriovPfInfo info{};
    if (const LibraryStatus status = readPfInfo(*port, info); status != CLI_ERR_NONE) {
        if (isNotSupported(status))
            return CLI_ERR_NONE;
        printError("Unable to read the limits of physical port %d: %s\n", physicalPort, status.reason());
        return status;
    }

    const auto showLimit = [&](Format label, std::uint32_t limit) {
        (limit != 0 ? printLine : traceLine)(formatText(label, physicalPort), "%lld", limit);
    };
    showLimit("Maximum Number of VPorts per Port %d", info.swCapability.num_max_vports);
    showLimit("Maximum Number of MAC Addresses per Port %d", info.swCapability.num_max_mac_addresses);
    showLimit("Maximum Number of Queue Pairs per Port %d", info.swCapability.num_max_queue_pairs);
    return CLI_ERR_NONE;
}

Status printConfiguration(const Port& port, const Configuration& configuration, bool partitioned)
{
    showAdapterState(printLine, configuration, partitioned);
    if (configuration.enabled != 0)
        printLine("SR-IOV Driver Status", "Enabled");
    for (std::size_t index = 0; index < configuration.counts.size(); ++index)
        printLine(formatText("Number of VFs on Port %d", index + 1), "%d", configuration.counts[index]);
    printLine("Maximum Virtual Functions per Port", "%lld", kNominalMaxVfs);
    const Status port1 = nicsriov_display_some_sriov_status_on_PhysicalPort(port, 1);
    return firstFailure(port1, nicsriov_display_some_sriov_status_on_PhysicalPort(port, 2));
}

Status nicsriov_display_sriov_status_IMPLEMENTATION(int instance)
{
    traceEntry();
    const std::optional<Port> port = findLeadingPort(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;
    if (isSriovSuppressed(*port))
        return CLI_ERR_PMX_NOT_SUPPORTED;

    Configuration configuration;
    const Status status = readConfiguration(*port, configuration);
    bool partitioned = false;
    const LibraryStatus nparStatus = readNparState(*port, partitioned);
    Status shown = CLI_ERR_NONE;
    if (status == CLI_ERR_NONE)
        shown = printConfiguration(*port, configuration, partitioned);
    else if (status == CLI_ERR_PMX_NOT_SUPPORTED)
        printLine(kSupportLabel, "No");
    else
        print("%s\n", failedQueryText(status));

    if (partitioned)
        nicsriov_PrintNPARStatus(status == CLI_ERR_NONE && configuration.enabled != 0);
    if (nparStatus != CLI_ERR_NONE)
        reportUnreadNpar(nparStatus);
    // A status that could not be read is no "not supported": the result line says that it failed.
    if (status != CLI_ERR_NONE)
        return status;
    // The card's figures are shown through one port; a port of it that could not be read has none of its own here.
    return firstFailure(firstFailure(shown, static_cast<Status>(nparStatus)),
                        reportUnreadPortsOf(port->row.adapter_index));
}

// The maxima of an adapter that supports SR-IOV; for any other, the user learns why there are none.
Status readAllowedCounts(const Port& port, VfCounts& maxima)
{
    if (isSriovSuppressed(port))
        return CLI_ERR_PMX_NOT_SUPPORTED;
    Configuration unused;
    if (const Status status = readConfiguration(port, unused); status != CLI_ERR_NONE) {
        print("%s\n", failedQueryText(status));
        return status;
    }
    return readVfMaxima(port, maxima);
}

bool announceCounts(const VfCounts& counts, const VfCounts& maxima)
{
    print("About to save VF values ...\n");
    for (std::size_t index = 0; index < counts.size(); ++index) {
        print("The VFs value to be set for Port %d is %d\n", index + 1, counts[index]);
        if (counts[index] > maxima[index]) {
            print("VFs (%d) value is out of range. Expected values: %d ... %d\n", counts[index], 0, maxima[index]);
            print("Configuration abondoned.\n");
            return false;
        }
    }
    return true;
}

Status nicsriov_configure_sriov_IMPLEMENTATION(int instance, const VfCounts& counts)
{
    traceEntry();
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;
    // What cannot be told to be unpartitioned is not written to.
    bool partitioned = false;
    if (const LibraryStatus status = readNparState(*port, partitioned); status != CLI_ERR_NONE) {
        reportUnreadNpar(status);
        return status;
    }
    if (partitioned) {
        nicsriov_PrintNparMustBeDisabled_PriorToconfigurationMessage();
        return CLI_ERR_CLI_INV;
    }

    VfCounts maxima{};
    if (const Status status = readAllowedCounts(*port, maxima); status != CLI_ERR_NONE)
        return status;
    if (!announceCounts(counts, maxima))
        return CLI_ERR_CLI_INV;

    const std::uint32_t enabled = counts != VfCounts{} ? 1 : 0;
    std::uint32_t reserved = 0;
    const Status status = cnainterface_setSRIOVStatus(port->handle(), &enabled, &counts[0], &counts[1], &reserved);
    if (status == CLI_ERR_NONE)
        nicsriov_PrintRebootMessage();
    return status;
}

} // namespace

LibraryStatus nicsriov_isAdapterSRIOVCapable(const Port& port, bool& capable)
{
    traceEntry();
    capable = false;
    if (isSriovSuppressed(port))
        return CLI_ERR_NONE;
    Configuration unused;
    const LibraryStatus status = readConfiguration(port, unused);
    if (status != CLI_ERR_NONE)
        trace("SR-IOV %s\n", failedQueryText(status));
    capable = status == CLI_ERR_NONE;
    return unlessUnsupported(status);
}

SriovReading nicsriov_is_sriov_status_enabled_impl(int instance)
{
    traceEntry();
    const std::optional<Port> port = findLeadingPort(instance);
    if (!port)
        return {};
    if (isSriovSuppressed(*port))
        return {SriovState::Suppressed};

    Configuration configuration;
    if (const LibraryStatus status = readConfiguration(*port, configuration); status != CLI_ERR_NONE)
        return {isNotSupported(status) ? SriovState::Unsupported : SriovState::Unread, status};
    showAdapterState(traceLine, configuration, nicsriov_isNPAREnabledOnAdapter_IMPLEMENTATION(*port));
    return {configuration.enabled != 0 ? SriovState::Enabled : SriovState::Disabled};
}

void reportUnreadSriovStatus(const Port& port, const LibraryStatus& failure)
{
    printError("Unable to read the SR-IOV status of the adapter (%s): %s\n", port.adapter.adapter.SerialNumber,
               failure.reason());
}

Status nicsriov_display_sriov_disabled_impl(int instance)
{
    traceEntry();
    if (instance == kUnnamedAdapter)
        print("SR-IOV is disabled on this adapter\n");
    else if (const std::optional<Port> port = findPort(instance))
        print("SR-IOV is disabled on this adapter (%s)\n", port->adapter.adapter.SerialNumber);
    else
        return CLI_ERR_CLI_INV;
    return CLI_ERR_NONE;
}

Status nicsriov_display_sriov_status_with_result(int instance)
{
    return reportSriovInfo(nicsriov_display_sriov_status_IMPLEMENTATION(instance));
}

Status nicsriov_display_sriov_ranges(int instance)
{
    traceEntry();
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;
    VfCounts maxima{};
    if (const Status status = readAllowedCounts(*port, maxima); status != CLI_ERR_NONE)
        return status;
    for (std::size_t index = 0; index < maxima.size(); ++index)
        print("Port %d VFs allowed values: 0 ... %d\n", index + 1, maxima[index]);
    return CLI_ERR_NONE;
}

Status nicsriov_configure_sriov_with_result(int instance, const VfCounts& counts)
{
    const Status status = nicsriov_configure_sriov_IMPLEMENTATION(instance, counts);
    if (status == CLI_ERR_NONE)
        print("Successfully saved SR-IOV info.\n");
    else if (status == CLI_ERR_PMX_NOT_SUPPORTED)
        print(kSriovNotSupported);
    else
        print("Failed/unable to save SR-IOV values.\n");
    return status;
}
