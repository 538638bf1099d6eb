// SR-IOV and virtual machine queues.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

#include <numeric>

using namespace sim;

namespace {

// Serves both as the default limit per port and as the distance between the id ranges worked out
// in vfInfo.
constexpr uint32_t kMaxVfs = 64;
constexpr uint32_t kFirstFunctionId = 16;
// As the index given to changeVf, this stands for all active slots at once.
constexpr uint32_t kEverySlot = 0xFFFFFFFF;
constexpr uint32_t kDefaultVPortOwner = 0xFFFF;

bool supportsSriov(const Adapter& adapter)
{
    return adapter["sriov"].get("supported", adapter.family() == Family::Tamsa);
}

// An operation is offered unless "phase2" turns it off by name.
bool offers(const Port& port, const char* operation)
{
    return port.adapter["sriov"]["phase2"].get(operation, true);
}

// For a function that needs SR-IOV, and with it the given one of the operations in "phase2".
CNA_STATUS onSriovPort(Call call, CNA_PORT_HANDLE handle, const char* operation, const Body<Port>& body)
{
    return call.onPort(handle, [&](const Port& port) {
        // A null operation asks for SR-IOV alone. Otherwise both conditions must hold, or the body
        // isn't run and the port stays untouched.
        const bool supported = supportsSriov(port.adapter) && (operation == nullptr || offers(port, operation));
        return supported ? body.run(port) : CNA_STATUS_NOT_SUPPORTED;
    });
}

uint32_t maxVfs(const Adapter& adapter, uint32_t physicalPort)
{
    // Physical port 0 reads "maxVfs1" and every other port reads "maxVfs2".
    return adapter["sriov"].get(physicalPort == 0 ? "maxVfs1" : "maxVfs2", kMaxVfs);
}

// The slots of the functions that came up at the last boot. Partitioning leaves none.
std::vector<uint32_t> activeSlots(const Port& port)
{
    if (isPartitioned(port.adapter))
        return {};
    // The parentheses make a vector of that many elements, where braces would make one element
    // with that value. An "activeVfs" of 3 gives the slots 0, 1 and 2; the count belongs to the
    // adapter, and a port can replace the list with its own "vfSlots", gaps included.
    std::vector<uint32_t> slots(port.adapter["sriov"].get("activeVfs", 0u));
    std::iota(slots.begin(), slots.end(), 0u);
    return port["sriov"].get("vfSlots", slots);
}

bool isActive(const Port& port, uint32_t slot)
{
    return std::ranges::count(activeSlots(port), slot) != 0;
}

// The setters write to this node and vfInfo reads from it, so both must use the same keys.
Node vfNode(const Port& port, uint32_t slot)
{
    return port["sriov"]["vfs"].at(slot);
}

SriovVfInfo vfInfo(const Port& port, uint32_t slot)
{
    CNA_MACADDR address = port.physicalMac();
    // Sets the functions of a port apart by the fifth byte of the default address: slot 0 gets 1
    // and slot 2 gets 3. An address stored under "mac" takes its place.
    address.bytes[4] = static_cast<uint8_t>(slot + 1);
    const Node vf = vfNode(port, slot);
    // Function ids run in blocks of 64 per physical port from 16 on, so slot 2 of port 1 gets 16 +
    // 64 + 2 = 82. Ports don't share ids as long as slots stay below 64.
    SriovVfInfo info{
        .mac_address = getMac(vf, "mac", address),
        .min_bandwidth = vf.get("minBandwidth", 0u),
        .max_bandwidth = vf.get("maxBandwidth", 100u),
        .anti_mac_spoof = vf.get("antiSpoof", true),
        .function_id = kFirstFunctionId + port.physicalPort() * kMaxVfs + slot,
        .num_vports = vf.get("vportCount", 1u),
        .port_vlan_id = vf.get("vlanId", 0u),
    };
    setText(info.name, vf.get("name", ""));
    // The first id is the slot plus 1 and further ones lie 64 apart: slot 2 with two vports gets 3
    // and 67. The loop also stops at the end of the array, while num_vports keeps the stored
    // count.
    for (uint32_t index = 0; index < info.num_vports && index < std::size(info.vport_ids); ++index)
        info.vport_ids[index] = 1 + slot + index * kMaxVfs;
    return info;
}

SriovPfInfo pfInfo(const Port& port)
{
    const uint32_t most = maxVfs(port.adapter, port.physicalPort());
    // The limits follow from the most functions the port may have: 64 give 128 addresses, 256
    // queue pairs and 65 vports, the extra one being for the physical function. A partitioned port
    // has no such vport and no active slots, so its usage counts stay at 0.
    SriovPfInfo info{
        .swCapability = {.bSriovSupport = 1,
                         .vlan_support = port["sriov"].get("vlanSupport", true),
                         .num_max_vfs = most,
                         .num_max_mac_addresses = 2 * most,
                         .num_max_queue_pairs = 4 * most,
                         .num_max_vports = most + 1},
        .num_pf_vports = isPartitioned(port.adapter) ? 0u : 1u,
    };
    for (const uint32_t slot : activeSlots(port)) {
        const SriovVfInfo vf = vfInfo(port, slot);
        ++info.num_active_vfs;
        // A function counts as assigned once it has a name.
        info.num_assigned_vfs += textOf(vf.name).empty() ? 0 : 1;
        info.num_vf_vports += vf.num_vports;
    }
    // Needs the finished loop: three functions with one vport each, plus the one of the physical
    // function, make 4.
    info.num_used_vports = info.num_pf_vports + info.num_vf_vports;
    return info;
}

std::optional<SriovVPortEntry> firstVPort(const Port& port, uint32_t functionId)
{
    if (functionId == CNA_SRIOV_PHYSICAL_FUNCTION)
        return SriovVPortEntry{
            .state = CNA_STATE_ACTIVE, .attached_function_id = kDefaultVPortOwner, .num_queue_pairs = 4};
    // Searching the active slots, rather than working the slot out from the id, means that an
    // inactive function finds nothing, just as one without vports does.
    for (const uint32_t slot : activeSlots(port)) {
        if (const SriovVfInfo vf = vfInfo(port, slot); vf.function_id == functionId && vf.num_vports != 0)
            return SriovVPortEntry{.vport_id = vf.vport_ids[0],
                                   .state =
                                       static_cast<uint8_t>(vfNode(port, slot).get("vportState", CNA_STATE_ACTIVE)),
                                   .attached_function_id = functionId,
                                   .num_queue_pairs = 1};
    }
    return std::nullopt;
}

// Shared by the functions that set one property of a virtual function: it checks the operation,
// picks the slots and leaves the writing to the change it is given.
CNA_STATUS changeVf(Call call, CNA_PORT_HANDLE handle, uint32_t vfIndex, const char* operation,
                    const std::function<void(const Node&)>& change)
{
    return onSriovPort(call.with("vf", vfIndex), handle, operation, [&](const Port& port) {
        // Stays so if no slot matches, which includes asking for every slot on a port with none
        // active.
        CNA_STATUS status = CNA_STATUS_NOT_FOUND;
        for (const uint32_t slot : activeSlots(port)) {
            if (vfIndex == slot || vfIndex == kEverySlot) {
                change(vfNode(port, slot));
                status = CNA_STATUS_SUCCESS;
            }
        }
        return status;
    });
}

bool hasVmq(const Port& port)
{
    return port["vmq"].get("enabled", port.adapter.family() == Family::Tamsa);
}

uint32_t queueCount(const Port& port)
{
    // A port without the feature counts 0 queues, so cnaGetVMQInfo finds no index valid there.
    return hasVmq(port) ? port["vmq"].get("queueCount", 2u) : 0;
}

} // namespace

CNA_STATUS cnaGetSRIOVStatus(const char* name, uint8_t* enabled, uint64_t*)
{
    return Call(__func__).needs(enabled).onInterface(name, [&](const Interface& found) {
        // An interface may have no port behind it, so that is checked before the adapter is
        // reached through it.
        if (!found.port || !supportsSriov(found.port->adapter))
            return CNA_STATUS_NOT_SUPPORTED;
        *enabled = found.port->adapter["sriov"].flag("enabled", false);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetSRIOVStatus_v2(CNA_PORT_HANDLE handle, uint32_t* enabled, uint32_t* count1, uint32_t* count2,
                                uint32_t*)
{
    return onSriovPort(Call(__func__).needs(enabled, count1, count2), handle, nullptr, [&](const Port& port) {
        // Counts stored by cnaSetSRIOVStatus come first, and until then the active count stands
        // for both ports.
        const Node sriov = port.adapter["sriov"];
        *enabled = sriov.flag("enabled", false) != 0;
        *count1 = sriov.get("vfCount1", sriov.get("activeVfs", 0u));
        *count2 = sriov.get("vfCount2", sriov.get("activeVfs", 0u));
    });
}

CNA_STATUS cnaSetSRIOVStatus(CNA_PORT_HANDLE handle, const uint32_t* enabled, const uint32_t* count1,
                             const uint32_t* count2, uint32_t*)
{
    return onSriovPort(Call(__func__).needs(enabled, count1, count2), handle, "vfCount", [&](const Port& port) {
        // Both counts are checked before anything is stored, so a refused call changes nothing.
        if (*count1 > maxVfs(port.adapter, 0) || *count2 > maxVfs(port.adapter, 1))
            return CNA_STATUS_OUT_OF_RANGE;
        const Node sriov = port.adapter["sriov"];
        // These settings leave "activeVfs" alone, so new counts are reported by
        // cnaGetSRIOVStatus_v2 while activeSlots still gives the functions of the last boot.
        sriov.set("enabled", *enabled != 0);
        sriov.set("vfCount1", *count1);
        sriov.set("vfCount2", *count2);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetSRIOVCapabilities(CNA_PORT_HANDLE handle, SriovCapabilities* port1, SriovCapabilities* port2)
{
    // Both ports of the adapter are reported, whichever of them the handle names.
    return onSriovPort(Call(__func__).needs(port1, port2), handle, nullptr, [&](const Port& port) {
        *port1 = {.MaxVfCount = maxVfs(port.adapter, 0)};
        *port2 = {.MaxVfCount = maxVfs(port.adapter, 1)};
    });
}

CNA_STATUS cnaGetSriovPhase2Caps(CNA_PORT_HANDLE handle, SriovPhase2Caps* capabilities)
{
    // Passes no operation, so the answer is available even if every operation is turned off. The
    // names must match those that the other functions pass to onSriovPort, or the capabilities
    // would disagree with what the calls accept.
    return onSriovPort(Call(__func__).needs(capabilities), handle, nullptr, [&](const Port& port) {
        *capabilities = {.GetPfInfo = offers(port, "pfInfo"),
                         .GetVfInfo = offers(port, "vfInfo"),
                         .GetVportInfo = offers(port, "vportInfo"),
                         .SetVfBandwidth = offers(port, "bandwidth"),
                         .SetVFMacaddr = offers(port, "mac"),
                         .SetVfAntiMacSpoof = offers(port, "antiSpoof"),
                         .SetVfPortVlanId = offers(port, "vlanId"),
                         .SetVfCount = offers(port, "vfCount")};
    });
}

CNA_STATUS cnaSRIOVGetPfInfo(CNA_PORT_HANDLE handle, SriovPfInfo* info, uint32_t*)
{
    return onSriovPort(Call(__func__).needs(info), handle, "pfInfo", [&](const Port& port) { *info = pfInfo(port); });
}

CNA_STATUS cnaSRIOVGetVfInfo(CNA_PORT_HANDLE handle, uint32_t vfIndex, SriovVfInfo* info, uint32_t*)
{
    return onSriovPort(Call(__func__).with("vf", vfIndex).needs(info), handle, "vfInfo", [&](const Port& port) {
        // The index that means every slot in the setters has no special meaning here.
        if (!isActive(port, vfIndex))
            return CNA_STATUS_NOT_FOUND;
        *info = vfInfo(port, vfIndex);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaSRIOVGetVPortInfo(CNA_PORT_HANDLE handle, SriovVPortInfo* info, uint32_t*)
{
    return onSriovPort(Call(__func__).needs(info), handle, "vportInfo", [&](const Port& port) {
        // The structure carries the question as well as the answer: the caller puts the function
        // id in vf_id, and it is read before the results are written.
        const std::optional<SriovVPortEntry> entry = firstVPort(port, info->vport.vf_id);
        if (!entry)
            return CNA_STATUS_NOT_FOUND;
        info->vport.num_vports = 1;
        info->vport.entries[0] = *entry;
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaSRIOVSetVfMacAddress(CNA_PORT_HANDLE handle, uint32_t vfIndex, CNA_MACADDR address, uint32_t*)
{
    // Stored as text under the key from which vfInfo takes the address. changeVf adds the index to
    // the call, so the setters don't.
    return changeVf(Call(__func__), handle, vfIndex, "mac", [&](const Node& vf) { vf.set("mac", macText(address)); });
}

CNA_STATUS cnaSRIOVSetVfPortVlanId(CNA_PORT_HANDLE handle, uint32_t vfIndex, uint32_t vlanId, uint32_t*)
{
    return changeVf(Call(__func__), handle, vfIndex, "vlanId", [&](const Node& vf) { vf.set("vlanId", vlanId); });
}

CNA_STATUS cnaSRIOVSetVfAntiMacSpoofChk(CNA_PORT_HANDLE handle, uint32_t vfIndex, uint32_t enabled, uint32_t*)
{
    // Any nonzero value is stored as true.
    return changeVf(Call(__func__), handle, vfIndex, "antiSpoof",
                    [&](const Node& vf) { vf.set("antiSpoof", enabled != 0); });
}

CNA_STATUS cnaSRIOVSetVfBandwidth(CNA_PORT_HANDLE handle, uint32_t vfIndex, uint32_t minimum, uint32_t maximum,
                                  uint32_t*)
{
    return changeVf(Call(__func__), handle, vfIndex, "bandwidth", [&](const Node& vf) {
        // Both limits are written as given and replace the defaults of 0 and 100 in vfInfo.
        vf.set("minBandwidth", minimum);
        vf.set("maxBandwidth", maximum);
    });
}

CNA_STATUS cnaGetVMQStatus(CNA_PORT_HANDLE handle, VmqStatus* status, uint32_t*)
{
    return Call(__func__).needs(status).onPort(
        handle, [&](const Port& port) { *status = {.Enabled = hasVmq(port), .QueueCount = queueCount(port)}; });
}

CNA_STATUS cnaGetVMQInfo(CNA_PORT_HANDLE handle, VmqInfo* info, uint32_t*)
{
    return Call(__func__).needs(info).onPort(handle, [&](const Port& port) {
        // The caller sets QueueIndex, counted from 0. With the default of 2 queues, 0 and 1 are
        // accepted and 2 is not found.
        if (info->QueueIndex >= queueCount(port))
            return CNA_STATUS_NOT_FOUND;
        const Node queue = port["vmq"]["queues"].at(info->QueueIndex);
        // Default names count from 1, so queue 0 belongs to "guest-1".
        setText(info->VmName, queue.get("name", formatNumbers("guest-%u", info->QueueIndex + 1)));
        info->VmState = queue.get("state", CNA_STATE_ACTIVE);
        info->FilterCount = queue.get("filters", 1u);
        return CNA_STATUS_SUCCESS;
    });
}
