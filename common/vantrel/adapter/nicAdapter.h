// Finding ports in the port model, and telling the adapter families apart.
#pragma once

#include "core/appTrace.h"
#include "vantrel/adapter/portModel.h"

#include <optional>

// Where a function says so, this stands for the current port.
constexpr int kCurrentInstance = -1;

// The records of one instance. A reload voids them: across anything that may reload, keep the instance instead.
struct Port {
    int instance;
    const PortInstance& row;
    AdapterRecord& adapter;
    PortRecord& record;

    CNA_PORT_HANDLE handle() const { return record.info.port_handle; }
    std::string interfaceName() const { return std::string{textOf(record.interace_attr.Name)}; }
};

int activePortCount();

// The library lists an adapter whose ports could not be read: the port model has nothing of it but its place.
bool anyAdapterUnread();

// The instance is a port that could not be opened, or lies after an adapter whose ports could not be read, where
// nobody can tell which port it would be.
bool isUnreadInstance(int instance);

// A port with an address whose instance is one of those.
bool isUnreadPort(const PortRecord& record);

// The adapter lies after one whose ports could not be read, so that its ports have no instance.
bool isUnnumberedAdapter(std::uint32_t adapterIndex);

// Some port of the library's could not be read, or has no number, or the number of adapters could not be read.
bool anyPortUnread();

// Says which of the two it is, and answers 104.
Status reportUnreadInstance(int instance);

// The refusal of an instance that findPort does not find: 104, with its line, for one that could not be read, else 113.
Status refuseMissingPort(int instance);

// For what needs to know every adapter: 0 when their number could be read, else a line that says so and the status of
// that read, which tells why.
Status reportUncountedAdapters();

// For what goes over every port: 104 with a line that says where the numbered ports end, or 0 when they all are. Where
// the number of adapters could not be read, a line that says so and the status of that read.
Status reportUnnumberedPorts();

// For what goes through one port for the whole adapter: the same for the instances of that adapter, without the ports
// that have no number.
Status reportUnreadPortsOf(std::uint32_t adapterIndex);

// For what needs every port: 0 when they could all be read, else a line for each instance that could not and one for
// the ports without number, and 104; or what reportUnnumberedPorts says of a count that could not be read.
Status reportUnreadPorts();

// What reportUnreadPorts answers, without its lines: what the load left unread of the host.
Status unreadPortsStatus();

std::optional<int> firstReadableInstance();

// Nothing for an instance outside the table, -1 included, nor for one that could not be read.
std::optional<Port> findPort(int instance);
std::optional<Port> findPortOrCurrent(int instance);
std::optional<Port> currentPort();

// Every port that can be used, in the order of the instances.
std::vector<Port> allPorts();

// Every instance of the table, those that could not be read among them. What the load knows of such a port, its
// addresses and its card, tells which port a user means; nothing may act on it.
std::vector<Port> numberedPorts();

// -1 when the current instance lies outside the table.
int nicadapter_getCurrentInstance();

bool hasCurrentPort();

// The current port is one that could not be read, which a refresh keeps as the user chose it, while other ports can be
// used: commands may still choose one of those.
bool currentPortUnreadAmongOthers();

constexpr std::string_view kNoCnasDetected = "No CNAs Detected in system";

// Says "No CNAs Detected in system" at the given level, pauses, and answers 103. Where the library has ports that
// could not be read, it names them instead and answers 104, but not at the debug level: only the current one, where
// others can be read.
Status reportNoPorts(TraceLevel level = TraceLevel::Warning);

// Says the same between empty lines as user output, for an instance that does not exist, and answers 103.
Status reportMissingPort();

// The first instance with that physical address.
std::optional<int> nicadapter_findInstanceByMACAddr(const CNA_MACADDR& address);

// -1 when there is no such port, and the number of instances when it is disabled. findPort finds neither.
int nicadapter_findInstanceByAdapterPort(std::uint32_t adapterIndex, std::uint32_t portIndex);

// The adapter's instance whose interface is PCI function 0, which also sets `portIndex` to 0; failing that, what
// nicadapter_findInstanceByAdapterPort answers.
int nicadapter_getFunctionZeroInstance(std::uint32_t adapterIndex, std::uint32_t& portIndex);

// Null when no interface has that name.
const InterfaceRecord* nicadapter_findInterfaceByName(std::string_view name,
                                                      std::span<const InterfaceRecord> interfaces);

// The port exists, can be read and has an address. Like the family tests, false for an instance that findPort does not
// find.
bool nicadapter_is_port_available(int instance);

// All families but Brannot number their ports in reverse.
int nicadapter_adjustPortOrdinal(int instance, int ordinal);

Status nicadapter_getNicPortHandle(int instance, CNA_PORT_HANDLE& handle);
Status nicadapter_getPortLinkStatus(int instance, bool& up);
Status nicadapter_isCurrentPortTeamSlave(bool& slave);

enum class Family { Unknown, Brannot, K5K, Rovin, Tamsa };

Family familyOf(const AdapterRecord& adapter);

bool nicadapter_isK5KAdapter(const AdapterRecord& adapter);
bool nicadapter_isRovinAdapter(const AdapterRecord& adapter);
bool nicadapter_isTamsaAdapter(const AdapterRecord& adapter);

// By the subsystem ids alone; the boards belong to the K5K family.
bool nicadapter_isAbexQuarelBoard(const AdapterRecord& adapter);

// These take kCurrentInstance too. The K5 generation is the K5K and the Rovin family.
bool nicadapter_isBrannotPort(int instance);
bool nicadapter_isK5KPort(int instance);
bool nicadapter_isK5GenPort(int instance);
bool nicadapter_isTamsaPort(int instance);

// Needs no current port.
bool nutils_isK5KOrBrannotPort(int instance);

// Whether the current port is of the K5 generation. Warns when it is of another.
bool nicadapter_checkCurrentPortIsK5K();

// Whether the port can be part of a team or carry VLANs.
bool TEAMS_isVTSupportedAdapter(int instance);
