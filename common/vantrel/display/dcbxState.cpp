/*
 * Shows a port's DCBx in three views: the negotiated state, the configuration and the IEEE
 * configuration. Each by-instance function is a chain of tests with early returns, starting with
 * the instance and going on to the adapter family, before it prints. The negotiated view asks the
 * library for two flags and takes the bandwidth from the port's record, while the configuration
 * views fill a DCBXConfig from the port. The same printing code serves the user and the trace, as
 * its level says, and displayDcbxOfEachPort turns a by-instance view into an all-ports one.
 */
#include "vantrel/display/dcbxState.h"

#include "vantrel/adapter/cnaDcbx.h"
#include "vantrel/adapter/portActions.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/availability.h"
#include "vantrel/settings/dcbxSettings.h"
#include "vantrel/settings/portSupport.h"
#include "vantrel/settings/valueKinds.h"
#include "vantrel/support/appReturn.h"

namespace {

constexpr FieldPrinter printSummaryField{.labelWidth = 26};
constexpr std::size_t kSummaryRuleLength = 32;
constexpr Format kNoSummaryForK5Gen = "-idcbx option is not supported for K5K CNAs";

void printHeading(TraceLevel level, std::string_view title, std::size_t ruleLength)
{
    const std::string rule(ruleLength, '-');
    printAt(level, "%s\n", rule);
    printAt(level, "%s\n", title);
    printAt(level, "%s\n", rule);
}

// Three answers come from one byte. The marker for an absent value is tested first, so that it is
// not taken for true or false; otherwise 0 is false and every other number true.
std::string_view dsp_bool_true_false_NA(std::uint8_t flag)
{
    return flag == CNA_FLAG_NOT_AVAILABLE ? "NA" : dsp_bool_true_false(flag != 0);
}

// Both flags are queried before the first line is printed. One that cannot be read is shown as NA,
// so that it is not mistaken for a disabled or unsuccessful one, and the other is still shown.
Status printDcbxStates(const Port& port)
{
    bool enabled = false;
    const Status enabledStatus = cnainterface_getDCBXEnabled(port.handle(), enabled);
    const bool enabledKnown = enabledStatus == CLI_ERR_NONE;
    if (!enabledKnown)
        trace("Failed to get DCBX Enable Config for %lld. CNA Port\n", port.instance + 1);

    bool negotiated = false;
    const Status status = cnainterface_getOperDCBXEnabled(port.handle(), negotiated);
    if (status != CLI_ERR_NONE)
        trace("Failed to get DCB Negotiation Status for %lld. CNA Port\n", port.instance + 1);
    const std::string_view negotiation = negotiated ? "Successful" : "Not Successful";

    printHeading(TraceLevel::User, "DCBX", kSummaryRuleLength);
    printSummaryField("DCBX Enable", enabledKnown ? dsp_bool_true_false(enabled) : "NA");
    printSummaryField("DCBX Negotiation", status == CLI_ERR_NONE ? negotiation : "NA");
    // Only the enable status goes through unlessUnsupported; a failure to read the negotiation
    // counts as it is. When both fail, the enable status is the one answered if it is kept.
    return firstFailure(unlessUnsupported(enabledStatus), status);
}

void printTrafficClass(int number, std::uint8_t group, std::uint8_t percent, std::string_view priorities)
{
    print("Class %d Priority Group ID : %u\n", number, group);
    print("Class %d Bandwidth Percent : %u\n", number, percent);
    print("Class %d CoS Priorities    : %s\n", number, priorities);
    print("\n");
}

void printNegotiatedBandwidth(const OperBandwidthConfig& config)
{
    printSummaryField("Port Pause Type", "%s", config.PerPriorityPause != 0 ? "Per Priority Pause" : "Standard Pause");
    print("\n");
    printHeading(TraceLevel::User, "ETS", kSummaryRuleLength);
    printSummaryField("Priority Tx Mode", dcbxTxModeText(config.StrictPriority != 0));
    printSummaryField("SAN Unused BW to LAN", dsp_bool_true_false_NA(config.SanUnusedBandwidthToLan));
    printSummaryField("LAN Unused BW to SAN", dsp_bool_true_false_NA(config.LanUnusedBandwidthToSan));
    print("\n");
    printTrafficClass(1, config.Class1PriorityGroup, config.Class1BandwidthPercent, textOf(config.Class1Priorities));
    printTrafficClass(2, config.Class2PriorityGroup, config.Class2BandwidthPercent, textOf(config.Class2Priorities));
}

// The title is padded to the length of its rules.
void printPaddedHeading(TraceLevel level, std::string_view title, int length)
{
    // The star in the format takes its width from length: DCBX at 26 becomes 4 letters and 22
    // spaces, between rules of 26 dashes. A longer title would not be cut.
    printHeading(level, formatText("%-*s", length, title), static_cast<std::size_t>(length));
}

// Which bandwidth figures are printed: the SAN share for K5K ports, the priority group shares for
// the others, and both for the trace.
enum class BandwidthLines { San, Groups, Both };

void printDcbxConfig(const DCBXConfig& config, TraceLevel level, BandwidthLines bandwidth)
{
    constexpr int kWidth = 26;
    printAt(level, "Display DCBX Port Settings\n");
    printPaddedHeading(level, "DCBX", kWidth);
    printAt(level, "DCBxEnabled: %s\n", dsp_bool_true_false(config.Enabled));
    printAt(level, "Willing: %s\n", dsp_bool_true_false(config.Willing));
    printAt(level, "Port Pause Type: %s\n", dcbxPauseTypeText(config.PauseType));
    printAt(level, "SAN Priority CoS: %u\n", config.SanPriorityCoS);
    printAt(level, "FCoE Priority CoS: %u\n", config.FCoEPriorityCoS);
    printAt(level, "\n");
    printPaddedHeading(level, "ETS", kWidth);
    printAt(level, "Priority Tx Mode: %s\n", dcbxTxModeText(config.PriorityTxMode));
    printAt(level, "LAN Bandwidth Percentage: %u\n", config.LanBandwidthPercent);
    // Each of the two tests rules out one value, so Both passes them both: San prints the SAN line
    // alone, Groups the group lines alone.
    if (bandwidth != BandwidthLines::Groups)
        printAt(level, "SAN Bandwidth Percentage: %u\n", config.SanBandwidthPercent);
    if (bandwidth != BandwidthLines::San)
        for (std::uint32_t group = 0; group < CNA_PRIORITY_COUNT; ++group)
            printAt(level, "Priority Group %u Bandwidth Percentage: %u\n", group, config.PriorityGroupPercent[group]);
    printAt(level, "LAN Unused Bandwidth To SAN: %s\n", dsp_bool_true_false(config.LanUnusedBandwidthToSan));
    printAt(level, "SAN Unused Bandwidth To LAN: %s\n", dsp_bool_true_false(config.SanUnusedBandwidthToLan));
}

void printIeeeDcbxConfig(const DCBXConfig& config, TraceLevel level)
{
    constexpr int kWidth = 31;
    printAt(level, "Display IEEE DCBX Port Settings\n");
    printPaddedHeading(level, "IEEE DCBX", kWidth);
    printAt(level, "IEEE DCBxEnabled: %s\n", dsp_bool_true_false(config.IeeeEnabled));
    printAt(level, "Make Recommendation: %s\n", dsp_bool_true_false(config.IeeeMakeRecommendation));
    printAt(level, "ETS Config Willing: %s\n", dsp_bool_true_false(config.IeeeEtsCfgWilling));
    printAt(level, "PFC Config Willing: %s\n", dsp_bool_true_false(config.IeeePfcCfgWilling));
}

// Ends a display that has nothing to show; only the trace says why.
Status showNothing(Format reason, Status status = CLI_ERR_NONE)
{
    // With the default status, a port that has nothing to show counts as a success; a caller whose
    // read failed hands its own status through.
    trace(reason);
    return status;
}

// The ports of the K5 generation do not even get a banner.
Status displaySummaryUnderBanner(int instance)
{
    // Tested here as well as in dsp_dispaly_DCBX_by_instance, because there it would come too late
    // to hold back the banner below.
    if (nicadapter_isK5GenPort(instance))
        return showNothing(kNoSummaryForK5Gen);
    print("=== Display Port DCBX Information for %lld. CNA Port Index ===\n", instance + 1);
    return dsp_dispaly_DCBX_by_instance(instance);
}

} // namespace

Status dsp_dispaly_DCBX_by_instance(int instance)
{
    if (const Status status = checkPortInstance(instance); status != CLI_ERR_NONE)
        return status;
    // Comes before the family test, so a K5 generation port without its FCoE driver gets the
    // warning and CLI_ERR_CLI_STATS_UNAVAILABLE, not a silent success.
    if (!statistics_are_available(instance))
        return CLI_ERR_CLI_STATS_UNAVAILABLE;
    if (nicadapter_isK5GenPort(instance))
        return showNothing(kNoSummaryForK5Gen);

    const Port port = *findPort(instance);
    const Status status = printDcbxStates(port);
    // The bandwidth is not queried here: the record holds it together with the status of its
    // reading, which must be looked at before the figures are used.
    const LibraryStatus& read = port.record.oper_bandwidth_status;
    const Status bandwidth = unlessUnsupported(read);
    if (bandwidth == CLI_ERR_NONE)
        printNegotiatedBandwidth(port.record.oper_bandwidth);
    else
        printWarning("Unable to read the negotiated bandwidth of the port: %s\n", read.reason());
    return firstFailure(status, bandwidth);
}

Status dsp_dispaly_DCBX_CFG_by_instance(int instance)
{
    if (const Status status = checkPortInstance(instance); status != CLI_ERR_NONE)
        return status;
    // Tested before the availability, so a Brannot port leaves with success and without a warning
    // about its driver.
    if (nicadapter_isBrannotPort(instance))
        return showNothing("other available function dsp_dispaly_DCBX_by_instance will provide DCBx ability for "
                           "brannot adapter type\n");
    if (!statistics_are_available(instance))
        return CLI_ERR_CLI_STATS_UNAVAILABLE;

    DCBXCapabilities capabilities{};
    if (const Status status = readDcbxCapabilitiesToShow(instance, capabilities); status != CLI_ERR_NONE)
        return showNothing("dcbx_capabilities == NULL\n", status);
    if (capabilities.GetDCBXConfig != 1)
        return showNothing("dcbxinfo.GetDCBXConfig = CNA_FALSE - No DCBx Configuration to display for this port\n");
    const Port port = *findPort(instance);
    // Must pass before putDcbxSettings, which fills the configuration from the same port;
    // otherwise settings that could not be read would be shown as if they were real.
    if (const Status status = checkDcbxSettingsRead(port); status != CLI_ERR_NONE)
        return status;

    // Value-initialised, so that a field which putDcbxSettings leaves alone is not printed from
    // uninitialised memory.
    DCBXConfig config{};
    putDcbxSettings(port, config);
    printDcbxConfig(config, TraceLevel::User,
                    nicadapter_isK5KPort(instance) ? BandwidthLines::San : BandwidthLines::Groups);
    return CLI_ERR_NONE;
}

Status dsp_dispaly_IEEEDCBX_CFG_by_instance(int instance)
{
    if (const Status status = checkPortInstance(instance); status != CLI_ERR_NONE)
        return status;
    // The other families have no IEEE settings to show, whatever their capabilities say or whether they can be read.
    if (!nicadapter_isTamsaPort(instance))
        return showNothing("selected adapter is not Tamsa so no IEEE DCBx Configuration to display for this port\n");

    DCBXCapabilities capabilities{};
    if (const Status status = readDcbxCapabilitiesToShow(instance, capabilities); status != CLI_ERR_NONE)
        return showNothing(" IEEE dcbx_capabilities == NULL\n", status);
    if (capabilities.DCBXConfigIeeeExt != 1)
        return showNothing(
            "dcbxinfo.DCBXConfigIeeeExt = CNA_FALSE - No IEEE DCBx Configuration to display for this port\n");
    const Port port = *findPort(instance);
    if (const Status status = checkDcbxSettingsRead(port); status != CLI_ERR_NONE)
        return status;

    DCBXConfig config{};
    putIeeeDcbxSettings(port, config);
    printIeeeDcbxConfig(config, TraceLevel::User);
    return CLI_ERR_NONE;
}

Status dsp_display_DCBX_for_all_ports()
{
    // No banner is passed, because displaySummaryUnderBanner prints one itself after its family
    // test.
    return displayDcbxOfEachPort({}, displaySummaryUnderBanner);
}

Status dsp_display_DCBX_CFG_for_all_ports()
{
    return displayDcbxOfEachPort("\n=== Display Port DCBX Information for %lld. CNA Port Index ===\n",
                                 dsp_dispaly_DCBX_CFG_by_instance);
}

Status dsp_display_IEEEDCBX_CFG_for_all_ports()
{
    return displayDcbxOfEachPort("\n=== Display Port IEEE DCBX Information for %lld. CNA Port Index ===\n",
                                 dsp_dispaly_IEEEDCBX_CFG_by_instance);
}

void traceDcbxConfig(const DCBXConfig& config)
{
    // Both kinds of bandwidth are traced, since only the settings are at hand here and not the
    // port whose family would decide.
    printDcbxConfig(config, TraceLevel::Debug, BandwidthLines::Both);
}

void traceIeeeDcbxConfig(const DCBXConfig& config)
{
    printIeeeDcbxConfig(config, TraceLevel::Debug);
}

Status displayDcbxOfEachPort(Format banner, const std::function<Status(int instance)>& display)
{
    // display is captured by reference, so the lambda must not be kept beyond this call. A port's
    // own status is traced here because the all-ports form is given
    // CLI_ERR_CLI_STATS_UNAVAILABLE_GEN as its failure.
    return displayEachPort({.banner = banner, .failure = CLI_ERR_CLI_STATS_UNAVAILABLE_GEN}, [&display](int instance) {
        const Status status = display(instance);
        if (status != CLI_ERR_NONE)
            trace("%s\n", cliret_getDescription(status));
        return status;
    });
}
