/*
 * Changes, checks, stores and shows four aliases through one path. An Alias constant describes
 * what differs between them, and changeAlias takes it from the lookup of the port through the
 * question to writeAlias, which checks the text, writes it to the adapter and then updates the
 * port model. The same parameter rows carry the set, check, put and get handlers, so the typed
 * text and the text from a command line meet in the row. The row tables must therefore be in place
 * before an alias is changed.
 */
#include "vantrel/settings/aliases.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portDetails.h"
#include "vantrel/display/displayText.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/settings/paramRows.h"
#include "vantrel/support/addressText.h"

namespace {

// One less than the size of the field, so that a closing null still fits.
constexpr std::size_t kMaxAliasLength = CNA_ALIAS_SIZE - 1;

// Describes one alias to changeAlias and writeAlias. Members left at their defaults switch steps
// off: without readAgain no second read is made, and without address no address line is printed.
struct Alias {
    // A reference into the shared table, not a copy: the answer to the question is stored in this
    // row, and putAlias recognises the port's own alias by the row's address.
    ParamRow& row;
    Format failure;
    Format prompt;
    // Sends the text to the adapter. The port model is left to the row's put handler.
    Status (*write)(const Port& port, const std::string& text);
    // Reads the alias into the port model again, for one that the load could not read; null for the port's own alias,
    // which the load always has.
    LibraryStatus (*readAgain)(const Port& port) = nullptr;

    // The address that the alias belongs to, if any.
    std::string_view addressLabel;
    CNA_MACADDR PortProperties::*address = nullptr;
};

// Kind and Address have to name the same address. Kind tells the library which sort of address it
// is, and Address picks the bytes sent with it, so a mixed pair would name the wrong one.
template <std::uint32_t Kind, CNA_MACADDR PortProperties::*Address>
Status writeMacAlias(const Port& port, const std::string& text)
{
    return cnainterface_setAliasByMACAddr(port.adapter.adapter_handle, Kind, port.record.port.*Address, text);
}

constexpr Format kMacAliasFailure = "Unable to set MAC Alias(es)\n";

constexpr Alias kPortAlias{
    .row = PortParam[PORTPARAM_PORT_ALIAS],
    .failure = "Unable to set Port Alias\n",
    .prompt = "Port_Alias [%s]: ",
    .write = [](const Port& port, const std::string& text) { return cnainterface_setPortAlias(port.handle(), text); },
};

constexpr Alias kPhysicalMacAlias{
    .row = PortParam[PORTPARAM_PHYSICAL_MAC_ALIAS],
    .failure = kMacAliasFailure,
    .prompt = "Enter Port_Physical_MAC_Alias [%s]: ",
    .write = writeMacAlias<CNA_MAC_PHYSICAL, &PortProperties::PhysicalMacAddr>,
    .readAgain = [](const Port& port) { return nicadapter_readMacAlias(port, CNA_MAC_PHYSICAL); },
    .addressLabel = "Physical MAC Address",
    .address = &PortProperties::PhysicalMacAddr,
};

constexpr Alias kActiveMacAlias{
    .row = PortParam[PORTPARAM_LAA_MAC_ALIAS],
    .failure = kMacAliasFailure,
    .prompt = "Enter Port_LAA_MAC_Alias [%s]: ",
    .write = writeMacAlias<CNA_MAC_ACTIVE, &PortProperties::MacAddr>,
    .readAgain = [](const Port& port) { return nicadapter_readMacAlias(port, CNA_MAC_ACTIVE); },
    .addressLabel = "Active/LAA MAC Address",
    .address = &PortProperties::MacAddr,
};

// Written with the adapter's handle, so it makes no difference which port of the adapter led here.
constexpr Alias kAdapterAlias{
    .row = CnaParams[CNAPARAM_CNA_ALIAS],
    .failure = "Unable to set CNA Alias\n",
    .prompt = "CNA_Alias [%s]: ",
    .write = [](const Port& port,
                const std::string& text) { return cnainterface_setAdapterAlias(port.adapter.adapter_handle, text); },
    .readAgain = nicadapter_readAdapterAlias,
};

// The copy in the port model. A port's own alias is a fixed array, and so is not among these.
std::string& storedAlias(const ParamRow& row, ParamTarget target)
{
    // The group decides which pointer the target must hold. std::get throws if it holds the other
    // one, so a caller has to pair them as changeAlias does.
    if (row.group == kAdapterAliasGroup)
        return std::get<AdapterRecord*>(target)->alias;
    PortRecord& record = *std::get<PortRecord*>(target);
    // An id other than the physical one means the LAA alias here.
    return row.id == PORTPARAM_PHYSICAL_MAC_ALIAS ? record.phys_mac_alias : record.laa_mac_alias;
}

// Of the load's read of that copy.
LibraryStatus& storedAliasRead(const ParamRow& row, ParamTarget target)
{
    if (row.group == kAdapterAliasGroup)
        return std::get<AdapterRecord*>(target)->alias_status;
    PortRecord& record = *std::get<PortRecord*>(target);
    return row.id == PORTPARAM_PHYSICAL_MAC_ALIAS ? record.phys_mac_alias_status : record.laa_mac_alias_status;
}

// The order matters: check, write, then put. Since put runs only after a successful write, the
// port model does not take on an alias that the adapter refused.
Status writeAlias(const Alias& alias, const Port& port, ParamTarget target)
{
    // Both the check and the write need a text, and the optional is dereferenced below.
    if (!alias.row.given())
        return kFailed;
    // An export hands its text over unchecked.
    if (alias.row.check(alias.row) != CLI_ERR_NONE) {
        printWarning("Parameter %s is invalid.\n", alias.row.name);
        return CLI_ERR_CLI_INV;
    }
    const Status status = alias.write(port, *alias.row.text());
    return status != CLI_ERR_NONE ? status : alias.row.put(alias.row, target);
}

Status changeAlias(const Alias& alias, const std::optional<Port>& port)
{
    if (!port) {
        print(alias.failure);
        return CLI_ERR_CLI_NO_PORT;
    }
    if (alias.address != nullptr)
        printField(alias.addressLabel, nicadapter_MACADDRToStr(port->record.port.*alias.address));

    // Has to match what std::get asks for in the put and get handlers: the adapter record for the
    // adapter's alias, the port record for the others.
    const auto target =
        alias.row.group == kAdapterAliasGroup ? ParamTarget{&port->adapter} : ParamTarget{&port->record};
    // The text is already in the row, so there is no question, and the row keeps its text
    // afterwards.
    if (!isInteractive())
        return writeAlias(alias, *port, target);
    // The question shows the alias as it stands; one that cannot be read is named, and nothing is asked.
    if (alias.readAgain != nullptr && storedAliasRead(alias.row, target) != CLI_ERR_NONE) {
        if (const LibraryStatus read = alias.readAgain(*port); read != CLI_ERR_NONE) {
            printError("Unable to read the alias that stands now: %s\n", read.reason());
            print(alias.failure);
            return read;
        }
    }

    // A status other than CLI_ERR_NONE, such as that of an empty answer, skips the write and is
    // returned as it is, without the failure message. The row is still emptied below.
    Status status = CNA_readParam_gen(target, alias.row, alias.prompt);
    if (status == CLI_ERR_NONE) {
        status = writeAlias(alias, *port, target);
        if (status != CLI_ERR_NONE)
            print(alias.failure);
    }
    // Left in its row, the answer would be given to whichever port the next command line names.
    paramEntry_freeValue(alias.row);
    return status;
}

Status conf_change_port_PhysicalMAC_Alias_by_instance(int instance)
{
    return changeAlias(kPhysicalMacAlias, findPort(instance));
}

Status conf_change_port_LAAMAC_Alias_by_instance(int instance)
{
    return changeAlias(kActiveMacAlias, findPort(instance));
}

// For the verb "set" this traces "CNA_set" on the adapter's row and "set" on a port's row. The
// formatted text lives only until traceHandler returns.
void traceAliasHandler(std::string_view verb, const ParamRow& row)
{
    traceHandler(row.group == kAdapterAliasGroup ? formatText("CNA_%s", verb) : verb, row.name);
}

Status setAlias(ParamRow& row, std::string_view text)
{
    traceAliasHandler("set", row);
    return paramEntry_set(row, text);
}

// The adapter keeps what fits its field; anything longer would be cut there without a word.
LibraryStatus checkAlias(const ParamRow& row)
{
    traceAliasHandler("check", row);
    // A line feed or an escape sequence in an alias would forge lines in the port listings.
    if (row.given() && holdsControlCharacter(*row.text())) {
        printWarning("Parameter %s may not hold control characters.\n", row.name);
        return CLI_ERR_CLI_INV;
    }
    // A row without text fails too, and a text of exactly kMaxAliasLength characters still passes.
    return validIf(row.given() && row.text()->size() <= kMaxAliasLength);
}

Status putAlias(const ParamRow& row, ParamTarget target)
{
    traceAliasHandler("put", row);
    if (!row.given())
        return kFailed;
    // Compares addresses, not ids, so the row must be the table's own element. A copy of the port
    // alias row would end up in storedAlias, which has no place for it.
    if (&row == &kPortAlias.row)
        copyText(std::get<PortRecord*>(target)->port.Alias, *row.text());
    else {
        storedAlias(row, target) = cutText(*row.text(), kMaxAliasLength);
        // Clears a failure left by the load. Otherwise getAlias would go on passing the old
        // failure to the display, and the next change would read the alias again.
        storedAliasRead(row, target) = CLI_ERR_NONE;
    }
    return CLI_ERR_NONE;
}

Status getAlias(const ParamRow& row, ParamTarget target, std::string& text)
{
    traceAliasHandler("get", row);
    if (&row == &kPortAlias.row)
        text = dsp_value_or_None(textOf(std::get<PortRecord*>(target)->port.Alias).substr(0, kMaxAliasLength));
    else
        text = dsp_alias_text(storedAlias(row, target).substr(0, kMaxAliasLength), storedAliasRead(row, target));
    return CLI_ERR_NONE;
}

// Turns a function that takes an instance into an act handler. The row serves the trace alone, as
// Change already fixes which alias is meant.
template <Status (*Change)(int)>
Status actOnAlias(const ParamRow& row, int instance)
{
    traceAliasHandler(row.group == kAdapterAliasGroup ? "act" : "actSet", row);
    return Change(instance);
}

// The pause is part of the act handler for the adapter's alias; the act handlers of the port
// aliases return without one.
Status changeAdapterAliasAndPause(int instance)
{
    return pauseAfterOutput(conf_change_CNA_Alias(instance));
}

// Works on its own copy and fills in the four handlers that the aliases share. The act handler
// stays as the caller set it.
ParamRow withAliasHandlers(ParamRow row)
{
    row.set = setAlias;
    row.check = checkAlias;
    row.put = putAlias;
    row.get = getAlias;
    return row;
}

ParamRow portAliasRow(PortParamId id, std::string_view name, std::string_view keyword, std::string_view label,
                      decltype(ParamRow::act) act)
{
    return withAliasHandlers(
        {.id = id, .name = name, .keyword = keyword, .label = label, .act = act, .group = kPortAliasGroup});
}

} // namespace

Status conf_change_port_Alias_by_instance(int instance)
{
    traceEntry();
    return changeAlias(kPortAlias, findPortOrCurrent(instance));
}

Status conf_change_CNA_Alias(int instance)
{
    traceEntry();
    return changeAlias(kAdapterAlias, findPortOrCurrent(instance));
}

// Both changes are tried even if the first fails. If the physical alias fails and the LAA alias is
// written, one success line is printed and the result is still kFailed. The lookup is findPort, so
// callers pass a real instance here, as conf_change_port_MAC_Aliases does.
Status conf_change_port_MAC_Aliases_by_instance(int instance)
{
    Status result = CLI_ERR_NONE;
    for (const auto change :
         {conf_change_port_PhysicalMAC_Alias_by_instance, conf_change_port_LAAMAC_Alias_by_instance}) {
        if (change(instance) == CLI_ERR_NONE)
            print("Successfully saved MAC Alias\n");
        else
            result = kFailed;
    }
    return result;
}

Status conf_change_port_Alias()
{
    const Status status = conf_change_port_Alias_by_instance(nicadapter_getCurrentInstance());
    if (status == CLI_ERR_NONE)
        print("Successfully saved Port Alias\n");
    return pauseAfterOutput(status);
}

Status conf_change_port_MAC_Aliases()
{
    return pauseAfterOutput(conf_change_port_MAC_Aliases_by_instance(nicadapter_getCurrentInstance()));
}

// The rows differ in their texts and in act; check, put and get tell them apart by address, id and
// group.
std::vector<ParamRow> aliasParamRows()
{
    return {
        portAliasRow(PORTPARAM_PORT_ALIAS, "Port_Alias", "ALIAS", "Port Alias",
                     actOnAlias<conf_change_port_Alias_by_instance>),
        portAliasRow(PORTPARAM_PHYSICAL_MAC_ALIAS, "Port_Physical_MAC_Alias", "PHYMACALIAS", "Port Physical MAC Alias",
                     actOnAlias<conf_change_port_PhysicalMAC_Alias_by_instance>),
        portAliasRow(PORTPARAM_LAA_MAC_ALIAS, "Port_LAA_MAC_Alias", "LAAMACALIAS", "Port LAA MAC Alias",
                     actOnAlias<conf_change_port_LAAMAC_Alias_by_instance>),
    };
}

ParamRow adapterAliasRow()
{
    return withAliasHandlers({.id = CNAPARAM_CNA_ALIAS,
                              .name = "CNA_Alias",
                              .act = actOnAlias<changeAdapterAliasAndPause>,
                              .group = kAdapterAliasGroup});
}
