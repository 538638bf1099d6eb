/*
 * Looks up ports in the model held by pglob, explains why one cannot be had, and sorts adapters
 * into families by device id. An instance is an index into activePorts, whose rows point to an
 * adapter and to a port within it; findPort turns it into a usable Port, and most other lookups
 * build on that. When it finds nothing, isUnreadInstance separates a port that exists but was not
 * read from one that does not exist, and the report functions put that into words and a status.
 * The load must have filled pglob first.
 */
#include "vantrel/adapter/nicAdapter.h"

#include "core/featureMasks.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/support/addressText.h"

#include <algorithm>
#include <utility>

namespace {

// Both bounds belong to the family.
struct FamilyIds {
    Family family;
    std::uint16_t first;
    std::uint16_t last;
};

constexpr FamilyIds kFamilies[] = {
    {Family::Brannot, CNA_DEVICE_ID_BRANNOT_FIRST, CNA_DEVICE_ID_BRANNOT_LAST},
    {Family::K5K, CNA_DEVICE_ID_K5K_FIRST, CNA_DEVICE_ID_K5K_LAST},
    {Family::Rovin, CNA_DEVICE_ID_ROVIN_FIRST, CNA_DEVICE_ID_ROVIN_LAST},
    {Family::Tamsa, CNA_DEVICE_ID_TAMSA_FIRST, CNA_DEVICE_ID_TAMSA_LAST},
};

// A port that is not found is Unknown, which makes the family tests built on this answer false.
Family familyOfPort(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    return port ? familyOf(port->adapter) : Family::Unknown;
}

bool isK5KOrBrannot(const AdapterRecord& adapter)
{
    return familyOf(adapter) == Family::K5K || familyOf(adapter) == Family::Brannot;
}

// A failed query counts as not being function 0, so the caller goes on to the next port.
bool isFunctionZero(const Port& port)
{
    IfResources resources{};
    return cnainterface_getIfResources(port.interfaceName(), resources) == CLI_ERR_NONE && resources.FunctionNo == 0;
}

} // namespace

int activePortCount()
{
    return static_cast<int>(pglob.activePorts.size());
}

// An empty port list is the mark of an adapter whose ports were not read.
bool anyAdapterUnread()
{
    return std::ranges::any_of(pglob.padapters,
                               [](const AdapterRecord& adapter) { return adapter.pportentry.empty(); });
}

// Negative numbers, kCurrentInstance among them, are never unread. Inside the table the row's own
// flag decides. Past its end an instance is unread only if the numbering is incomplete: with 4
// rows, instance 6 is unread when unlistedAdapter is set or the count is unknown, and otherwise
// simply does not exist.
bool isUnreadInstance(int instance)
{
    if (instance < 0)
        return false;
    if (instance < activePortCount())
        return pglob.activePorts[instance].unreadable;
    return pglob.unlistedAdapter.has_value() || pglob.adapterCountUnknown;
}

// The test for enabled has to come first: a disabled port gets the table size as its instance,
// which isUnreadInstance would take for unread when the numbering is incomplete.
bool isUnreadPort(const PortRecord& record)
{
    return record.info.enabled &&
           isUnreadInstance(nicadapter_findInstanceByAdapterPort(record.info.adapter_index, record.info.port_index));
}

// The adapter at which the numbering stopped is not included: with unlistedAdapter 1, adapter 2
// answers true and adapter 1 false.
bool isUnnumberedAdapter(std::uint32_t adapterIndex)
{
    return pglob.unlistedAdapter && adapterIndex > *pglob.unlistedAdapter;
}

bool anyPortUnread()
{
    return pglob.adapterCountUnknown || pglob.unlistedAdapter ||
           std::ranges::any_of(pglob.activePorts, &PortInstance::unreadable);
}

// Call it only for an instance that isUnreadInstance accepts. Users count from one, so instance 2
// is printed as 3. The test for a missing unlistedAdapter must precede the last message, which
// dereferences it.
Status reportUnreadInstance(int instance)
{
    if (instance < activePortCount())
        printError("%lld. CNA Port could not be read.\n", instance + 1);
    else if (!pglob.unlistedAdapter)
        printError("%lld. CNA Port is not known: the number of CNAs could not be read.\n", instance + 1);
    else
        printError("%lld. CNA Port is not known: the ports of %lld. CNA could not be read, and the ports after them "
                   "are not numbered.\n",
                   instance + 1, *pglob.unlistedAdapter + 1);
    return CLI_ERR_CLI_PORTOPEN;
}

Status refuseMissingPort(int instance)
{
    return isUnreadInstance(instance) ? reportUnreadInstance(instance) : CLI_ERR_CLI_PORTINV;
}

Status reportUncountedAdapters()
{
    if (!pglob.adapterCountUnknown)
        return CLI_ERR_NONE;
    printError("The number of CNAs could not be read.\n");
    return pglob.adapterCountStatus;
}

Status reportUnnumberedPorts()
{
    // Without the count nothing of the host is known.
    if (pglob.adapterCountUnknown)
        return reportUncountedAdapters();
    if (!pglob.unlistedAdapter)
        return CLI_ERR_NONE;
    // If the unread adapter is the last one, no later ports exist to mention: index 2 of 3
    // adapters gives 2 + 1 == 3 and the shorter line.
    if (*pglob.unlistedAdapter + 1 == pglob.padapters.size())
        printError("The ports of %lld. CNA could not be read.\n", *pglob.unlistedAdapter + 1);
    else
        printError("The ports of %lld. CNA could not be read, and no port after them is numbered.\n",
                   *pglob.unlistedAdapter + 1);
    return CLI_ERR_CLI_PORTOPEN;
}

Status reportUnreadPortsOf(std::uint32_t adapterIndex)
{
    Status status = CLI_ERR_NONE;
    for (int instance = 0; instance < activePortCount(); ++instance)
        if (pglob.activePorts[instance].adapter_index == adapterIndex && isUnreadInstance(instance))
            status = reportUnreadInstance(instance);
    // Each report answers the same status, so keeping the last one loses nothing.
    return status;
}

// Goes on after a failure so that every unread port gets its line, grouped by adapter, while the
// first failure is what is returned.
Status reportUnreadPorts()
{
    Status status = CLI_ERR_NONE;
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter)
        status = firstFailure(status, reportUnreadPortsOf(adapter));
    return firstFailure(status, reportUnnumberedPorts());
}

Status unreadPortsStatus()
{
    if (pglob.adapterCountUnknown)
        return pglob.adapterCountStatus;
    return anyPortUnread() ? CLI_ERR_CLI_PORTOPEN : CLI_ERR_NONE;
}

std::optional<int> firstReadableInstance()
{
    // Searches for the first row whose `unreadable` is false; its distance from the start is the
    // instance.
    const auto row = std::ranges::find(pglob.activePorts, false, &PortInstance::unreadable);
    return row != pglob.activePorts.end() ? std::optional{static_cast<int>(row - pglob.activePorts.begin())}
                                          : std::nullopt;
}

// The Port refers to records inside pglob instead of copying them. The row's two indexes are used
// unchecked, so the load must keep them in step with padapters and pportentry.
std::optional<Port> findPort(int instance)
{
    if (instance < 0 || instance >= activePortCount() || pglob.activePorts[instance].unreadable)
        return std::nullopt;
    const PortInstance& row = pglob.activePorts[instance];
    AdapterRecord& adapter = pglob.padapters[row.adapter_index];
    return Port{instance, row, adapter, adapter.pportentry[row.port_index]};
}

std::optional<Port> findPortOrCurrent(int instance)
{
    return instance == kCurrentInstance ? currentPort() : findPort(instance);
}

std::optional<Port> currentPort()
{
    return findPort(pglob.currentInstance);
}

std::vector<Port> allPorts()
{
    std::vector<Port> ports;
    for (int instance = 0; instance < activePortCount(); ++instance)
        if (const std::optional<Port> port = findPort(instance))
            ports.push_back(*port);
    return ports;
}

// Skips findPort on purpose, since that would drop the unread rows.
std::vector<Port> numberedPorts()
{
    std::vector<Port> ports;
    for (int instance = 0; instance < activePortCount(); ++instance) {
        const PortInstance& row = pglob.activePorts[instance];
        AdapterRecord& adapter = pglob.padapters[row.adapter_index];
        ports.push_back({instance, row, adapter, adapter.pportentry[row.port_index]});
    }
    return ports;
}

// Also -1 when the current port is in the table but could not be read. That equals
// kCurrentInstance, and findPortOrCurrent then finds nothing either.
int nicadapter_getCurrentInstance()
{
    return hasCurrentPort() ? pglob.currentInstance : -1;
}

bool hasCurrentPort()
{
    return currentPort().has_value();
}

bool currentPortUnreadAmongOthers()
{
    return isUnreadInstance(pglob.currentInstance) && firstReadableInstance().has_value();
}

Status reportNoPorts(TraceLevel level)
{
    // Ports that could not be read are there all the same. A current one among others that can be read is named alone.
    if (level != TraceLevel::Debug && currentPortUnreadAmongOthers())
        return pauseAfterOutput(reportUnreadInstance(pglob.currentInstance));
    // Reached when no other port is readable or the current instance is not an unread one. Without
    // a usable current port, everything unread is listed before the plain message is considered.
    if (level != TraceLevel::Debug && !hasCurrentPort() && anyPortUnread())
        return pauseAfterOutput(reportUnreadPorts());
    printAt(level, "%s\n\n", kNoCnasDetected);
    return pauseAfterOutput(CLI_ERR_CLI_NO_PORT);
}

Status reportMissingPort()
{
    print("\n%s\n\n", kNoCnasDetected);
    return CLI_ERR_CLI_NO_PORT;
}

// Compares the physical address, not the MacAddr that nicadapter_is_port_available tests. Unread
// ports are not searched.
std::optional<int> nicadapter_findInstanceByMACAddr(const CNA_MACADDR& address)
{
    for (const Port& port : allPorts())
        if (sameMac(port.record.port.PhysicalMacAddr, address))
            return port.instance;
    return std::nullopt;
}

int nicadapter_findInstanceByAdapterPort(std::uint32_t adapterIndex, std::uint32_t portIndex)
{
    if (adapterIndex >= pglob.padapters.size() || portIndex >= pglob.padapters[adapterIndex].pportentry.size())
        return -1;
    const auto row = std::ranges::find_if(pglob.activePorts, [&](const PortInstance& candidate) {
        return candidate.adapter_index == adapterIndex && candidate.port_index == portIndex;
    });
    // Without a match `row` is the end, so the result equals the table size: 4 for a table of 4
    // rows. It must not be used as an index unchecked.
    return static_cast<int>(row - pglob.activePorts.begin());
}

int nicadapter_getFunctionZeroInstance(std::uint32_t adapterIndex, std::uint32_t& portIndex)
{
    for (const Port& port : allPorts()) {
        // The adapter is compared first, so the library is asked only about ports of that adapter.
        if (port.row.adapter_index == adapterIndex && isFunctionZero(port)) {
            portIndex = 0;
            return port.instance;
        }
    }
    // Here `portIndex` still has the caller's value, which selects the port.
    return nicadapter_findInstanceByAdapterPort(adapterIndex, portIndex);
}

// The result points into `interfaces` and is valid only as long as those records are.
const InterfaceRecord* nicadapter_findInterfaceByName(std::string_view name,
                                                      std::span<const InterfaceRecord> interfaces)
{
    const auto found =
        std::ranges::find(interfaces, name, [](const InterfaceRecord& record) { return textOf(record.Name); });
    return found != interfaces.end() ? &*found : nullptr;
}

bool nicadapter_is_port_available(int instance)
{
    const std::optional<Port> port = findPort(instance);
    return port && !isZeroMac(port->record.port.MacAddr);
}

int nicadapter_adjustPortOrdinal(int instance, int ordinal)
{
    const std::optional<Port> port = findPort(instance);
    if (!port || nicadapter_isBrannotPort(instance))
        return ordinal;
    // With 4 ports, ordinal 1 becomes 4 - 1 - 1 = 2. Ordinal 4 would become -1 and is therefore
    // returned unchanged.
    const int reversed = static_cast<int>(port->adapter.pportentry.size()) - 1 - ordinal;
    return reversed >= 0 ? reversed : ordinal;
}

Status nicadapter_getNicPortHandle(int instance, CNA_PORT_HANDLE& handle)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return refuseMissingPort(instance);
    // A current port is required even when `instance` names another, readable one. `handle` is
    // left untouched on failure.
    if (!hasCurrentPort()) {
        trace("%s\n\n", kNoCnasDetected);
        return CLI_ERR_CLI_NO_PORT;
    }
    handle = port->handle();
    trace("Got port_handle  = %lld for current_idx = %lld\n", handle, instance);
    return CLI_ERR_NONE;
}

// A missing port reports the link as down along with the failure. An unread port is not told apart
// here, and nothing is printed.
Status nicadapter_getPortLinkStatus(int instance, bool& up)
{
    const std::optional<Port> port = findPort(instance);
    up = port && port->record.port.LinkStatus == CNA_LINK_UP;
    return port ? CLI_ERR_NONE : CLI_ERR_CLI_PORTINV;
}

// Without a current port `slave` keeps its old value, and the user is told through reportNoPorts.
Status nicadapter_isCurrentPortTeamSlave(bool& slave)
{
    const std::optional<Port> port = currentPort();
    if (!port)
        return reportNoPorts();
    slave = port->record.interace_attr.IsSlave != 0;
    return CLI_ERR_NONE;
}

Family familyOf(const AdapterRecord& adapter)
{
    for (const FamilyIds& ids : kFamilies)
        if (adapter.adapter.DeviceID >= ids.first && adapter.adapter.DeviceID <= ids.last)
            return ids.family;
    return Family::Unknown;
}

bool nicadapter_isK5KAdapter(const AdapterRecord& adapter)
{
    return familyOf(adapter) == Family::K5K;
}

bool nicadapter_isRovinAdapter(const AdapterRecord& adapter)
{
    return familyOf(adapter) == Family::Rovin;
}

bool nicadapter_isTamsaAdapter(const AdapterRecord& adapter)
{
    return familyOf(adapter) == Family::Tamsa;
}

bool nicadapter_isAbexQuarelBoard(const AdapterRecord& adapter)
{
    return adapter.adapter.SubVendorID == CNA_VENDOR_ID &&
           std::ranges::count(CNA_ABEX_QUAREL_BOARD_IDS, adapter.adapter.SubSystemID) != 0;
}

bool nicadapter_isBrannotPort(int instance)
{
    return familyOfPort(instance) == Family::Brannot;
}

bool nicadapter_isK5KPort(int instance)
{
    return familyOfPort(instance) == Family::K5K;
}

bool nicadapter_isK5GenPort(int instance)
{
    return nicadapter_isK5KPort(instance) || familyOfPort(instance) == Family::Rovin;
}

bool nicadapter_isTamsaPort(int instance)
{
    return familyOfPort(instance) == Family::Tamsa;
}

// Uses findPort, so kCurrentInstance is not resolved here and gives false.
bool nutils_isK5KOrBrannotPort(int instance)
{
    const std::optional<Port> port = findPort(instance);
    return port && isK5KOrBrannot(port->adapter);
}

// Rovin ports pass as well. Without a current port the answer is false and no warning appears.
bool nicadapter_checkCurrentPortIsK5K()
{
    if (nicadapter_isK5GenPort(kCurrentInstance))
        return true;
    if (hasCurrentPort())
        printWarning("\n\t This action cannot be performed for non-K5K adapters.\n");
    return false;
}

bool TEAMS_isVTSupportedAdapter(int instance)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return false;
    // One port of these two families brings the driver, which then serves every port.
    for (int other = 0; other < activePortCount(); ++other)
        if (nutils_isK5KOrBrannotPort(other))
            return true;
    // With neither family on the host, only a Rovin port qualifies, and only if the feature is on.
    return nicadapter_isRovinAdapter(port->adapter) && hasFeature(FeatureBit::TeamingOnRovin);
}
