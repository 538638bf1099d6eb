#include "vantrel/flash/oem/interfaceDisplay.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/display/adapterInformation.h"
#include "vantrel/display/portInformation.h"
#include "vantrel/display/portList.h"
#include "vantrel/flash/oem/selection.h"
#include "vantrel/flash/oem/state.h"
#include "vantrel/flash/oem/wakeAndBoot.h"
#include "vantrel/flash/portQueries.h"
#include "vantrel/support/addressText.h"

namespace {

constexpr std::size_t kWideRule = 31;

std::string rztool_get_SSVID_SSDID(const AdapterProperties& card)
{
    return formatText("%04x:%04x", card.SubVendorID, card.SubSystemID);
}

// "unknown" where the library could not tell it.
std::string rztool_get_bus_device_function(const std::optional<IfResources>& location)
{
    return location ? formatText("%x:%x.%x", location->BusNo, location->DeviceNo, location->FunctionNo)
                    : std::string{kUnknownValue};
}

// Not 0 when the library could not tell whether it still knows the port's interface: the read's status.
LibraryStatus printInterfaceLines(const Port& port)
{
    const InterfaceRecord* const entry = nicadapter_findInterfaceByName(port.interfaceName(), pglob.pinterfaces);
    if (entry == nullptr)
        return CLI_ERR_NONE;
    print("    Interface: MAC: %17s Description: \"%s\"\n", nicadapter_MACADDRToStr(entry->MacAddr),
          entry->Description);
    InterfaceRecord current{};
    if (const LibraryStatus status = cnainterface_getInterface(port.interfaceName(), current); status != CLI_ERR_NONE) {
        print("    Interface ID : %s\n", kUnknownValue);
        print("    Unable to read the interface of the port (%s).\n", status.reason());
        return status;
    }
    print("    Interface ID : \"%s\"\n", entry->Description);
    return CLI_ERR_NONE;
}

// The rules are as long as the title, unless a width is given.
void printSectionTitle(std::string_view title, std::size_t width = 0)
{
    const std::string rule(width != 0 ? width : title.size(), '=');
    print("\n%s\n%s\n%s\n", rule, title, rule);
}

bool show_port_info(const Port& port)
{
    printSectionTitle("CNA Information:");
    dsp_dispaly_CNA_by_instance(port.instance);

    printSectionTitle("Port Information:");
    dsp_display_port_information_by_instance(port.instance);
    bool complete = dsp_display_interface_ids_by_instance(port.instance) == CLI_ERR_NONE;

    printSectionTitle("WOL Information:");
    print("WOL status: %s\n", rztool_get_wol(port));

    printSectionTitle("PXE Information:");
    LibraryStatus pxeRead;
    print("PXE status: %s\n", rztool_get_pxe(port, pxeRead));

    const AdapterProperties& card = port.adapter.adapter;
    printSectionTitle("Device & Vendor ID Information:", kWideRule);
    print("Device ID         : %4.4x\n", card.DeviceID);
    print("Vendor ID         : %4.4x\n", card.VendorID);
    print("SubDevice ID      : %4.4x\n", card.SubSystemID);
    print("SubVender ID      : %4.4x\n", card.SubVendorID);
    if (!netutils_support_mode)
        print("SSVID:SSDID       : %s\n", rztool_get_SSVID_SSDID(card));

    printSectionTitle("Bus:Device.Function:", kWideRule);
    const std::optional<IfResources> location = readPciLocation(port);
    print("Bus:Device.Function    : %s\n", rztool_get_bus_device_function(location));
    print("\n\n");
    return location.has_value() && complete && pxeRead == CLI_ERR_NONE;
}

// Every selected port is shown; one whose location could not be read makes the answer a failure, and so does one
// that could not be read at all, which is named in its place.
Status showSelectedPorts(bool withInformation)
{
    if (!hasCurrentPort())
        return rztool_no_ports();
    bool complete = true;
    const Status unreached = forEachSelectedPort([&](const Port& port) {
        complete = rztool_display_header_info(port) == CLI_ERR_NONE && complete;
        if (withInformation)
            complete = show_port_info(port) && complete;
    });
    return complete ? unreached : CLI_ERR_CLI_PMXFAIL;
}

} // namespace

std::string rztool_get_device_id_value(const AdapterProperties& card)
{
    return formatText("%04x.%04x.%04x.%04x", card.VendorID, card.DeviceID, card.SubVendorID, card.SubSystemID);
}

LibraryStatus rztool_display_header_info(const Port& port)
{
    const AdapterProperties& card = port.adapter.adapter;
    dsp_display_port_line(port, TraceLevel::User);
    const LibraryStatus interfaceRead = printInterfaceLines(port);
    print("    Serial Number: %s\n", card.SerialNumber);
    print("    Interface IDs: devid=%4.4x venid=%4.4x subdevid=%4.4x subvenid=%4.4x\n", card.DeviceID, card.VendorID,
          card.SubSystemID, card.SubVendorID);
    LibraryStatus pxeRead;
    if (netutils_support_mode)
        print("    PXE status: %s; WOL status: %s\n", rztool_get_pxe(port, pxeRead), rztool_get_wol(port));
    print("    Chip Revision: %s\n", card.ChipRevision);
    print("    device_id (VendorID.DeviceID.SubVendorID.SubSystemID): %s\n", rztool_get_device_id_value(card));
    if (!netutils_support_mode)
        print("    SSVID:SSDID (SubVendorID:SubSystemID): %s\n", rztool_get_SSVID_SSDID(card));
    LibraryStatus located;
    const std::optional<IfResources> location = readPciLocation(port, located);
    print("    Bus:Device.Function: %s\n", rztool_get_bus_device_function(location));
    if (located != CLI_ERR_NONE)
        print("    Unable to read the PCI location of the port (%s).\n", located.reason());
    // An unread PXE setting fails as 102 whatever the library answered.
    return firstFailure(firstFailure(interfaceRead, located),
                        pxeRead == CLI_ERR_NONE ? pxeRead : pxeRead.as(CLI_ERR_CLI_PMXFAIL));
}

Status rztool_printHeaderOfFoundPort()
{
    const Selection& selection = rztool_get_globals().selection;
    if (const std::optional<Port> port = findPort(selection.instance))
        return rztool_display_header_info(*port);
    if (selection.kind != Selection::Kind::AllPorts)
        trace("\n%s\n\n", kNoCnasDetected);
    return CLI_ERR_NONE;
}

Status rztool_view_all_available_interfaces()
{
    return showSelectedPorts(false);
}

Status rztool_display_info_For_all_available_interfaces()
{
    return showSelectedPorts(true);
}
