/*
 * Sets the parity checks of a port, and shows them with the count of errors. Both entry points
 * find the port, refuse to go on when there is no current port, print the same header and then
 * call the adapter library with the port's handle. Instances count from 0 in the code, and the
 * header prints them from 1. Setting can also reset the card as its last step.
 */
#include "vantrel/settings/parity.h"

#include "vantrel/adapter/cnaDiagnostics.h"
#include "vantrel/display/displayText.h"
#include "vantrel/flash/cardReset.h"
#include "vantrel/support/addressText.h"

namespace {

constexpr std::string_view kIndent = "   ";

std::string_view parity_mode_to_string(std::uint32_t mode)
{
    static constexpr CodeText kModes[] = {
        {CNA_PARITY_NONE, "CNA_PARITY_NONE"},
        {CNA_PARITY_INSTRUCTION, "CNA_PARITY_INSTRUCTION"},
        {CNA_PARITY_DATA, "CNA_PARITY_DATA"},
        {CNA_PARITY_INSTRUCTION_DATA, "CNA_PARITY_INSTRUCTION_DATA"},
    };
    return textOfCode(kModes, mode, "ERROR");
}

// Tests one bit of the mode: when CNA_PARITY_DATA alone is set, the data line reads "enabled" and
// the instruction line "disabled".
std::string_view checkState(std::uint32_t mode, std::uint32_t check)
{
    return (mode & check) != 0 ? "enabled" : "disabled";
}

void parity_print_port_header(const Port& port)
{
    const PortProperties& properties = port.record.port;
    print("%2lld. CNA: %lld CNA Port index: %lld (CNA Physical Port: %lld) CNA Model: %s\n", port.instance + 1,
          port.row.cna_number + 1, port.instance + 1, properties.PhysicalPort + 1, port.adapter.adapter.Model);
    print("%s Mac Phys. Address: %s", kIndent, nicadapter_MACADDRToStr(properties.PhysicalMacAddr));
    print(" Loc. Mac: %s", nicadapter_MACADDRToStr(properties.MacAddr));
    print("\n");
    print("%s Description: %s\n", kIndent, port.record.interace_attr.Description);
}

} // namespace

Status parity_set_parity(const ParityRequest& request)
{
    const std::optional<Port> port = findPort(request.port_index);
    if (!port)
        return refuseMissingPort(request.port_index);
    if (!hasCurrentPort())
        return CLI_ERR_CLI_PORTINV;

    print("\n");
    print("Processing port instance cna_port_inst=%d ...\n", port->instance + 1);
    parity_print_port_header(*port);

    // The two wishes become bits of one mode that is written whole, so a request with neither asks
    // for CNA_PARITY_NONE and does not leave the checks as they were.
    const std::uint32_t mode = (request.instruction_parity ? CNA_PARITY_INSTRUCTION : CNA_PARITY_NONE) |
                               (request.data_parity ? CNA_PARITY_DATA : CNA_PARITY_NONE);
    const Status status = cnainterface_setParityControl(port->handle(), mode);
    if (status == CLI_ERR_PMX_NOT_SUPPORTED)
        print("Parity not supported for this port.\n");
    else if (status != CLI_ERR_NONE)
        print("Failed to set parity for port instance %d.\n", port->instance + 1);
    else
        print("Successfully set parity for port instance %d.\n", port->instance + 1);
    // The card is reset only after a successful write, and the status is then that of the reset.
    // Otherwise the status of the write is passed on, CLI_ERR_PMX_NOT_SUPPORTED included.
    return status == CLI_ERR_NONE && request.reset_card ? image_card_reset_by_instance(port->instance) : status;
}

Status parity_display_info_by_instance(int instance)
{
    const std::optional<Port> port = findPort(instance);
    if (!port || !hasCurrentPort())
        return CLI_ERR_CLI_PORTINV;

    print("==================================================\n");
    parity_print_port_header(*port);
    print("%s Parity Info for port instance cna_port_inst=%d \n", kIndent, instance + 1);

    ParityInfo info{};
    const Status status = cnainterface_getParityInfo(port->handle(), info);
    // A port without parity is no failure when displaying, unlike in parity_set_parity, so the
    // answer is 0 after the message.
    if (status == CLI_ERR_PMX_NOT_SUPPORTED) {
        print("Parity not supported for this port.\n");
        return CLI_ERR_NONE;
    }
    if (status != CLI_ERR_NONE) {
        print("Unable to retrive parity info for instance_idx=%d due to cnaPMX error. Enable trace for details.\n",
              instance);
        return status;
    }
    // The name of the combined mode goes to the trace; the user sees the two checks on lines of
    // their own below.
    trace("%s DBG string      : %s\n", kIndent, parity_mode_to_string(info.Mode));
    print("%s Error Count     : %u\n", kIndent, info.ErrorCount);
    print("%s Data            : %s\n", kIndent, checkState(info.Mode, CNA_PARITY_DATA));
    print("%s Instruction     : %s\n", kIndent, checkState(info.Mode, CNA_PARITY_INSTRUCTION));
    return CLI_ERR_NONE;
}
