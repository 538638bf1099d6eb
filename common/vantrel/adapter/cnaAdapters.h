// The adapter library's adapters, ports, host interfaces, aliases and driver information.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

#include <optional>

// These two load the library on demand. The count is 0 after a failure; the index counts from 0.
Status cnainterface_getNumberOfAdapters(std::uint32_t& adapters);
Status cnainterface_getAdapterHandler(std::uint32_t index, CNA_ADAPTER_HANDLE& adapter);

Status cnainterface_getAdapterProperties(CNA_ADAPTER_HANDLE adapter, AdapterProperties& properties);
Status cnainterface_getAdapterVPDInfo(CNA_ADAPTER_HANDLE adapter, AdapterVPDInfo& info);

// CLI_ERR_PMX_NOT_ALL_PORTS_AVAILABLE comes with the ports that were found; the caller warns the user.
Status cnainterface_getAdapterPorts(CNA_ADAPTER_HANDLE adapter, LibraryList<PortProperties>& ports);

Status cnainterface_openPortByAdapter(CNA_ADAPTER_HANDLE adapter, std::uint32_t portNumber, CNA_PORT_HANDLE& port);
Status cnainterface_getFCoELinkage(CNA_PORT_HANDLE port, LibraryList<FCoELinkageEntry>& linkage);

// A refresh is announced on the console.
Status cnainterface_getInterfaces(LibraryList<InterfaceRecord>& interfaces, bool refresh);

LibraryStatus cnainterface_getInterface(const std::string& interfaceName, InterfaceRecord& record);
LibraryStatus cnainterface_getIfResources(const std::string& interfaceName, IfResources& resources);
LibraryStatus cnainterface_getIfDriver(const std::string& interfaceName, IfDriver& driver);

// Loads the library on demand. The first call of the process always refreshes. The block can be null after a success:
// the interface has no addresses. A success that did not hand out a block at all is an unfilled record.
LibraryStatus cnainterface_getIPPropertiesV2(const std::string& interfaceName, LibraryBlock<IPProperties>& properties,
                                             bool refresh);

// macKind is CNA_MAC_PHYSICAL or CNA_MAC_ACTIVE.
LibraryStatus cnainterface_getAliasByMACAddr(CNA_ADAPTER_HANDLE adapter, std::uint32_t macKind, CNA_MACADDR address,
                                             std::string& alias);
Status cnainterface_setAliasByMACAddr(CNA_ADAPTER_HANDLE adapter, std::uint32_t macKind, CNA_MACADDR address,
                                      const std::string& alias);

LibraryStatus cnainterface_getAdapterAlias(CNA_ADAPTER_HANDLE adapter, std::string& alias);
Status cnainterface_setAdapterAlias(CNA_ADAPTER_HANDLE adapter, const std::string& alias);
Status cnainterface_setPortAlias(CNA_PORT_HANDLE port, const std::string& alias);

// Where the driver keeps its parameter utility.
Status cnainterface_getDriverUtilPath(std::string& path);

LibraryStatus cnainterface_getVTDriverInfo(VTDriverInfo& info, bool refresh);

// Both fill the buffer with the driver list. With CLI_ERR_PMX_BUFFER_TOO_SMALL, `size` is the size needed.
Status cnainterface_getMorvekDrivers(std::span<std::uint8_t> buffer, std::uint32_t& size);
Status cnainterface_isNICWindows5xDriverInstalled(std::span<std::uint8_t> buffer, std::uint32_t& size);
