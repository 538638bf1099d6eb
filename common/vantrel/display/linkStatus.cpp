/*
 * Shows the link state held in the port record, and the transceiver measurements that it asks the
 * library for on each call. The measurements are printed by crossing two tables, one of quantities
 * and one of the values each quantity has. The two entry points for them differ in how they treat
 * a failure: one returns the status as it is, the other passes it to explainMissingDmiData.
 */
#include "vantrel/display/linkStatus.h"

#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/displayText.h"
#include "vantrel/support/appReturn.h"

namespace {

// A line's label is the name of a measurement followed by that of one of its values, such as "TxPowerLowAlarm".
struct Measurement {
    std::string_view name;
    // Selects the quantity within the parsed data. Together with a MeasuredValue it reaches one
    // number, so a new quantity needs only a row in kMeasurements.
    DMIMeasurement ParsedTransceiverDMIData::*field;
    int decimals;
};

constexpr Measurement kMeasurements[] = {
    {"Temp", &ParsedTransceiverDMIData::Temperature, 2}, {"Voltage", &ParsedTransceiverDMIData::Voltage, 2},
    {"TxBias", &ParsedTransceiverDMIData::TxBias, 2},    {"TxPower", &ParsedTransceiverDMIData::TxPower, 4},
    {"RxPower", &ParsedTransceiverDMIData::RxPower, 4},
};

struct MeasuredValue {
    std::string_view name;
    float DMIMeasurement::*field;
};

constexpr MeasuredValue kValues[] = {
    {"", &DMIMeasurement::Value},
    {"HighAlarm", &DMIMeasurement::HighAlarm},
    {"HighWarn", &DMIMeasurement::HighWarning},
    {"LowWarn", &DMIMeasurement::LowWarning},
    {"LowAlarm", &DMIMeasurement::LowAlarm},
};

constexpr CodeText kVerdicts[] = {
    {CNA_DMI_UNKNOWN, "UNKNOWN"}, {CNA_DMI_HIGH_ALARM, "HIGHALARM"},   {CNA_DMI_HIGH_WARNING, "HIGHWARNING"},
    {CNA_DMI_NORMAL, "NORMAL"},   {CNA_DMI_LOW_WARNING, "LOWWARNING"}, {CNA_DMI_LOW_ALARM, "LOWALARM"},
};

LibraryStatus dsp_display_transceiver_DMI_data(const Port& port)
{
    ParsedTransceiverDMIData data{};
    // The query comes before any output, so a failure leaves no half-printed block.
    if (const LibraryStatus status = cnainterface_getParsedTransceiverDMIData(port.handle(), data);
        status != CLI_ERR_NONE)
        return status;

    for (const Measurement& measurement : kMeasurements) {
        const DMIMeasurement& measured = data.*measurement.field;
        // Sixteen is the length of the longest labels, such as "VoltageHighAlarm". The row for
        // Temp with HighAlarm prints "TempHighAlarm" with two decimals, while the power rows have
        // four.
        for (const MeasuredValue& value : kValues)
            print("%-16s : %.*f\n", formatText("%s%s", measurement.name, value.name), measurement.decimals,
                  measured.*value.field);
        // A status outside the table shows as "OTHER", which keeps it apart from the library's own
        // "UNKNOWN". The number is printed beside the word in either case.
        print("%-16s : %u (%s)\n", formatText("%sStatus", measurement.name), measured.Status,
              textOfCode(kVerdicts, measured.Status, "OTHER"));
        print("\n");
    }
    return CLI_ERR_NONE;
}

// A port without optics has no readings to give, and that is no failure of the display. Any other failure is.
Status explainMissingDmiData(const LibraryStatus& status)
{
    // This test must come first, because the lines after it report the status as an error and
    // return it.
    if (isNotSupported(status)) {
        print("No transceiver data: the port has no optical module\n");
        trace("No DMI data available for the following reason: %s\n", cliret_getDescription(status));
        return CLI_ERR_NONE;
    }
    constexpr Format kFailure = "Error: Failed with error %lld (%s)\n";
    trace(kFailure, static_cast<Status>(status), status.reason());
    print(kFailure, static_cast<Status>(status), cliret_getDescription(status));
    return status;
}

} // namespace

Status dsp_dispaly_physical_link_status_by_instance(int instance)
{
    return displayOnePort(instance, [](const Port& port) {
        const PortProperties& properties = port.record.port;
        print("Link Status          : %s\n", dsp_link_status_text(properties.LinkStatus));
        // The division turns Mbit into Gbit: a stored 25000 prints as 25.
        print("Port Speed           : %llu Gbps\n", properties.LinkSpeed / kMbitPerGbit);
        printAt(TraceLevel::Detail, "DBG port.Link.Status : %lld (CNA_LINK_UP=%lld CNA_LINK_DOWN=%lld)\n",
                properties.LinkStatus, CNA_LINK_UP, CNA_LINK_DOWN);
        return CLI_ERR_NONE;
    });
}

Status dsp_display_physical_link_status_for_all_ports()
{
    return displayEachPort({.banner = "=== Physical Link Status for %lld. CNA Port Index ===\n"},
                           dsp_dispaly_physical_link_status_by_instance);
}

Status dsp_display_transceiver_DMI_data_by_instance(int instance)
{
    return displayOnePort(instance, dsp_display_transceiver_DMI_data);
}

Status dsp_dispaly_Transceiver_DMI_Data_by_instance(int instance, bool withBanner)
{
    const std::optional<Port> port = findPort(instance);
    // An instance without a port is refused before the check for a current port, so its code wins
    // when both apply. Neither refusal prints the banner.
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    if (!hasCurrentPort()) {
        printWarning("%s\n\n", kNoCnasDetected);
        return CLI_ERR_CLI_NO_PORT;
    }

    if (withBanner)
        printBanner({.banner = "=== Displaying Transceiver DMI Data for %lld. CNA Port Index ===\n", .spaced = true},
                    instance);
    const LibraryStatus status = dsp_display_transceiver_DMI_data(*port);
    // A failure may still end as 0 here, since explainMissingDmiData decides whether it counts as
    // one.
    return status != CLI_ERR_NONE ? explainMissingDmiData(status) : Status{CLI_ERR_NONE};
}
