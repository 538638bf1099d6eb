/*
 * Prints configured values in two forms: the aliases as rows of a parameter table, and the
 * settings as a fixed sequence filtered by what the port reports. The settings form asks the
 * library for the port's capability masks, then takes each value from the port's record. The
 * displays for a single instance check it first and dereference findPort only after that check has
 * passed. The port configuration display joins both forms.
 */
#include "vantrel/display/configuredSettings.h"

#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/settings/portSettings.h"
#include "vantrel/support/addressText.h"

namespace {

constexpr FieldPrinter printSetting{.labelWidth = 36};

// The order is the printing order. It continues kLeadingSettings after the alias row, which
// dsp_displayConfiguredPortSettings prints between the two lists.
constexpr PortParamId kAfterAlias[] = {
    PORTPARAM_WAKE_ON_LAN,
    PORTPARAM_PXE,
    PORTPARAM_CHIMNEY_MODE,
    PORTPARAM_LRO,
    PORTPARAM_PRIORITY_TAGGING,
    PORTPARAM_FLOW_CONTROL,
    PORTPARAM_VLAN_TAGGING,
    PORTPARAM_RSS_RING_COUNT,
    PORTPARAM_HEALTH_MONITORING,
    PORTPARAM_MAX_JUMBO_BUFFERS,
    PORTPARAM_MAX_OFFLOAD_CONNECTIONS,
    PORTPARAM_RECEIVE_BUFFERS,
    PORTPARAM_TRANSMIT_BUFFERS,
    PORTPARAM_PORT_OPTIMIZE,
    PORTPARAM_TCP_CONNECTION_OFFLOAD_IPV4,
    PORTPARAM_COMPLETION_QUEUE_SIZE,
    PORTPARAM_INTERRUPT_MODERATION,
    PORTPARAM_VLAN_ID,
};

void traceAddresses(const PortProperties& properties)
{
    trace("ConfigLocalAdminAddr: %s\n", nicadapter_MACADDRToStr(properties.ConfigLocalAdminAddr));
    trace("LocalAdminAddr: %s\n", nicadapter_MACADDRToStr(properties.MacAddr));
    trace("PhysicalAddr: %s\n", nicadapter_MACADDRToStr(properties.PhysicalMacAddr));
}

// A setting is left out without a word when the masks do not let it be read or when it is not
// offered on this port, so the rows may differ from port to port.
void printSettings(std::span<const PortParamId> ids, const Port& port, const CNAParamSupportInfo& support)
{
    for (const PortParamId id : ids) {
        const PortSetting& setting = portSetting(id);
        if (!setting.capability.readable(support) || !setting.isOfferedOn(port.instance))
            continue;
        // The switch for both directions shows the transmit side here, and the receive side in the editor.
        const PortSetting& source = id == PORTPARAM_JUMBO_FRAMES ? portSetting(PORTPARAM_JUMBO_FRAMES_TX) : setting;
        // The label comes from the setting itself and only the value from source, so
        // PORTPARAM_JUMBO_FRAMES keeps its own name beside the transmit value.
        printSetting(setting.name, source.textIn(port.record));
        if (id == PORTPARAM_LOCAL_ADMIN_ADDRESS)
            traceAddresses(port.record.port);
    }
}

// A row that cannot be read is still printed, and the later rows follow; the caller gets the first
// failure. The mark (*) after a value shows that the row is read-only.
Status printRows(ParamTable table, std::uint32_t group, ParamTarget target)
{
    Status status = CLI_ERR_NONE;
    for (const ParamRow* const row : rowsOfGroups(table, group)) {
        // Made anew for each row, so a failed read cannot repeat the previous row's value.
        std::string text;
        status = firstFailure(status, CNA_getCharVal(*row, target, text));
        print("%-35s : %s%s\n", row->name, text, row->readOnly ? "(*)" : "");
    }
    return status;
}

// An alias that the load could not read shows as unknown, and the line after the rows says why.
Status cl2_display_port_params(const Port& port)
{
    // The rows are printed in a statement of their own, so that the line about unread aliases
    // comes after them.
    const Status rows = printRows(PortParam, kPortAliasGroup, &port.record);
    return firstFailure(rows, dsp_report_unread_mac_aliases(port, TraceLevel::User));
}

Status cl2_display_adapter_params(const Port& port)
{
    const Status rows = printRows(CnaParams, kAdapterAliasGroup, &port.adapter);
    return firstFailure(rows, dsp_report_unread_adapter_alias(port, TraceLevel::User));
}

// The instance is checked even when no banner is wanted, since the callers dereference findPort on
// the strength of this status.
Status beginSection(int instance, Format banner, bool withBanner)
{
    const Status status = checkPortInstance(instance, NoPortNotice::Warn);
    if (status == CLI_ERR_NONE && withBanner)
        printBanner({.banner = banner, .spaced = true}, instance);
    return status;
}

} // namespace

Status dsp_displayConfiguredPortSettings(int instance)
{
    if (const Status status = checkPortInstance(instance); status != CLI_ERR_NONE)
        return status;

    const Port port = *findPort(instance);
    CNAParamSupportInfo support{};
    const LibraryStatus queried = cnainterface_getCNAParamSupportInfo(port.handle(), support);
    trace("rc_mask=%d pport->info.port_handle=%d Get=0x%x Set=0x%x  Get2=0x%x Set2=0x%x\n", queried, port.handle(),
          support.Get, support.Set, support.Get2, support.Set2);

    print("\n");
    printSettings(kLeadingSettings, port, support);
    printSetting(PortParam[PORTPARAM_PORT_ALIAS].name, dsp_value_or_None(textOf(port.record.port.Alias)));
    printSettings(kAfterAlias, port, support);
    print("\n");
    // Masks that could not be read are clear, and would hide what the port may well have; that is no complete display.
    if (queried != CLI_ERR_NONE)
        printWarning("Unable to read which settings the port gives: %s; only those that every port has are shown.\n",
                     queried.reason());
    return queried;
}

Status dsp_displayConfiguredPortSettings_for_all_ports()
{
    return displayEachPort({.banner = "=== Configured Port Settings for %lld. CNA Port Index ===\n"},
                           dsp_displayConfiguredPortSettings);
}

Status dsp_dispaly_CNA_Configuration_by_instance(int instance, bool withBanner)
{
    const Status status =
        beginSection(instance, "=== Displaying CNA config info for %lld. CNA Port Index ===\n", withBanner);
    return status != CLI_ERR_NONE ? status : cl2_display_adapter_params(*findPort(instance));
}

Status dsp_dispaly_CNA_Port_Configuration_by_instance(int instance, bool withBanner)
{
    const Status status =
        beginSection(instance, "=== Displaying CNA Port config info for %lld. CNA Port Index ===\n", withBanner);
    if (status != CLI_ERR_NONE)
        return status;

    const Status aliases = cl2_display_port_params(*findPort(instance));
    // Called even when an alias failed. Either failure becomes kFailed, whereas a bad instance has
    // already returned its own status above.
    const Status settings = dsp_displayConfiguredPortSettings(instance);
    return firstFailure(aliases, settings) == CLI_ERR_NONE ? CLI_ERR_NONE : kFailed;
}
