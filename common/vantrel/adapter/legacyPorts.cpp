/*
 * Serves the older slot-based port objects and keeps the chosen port the same in both port models.
 * Slots are looked up through CNA_getPort, so an empty slot and a number out of range look alike
 * to its callers, which then give a neutral answer or CLI_ERR_CLI_NO_PORT. Whether an instance can
 * be chosen is decided by the newer model in pglob.
 */
#include "vantrel/adapter/legacyPorts.h"

#include "core/coreErr.h"
#include "core/modes.h"
#include "framework/menuInput.h"
#include "framework/upcalls.h"
#include "vantrel/adapter/discovery.h"
#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portModel.h"

namespace {

// Expects the upper case that readAnswer produces: "y" arrives as "Y". Input that ends without a
// line arrives as an empty answer and so means yes.
bool isYesByDefault(const std::string& answer)
{
    return answer.empty() || answer == "Y" || answer == "YES";
}

std::string readAnswer()
{
    return toUpper(menu_readLine().value_or(""));
}

bool cfi_AskSaveBothPorts()
{
    print(
        "There are multiple ports on the CNA you are saving.\nYou can save all the changes you have made to each port on this\nCNA or save changes for this port.  If you save just this port,\nthe changes for the other port, if any, will be lost.\nDo you want to save both ports?[Yes]\n");
    return isYesByDefault(readAnswer());
}

void traceRefresh(const CnaPortObject& port)
{
    printAt(TraceLevel::Detail, "DBG: Refreshing instance 0x%x\n", port.instance);
}

} // namespace

// Stores the instance unchecked in both models; nicadapter_isSelectablePort is the test for it.
void nicadapter_selectByOption(int instance)
{
    CNA_setCurrenPorttInstance(instance);
    pglob.currentInstance = instance;
}

bool nicadapter_isSelectablePort(int instance)
{
    return findPort(instance).has_value();
}

// CLI_ERR_NONE means only that the instance is not an unread one. It may still not exist, which
// findPort tells.
Status nicadapter_refuseUnreadPort(int instance)
{
    return isUnreadInstance(instance) ? reportUnreadInstance(instance) : CLI_ERR_NONE;
}

void CNA_setCurrenPorttInstance(int slot)
{
    current_port_slot = slot;
}

const CnaPortObject* CNA_getPort(int slot)
{
    return slot >= 0 && slot < kLegacySlotCount ? cna_port_table[slot] : nullptr;
}

const CnaPortObject* CNA_getCurrentPort()
{
    return CNA_getPort(current_port_slot);
}

std::uint32_t PORT_GetDevice(int slot)
{
    const CnaPortObject* const port = CNA_getPort(slot);
    return port != nullptr ? port->device : 0;
}

// The middle word does not count: {0, 5, 0} gives false, {0, 0, 1} gives true.
bool PORT_checkForChanges(int slot)
{
    const CnaPortObject* const port = CNA_getPort(slot);
    return port != nullptr && port->pendingChanges &&
           (port->pendingChanges->front() != 0 || port->pendingChanges->back() != 0);
}

void PORT_askToSaveChanges(int slot)
{
    const CnaPortObject* const port = CNA_getPort(slot);
    if (port == nullptr)
        return;
    print(
        "You have pending changes to this port with\nSerial number:%s\nPort Name: %s\nWould you like to save, not save, or refresh (YES, NO, R) [YES]:",
        port->serialNumber, port->name);

    const std::string answer = readAnswer();
    // NO and unknown answers match neither branch, so nothing is called for them.
    if (answer == "R") {
        nicadapter_refreshInteractive();
    } else if (isYesByDefault(answer)) {
        if (const Status status = CNA_SaveCNASettings(slot); status != CLI_ERR_NONE) {
            Core_PrintReturnCodeMessage(status);
            pauseAfterOutput();
        }
    }
}

Status CNA_SaveCNASettings(int slot)
{
    const CnaPortObject* const port = CNA_getPort(slot);
    if (port == nullptr)
        return CLI_ERR_CLI_NO_PORT;
    // One return serves two cases: a refused user gets the failure, and a port without pending
    // changes gets CLI_ERR_NONE, as there is nothing to do.
    if (const Status status = requireAdministrator(); status != CLI_ERR_NONE || !port->pendingChanges)
        return status;

    const CnaAdapterObject* const adapter = port->adapter;
    const bool hasTwoPorts = adapter != nullptr && adapter->ports[0] != nullptr && adapter->ports[1] != nullptr;
    if (hasTwoPorts && isInteractive())
        cfi_AskSaveBothPorts();

    printAt(TraceLevel::Detail, "DBG: No reset ...\n");
    traceRefresh(hasTwoPorts ? *adapter->ports[0] : *port);
    if (hasTwoPorts)
        traceRefresh(*adapter->ports[1]);
    printAt(TraceLevel::Detail, "DBG: Refreshing done\n");
    return CLI_ERR_NONE;
}

void CNA_cleanup()
{
    const TracedCall call;
    // Ends at the first empty slot, and at 32 at the latest, where CNA_getPort answers null.
    for (int slot = 0; CNA_getPort(slot) != nullptr; ++slot)
        trace("Call KZCloseDeviceiSCSI ret=0x%x (rc=0x%x)\n", 0, 0);
}
