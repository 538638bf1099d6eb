/*
 * Wraps the adapter library's queries and alias changes for adapters, ports, interfaces and
 * drivers. An adapter is first opened by its index, and the handle from that goes into the calls
 * for its ports, properties and aliases. Shared helpers run the library call and map its status.
 * Several reads also guard against a success that wrote nothing: the output is marked beforehand,
 * and a mark still in place afterwards turns the success into a failure.
 */
#include "vantrel/adapter/cnaAdapters.h"

#include "vantrel/adapter/cnaCall.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint32_t kUtilityPathSize = 1024;

// One flag for all interfaces: it turns true with the first read of IP properties, whichever
// interface that was for.
bool ipPropertiesRead = false;

// The list's count goes to the library with all bits set: the entries of a list fill its buffer, so no list counts that
// many. A success that left it so did not write the list.
Status readDriverList(std::span<std::uint8_t> buffer, std::uint32_t& size, Caller caller = {})
{
    std::ranges::fill(buffer, std::uint8_t{0});
    // A buffer shorter than the header has no room for the count, and taking a subspan beyond its
    // end would be undefined. Such a buffer goes to the library unmarked, and the library's status
    // then stands as it is.
    const bool marked = buffer.size() >= sizeof(DriverListHeader);
    const auto countAt = [&] { return buffer.subspan(offsetof(DriverListHeader, Count), sizeof(std::uint32_t)); };
    if (marked)
        std::ranges::fill(countAt(), kUnfilled<std::uint8_t>);
    // The length is always taken from the buffer, so whatever the caller had in `size` is
    // overwritten. After the call it holds what the library left there.
    size = lengthOf(buffer);
    const LibraryStatus status = callLibrary([&] { return cnaGetMorvekDrivers(buffer.data(), &size); }, caller);
    // All four bytes must still carry the mark. A real count such as 3 changes at least one of
    // them, so it is not mistaken for an unwritten list.
    const bool unwritten =
        marked && std::ranges::all_of(countAt(), [](std::uint8_t byte) { return byte == kUnfilled<std::uint8_t>; });
    // The mark is removed after a failed call too. A caller that reads the header anyway then
    // finds 0 entries and not 4294967295.
    if (unwritten)
        std::ranges::fill(countAt(), std::uint8_t{0});
    // A failure from the library keeps its own status; only a success with an untouched count is
    // replaced.
    return traceResult(status == CLI_ERR_NONE && unwritten ? unfilledRecord(caller) : status, caller);
}

} // namespace

Status cnainterface_getNumberOfAdapters(std::uint32_t& adapters)
{
    // A count left as it was is no count: 0 would hide every adapter, and with them the host's teams.
    std::uint32_t count = kUnfilled<std::uint32_t>;
    // Cleared before the call, so each failing return below leaves the caller with 0 and not with
    // an older count.
    adapters = 0;
    const Status status = callLibrary([&] {
        loadOnDemand();
        return cnaGetNumberOfAdapters(&count);
    });
    if (status != CLI_ERR_NONE)
        return status;
    if (count == kUnfilled<std::uint32_t>)
        return unfilledRecord();
    adapters = count;
    return CLI_ERR_NONE;
}

Status cnainterface_getAdapterHandler(std::uint32_t index, CNA_ADAPTER_HANDLE& adapter)
{
    return callLibrary([&] {
        loadOnDemand();
        return cnaOpenAdapter(index, zeroed(adapter));
    });
}

Status cnainterface_getAdapterProperties(CNA_ADAPTER_HANDLE adapter, AdapterProperties& properties)
{
    return readRecord(properties, [&](AdapterProperties* record) { return cnaGetAdapterProperties(adapter, record); });
}

Status cnainterface_getAdapterVPDInfo(CNA_ADAPTER_HANDLE adapter, AdapterVPDInfo& info)
{
    // A card without product data answers a count of 0.
    return readRecord(info, [&](AdapterVPDInfo* record) { return cnaGetAdapterVPDInfo(adapter, record); });
}

Status cnainterface_getAdapterPorts(CNA_ADAPTER_HANDLE adapter, LibraryList<PortProperties>& ports)
{
    traceEntry();
    PortProperties* records = nullptr;
    std::uint32_t count = 0;
    // This library call takes the count before the list, the reverse of cnaGetFCoELinkage and
    // cnaGetInterfacesV2 below.
    const CNA_STATUS status = cnaGetAdapterPorts(adapter, &count, &records);
    // Some ports being unavailable is no reason to drop the others: that status takes the same
    // path as a success, and the list is handed over. Any other status empties the caller's list.
    if (status != CNA_STATUS_SUCCESS && status != CNA_STATUS_NOT_ALL_PORTS_AVAILABLE) {
        ports = {};
        return mapFailure(status);
    }
    ports = {records, count};
    // Returned unmapped, so the caller can tell a partial list from a full one. A caller that
    // treats each status other than success as a failure would throw away a usable list.
    return status;
}

Status cnainterface_openPortByAdapter(CNA_ADAPTER_HANDLE adapter, std::uint32_t portNumber, CNA_PORT_HANDLE& port)
{
    return callLibrary([&] { return cnaOpenPortByAdapter(adapter, portNumber, zeroed(port)); });
}

Status cnainterface_getFCoELinkage(CNA_PORT_HANDLE port, LibraryList<FCoELinkageEntry>& linkage)
{
    // Binds the port, so that fillList sees a call that takes just the list and its count.
    const auto read = [&](FCoELinkageEntry** list, std::uint32_t* count) {
        return cnaGetFCoELinkage(port, list, count);
    };
    return callLibrary([&] { return fillList(linkage, read); });
}

Status cnainterface_getInterfaces(LibraryList<InterfaceRecord>& interfaces, bool refresh)
{
    traceEntry();
    // Printed before the call, so the user sees the line while the library is still working.
    if (refresh)
        print("Refreshing interfaces ... Please wait ...\n");
    const auto read = [&](InterfaceRecord** list, std::uint32_t* count) {
        return cnaGetInterfacesV2(list, count, refresh);
    };
    return mapFailure(fillList(interfaces, read));
}

LibraryStatus cnainterface_getInterface(const std::string& interfaceName, InterfaceRecord& record)
{
    return readRecord(record, [&](InterfaceRecord* filled) { return cnaGetInterface(interfaceName.c_str(), filled); });
}

LibraryStatus cnainterface_getIfResources(const std::string& interfaceName, IfResources& resources)
{
    return readRecord(resources, [&](IfResources* record) { return cnaGetIfResources(interfaceName.c_str(), record); });
}

LibraryStatus cnainterface_getIfDriver(const std::string& interfaceName, IfDriver& driver)
{
    const LibraryStatus status = readRecord(driver, [&](IfDriver* record) {
        trace("ifName=\"%s\"\n", interfaceName);
        return cnaGetIfDriver(interfaceName.c_str(), record);
    });
    // These lines run after a failure as well, and then show the fields as readRecord left them.
    trace("Got Date=\"%s\"\n", driver.Date);
    trace("Got Version=\"%s\"\n", driver.Version);
    trace("Got FileName=\"%s\"\n", driver.FileName);
    trace("Got Name=\"%s\"\n", driver.Name);
    trace("Got Provider=\"%s\"\n", driver.Provider);
    return status;
}

LibraryStatus cnainterface_getIPPropertiesV2(const std::string& interfaceName, LibraryBlock<IPProperties>& properties,
                                             bool refresh)
{
    traceEntry();
    loadOnDemand();
    // The flag is set before the call, so a first read that fails still counts as the first. With
    // `refresh` false, the first call asks the library for a refresh and the second does not.
    const bool first = !std::exchange(ipPropertiesRead, true);
    // A block that the library hands out is never ours, so this one tells an answer that left the pointer alone.
    static IPProperties unfilled{};
    IPProperties* block = &unfilled;
    const LibraryStatus status = mapFailure(cnaGetIPPropertiesV2(interfaceName.c_str(), &block, refresh || first));
    // The address is compared, not the contents, so a block that is all zeros still counts as an
    // answer.
    if (block == &unfilled) {
        // The static object must never end up in `properties`, which is meant for a block from the
        // library, so the result is emptied instead.
        properties.reset();
        return status == CLI_ERR_NONE ? unfilledRecord() : status;
    }
    // Only a success hands the block over; after a failure the caller finds the result empty, even
    // if the library set the pointer.
    properties.reset(status == CLI_ERR_NONE ? block : nullptr);
    return status;
}

LibraryStatus cnainterface_getAliasByMACAddr(CNA_ADAPTER_HANDLE adapter, std::uint32_t macKind, CNA_MACADDR address,
                                             std::string& alias)
{
    const auto read = [&](char* text, std::uint32_t size) {
        return cnaGetAliasByMACAddr(adapter, macKind, address, text, size);
    };
    return callLibrary([&] { return fillText<CNA_ALIAS_SIZE>(alias, read); });
}

Status cnainterface_setAliasByMACAddr(CNA_ADAPTER_HANDLE adapter, std::uint32_t macKind, CNA_MACADDR address,
                                      const std::string& alias)
{
    // The alias setters go through changeHost where the reads use callLibrary or readRecord. A new
    // call that writes to the host belongs in the same frame.
    return changeHost([&] { return cnaSetAliasByMACAddr(adapter, macKind, address, alias.c_str()); });
}

LibraryStatus cnainterface_getAdapterAlias(CNA_ADAPTER_HANDLE adapter, std::string& alias)
{
    const auto read = [&](char* text, std::uint32_t size) { return cnaGetAdapterAlias(adapter, text, size); };
    return callLibrary([&] { return fillText<CNA_ALIAS_SIZE>(alias, read); });
}

Status cnainterface_setAdapterAlias(CNA_ADAPTER_HANDLE adapter, const std::string& alias)
{
    return changeHost([&] { return cnaSetAdapterAlias(adapter, alias.c_str()); });
}

Status cnainterface_setPortAlias(CNA_PORT_HANDLE port, const std::string& alias)
{
    return changeHost([&] { return cnaSetPortAlias(port, alias.c_str()); });
}

Status cnainterface_getDriverUtilPath(std::string& path)
{
    const auto read = [](char* text, std::uint32_t size) { return cnaGetDriverUtilPath("mvnic.exe", text, size); };
    return callLibrary([&] { return fillText<kUtilityPathSize>(path, read); });
}

LibraryStatus cnainterface_getVTDriverInfo(VTDriverInfo& info, bool refresh)
{
    return readRecord(info, [&](VTDriverInfo* record) { return cnaGetVTDriverInfo(record, refresh); });
}

Status cnainterface_getMorvekDrivers(std::span<std::uint8_t> buffer, std::uint32_t& size)
{
    return readDriverList(buffer, size);
}

// Fills the same driver list as cnainterface_getMorvekDrivers. The status tells only whether the
// list was read, so whether a driver is installed has to be taken from the entries in the buffer.
Status cnainterface_isNICWindows5xDriverInstalled(std::span<std::uint8_t> buffer, std::uint32_t& size)
{
    return readDriverList(buffer, size);
}
