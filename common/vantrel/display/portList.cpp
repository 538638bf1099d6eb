#include "vantrel/display/portList.h"

#include "core/appConfig.h"
#include "core/console.h"
#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/display/displayText.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/versions.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/teamTable.h"

namespace {

constexpr std::string_view kIndent = "   ";

void printIdentity(const Port& port)
{
    const AdapterProperties& adapter = port.adapter.adapter;
    const PortProperties& properties = port.record.port;

    dsp_display_port_line(port, TraceLevel::User);
    print("%s Mac Phys. Address: %s Loc. Mac: %s\n", kIndent, nicadapter_MACADDRToStr(properties.PhysicalMacAddr),
          nicadapter_MACADDRToStr(properties.MacAddr));
    print("%s Description: %s\n", kIndent, port.record.interace_attr.Description);
    print(nicadapter_isBrannotPort(port.instance)
              ? Format{"%s CNA Serial Number: %s MPI FW Version: %s Adapter Alias: %s\n"}
              : Format{"%s CNA Serial Number: %s Active FW Ver. : %s Adapter Alias: %s\n"},
          kIndent, adapter.SerialNumber, nutils_get_trimmed_fw_version(textOf(adapter.MPIFirmwareVersion)),
          dsp_alias_text(port.adapter.alias, port.adapter.alias_status));
    print("%s Port Alias: %s\n", kIndent, dsp_value_or_None(textOf(properties.Alias)));
}

// With the teams brought up to date first, since a member's summary depends on them.
Status showAllSummaries(bool warnOfMissingDriver, Combine combine)
{
    if (TEAMS_reinit_teams(warnOfMissingDriver) != CLI_ERR_NONE)
        trace("Problem with reloading interfaces\n");

    bool shown = false;
    const Status status = forEachPort({.combine = combine}, [&shown](int instance) {
        if (!nicadapter_is_port_available(instance))
            return CLI_ERR_NONE;
        shown = true;
        return dsp_display_active_port_summary(instance);
    });
    return shown ? status : CLI_ERR_CLI_NO_PORT;
}

bool selectByNumber(std::string_view answer)
{
    if (!nutils_is_decimal_string(answer))
        return false;
    if (isUnreadInstance(toNumber(answer) - 1)) {
        reportUnreadInstance(toNumber(answer) - 1);
        return false;
    }
    if (!nicadapter_is_port_available(toNumber(answer) - 1))
        return false;
    pglob.currentInstance = toNumber(answer) - 1;
    print("Set value %lld\n", pglob.currentInstance);
    return true;
}

int countPorts(bool (*isOfFamily)(int))
{
    if (!hasCurrentPort()) {
        reportNoPorts(TraceLevel::Debug);
        return 0;
    }
    int count = 0;
    for (int instance = 0; instance < activePortCount(); ++instance)
        count += nicadapter_is_port_available(instance) && isOfFamily(instance) ? 1 : 0;
    return count;
}

} // namespace

void dsp_display_port_line(const Port& port, TraceLevel level)
{
    printAt(level, "%2lld. CNA: %lld CNA Port index: %lld (CNA Physical Port: %lld) CNA Model: %s\n", port.instance + 1,
            port.row.cna_number + 1, port.instance + 1, port.record.port.PhysicalPort + 1, port.adapter.adapter.Model);
}

Status dsp_display_summary_addresses(const Port& port, TraceLevel level)
{
    const PortRecord& record = port.record;
    if (record.ip_props_status == CLI_ERR_NONE && !record.ip_props)
        return CLI_ERR_NONE;
    // The addresses of an interface that is disabled are not shown, so they need not have been read.
    if (record.interace_attr.IsSlave != 0) {
        printAt(level, "%s IPv4   Address: %s\n", kIndent, " NA **");
        printAt(level, "%s ** NOTE: VLAN(s) assigned or part of Team therefore Interface disabled.\n", kIndent);
        return CLI_ERR_NONE;
    }
    if (const Status status = dsp_report_unread_addresses(port, level); status != CLI_ERR_NONE)
        return status;

    printAt(level, "%s IPv4   Address: %s\n", kIndent, nicadapter_IPaddToStr(record.ip_props->IPv4Address));
    Format line = "%s IPv6 Addresses: %s\n";
    for (const IpAddress& address : ipv6AddressesOf(record)) {
        printAt(level, line, kIndent, nicadapter_IPaddToStr(address));
        line = "%s                 %s\n";
    }
    return CLI_ERR_NONE;
}

Status dsp_display_active_port_summary(int instance)
{
    if (!hasCurrentPort())
        return reportNoPorts();
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return reportMissingPort();

    trace("pport->interace_attr.Name=%s\n", port->interfaceName());
    printIdentity(*port);

    IfResources resources{};
    const Status status = cnainterface_getIfResources(port->interfaceName(), resources);
    trace("cnainterface_getIfResources returned %lld\n", status);
    print("%s CNA NIC Function: %s\n", kIndent,
          status == CLI_ERR_NONE ? std::to_string(resources.FunctionNo) : std::string{kUnknownValue});
    print("%s Link Status: %s\n", kIndent, dsp_link_status_text(port->record.port.LinkStatus));
    print("%s CNA Port: %s\n", kIndent, port->record.interace_attr.IsCNA != 0 ? "yes" : "no");
    const Status addresses = dsp_display_summary_addresses(*port, TraceLevel::User);
    const Status alias = dsp_report_unread_adapter_alias(*port, TraceLevel::User);

    if (isOn(GenericFlag::ShowPortFamilies))
        print("%s Brannot=%lld K5Gen=%lld\n", kIndent, nicadapter_isBrannotPort(instance),
              nicadapter_isK5GenPort(instance));
    return firstFailure(firstFailure(status, addresses), alias);
}

Status dsp_display_port_mtu_line(int instance, TraceLevel level)
{
    if (!hasCurrentPort())
        return reportNoPorts();
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return reportMissingPort();

    const PortProperties& properties = port->record.port;
    printAt(level, "%2lld. CNA: %lld CNA Port index: %lld MTU : %6lld (txEnabled=%s rxEnabled=%s)\n", instance + 1,
            port->row.cna_number + 1, instance + 1, mtuOf(properties),
            dsp_bool_true_false(properties.JumboFrames.txEnabled != 0),
            dsp_bool_true_false(properties.JumboFrames.rxEnabled != 0));
    return CLI_ERR_NONE;
}

Status nicadapter_listPortInstances()
{
    const Status status =
        hasCurrentPort() || currentPortUnreadAmongOthers() ? showAllSummaries(false, Combine::Sum) : reportNoPorts();
    if (isOn(GenericFlag::ShowPortFamilies)) {
        print("TOTAL BRANNOT PORTS = %lld\n", dsp_get_Brannot_ports_count());
        print("TOTAL K5K      PORTS = %lld\n", dsp_get_K5K_ports_count());
    }
    return pauseAfterOutput(status);
}

Status nicadapter_selectPortInstance()
{
    if (!hasCurrentPort() && !currentPortUnreadAmongOthers())
        return reportNoPorts(TraceLevel::User);

    while (true) {
        // The list names the ports that could not be read; any other can still be chosen.
        if (const Status status = showAllSummaries(!library_mode_flag, Combine::FirstFailure);
            status != CLI_ERR_NONE && status != CLI_ERR_CLI_PORTOPEN)
            return status;

        print("Select an CNA Port Index: ");
        const std::optional<std::string> answer = menu_readLine();
        if (!answer)
            return CLI_ERR_CLI_INV;
        if (equalsIgnoreCase(*answer, "e") || selectByNumber(*answer))
            return CLI_ERR_NONE;

        printError("Invalid input.\n");
        print("Press a key to continue.\n");
        readConsoleLine(1);
    }
}

int dsp_get_Brannot_ports_count()
{
    return countPorts(nicadapter_isBrannotPort);
}

int dsp_get_K5K_ports_count()
{
    return countPorts(nicadapter_isK5GenPort);
}
