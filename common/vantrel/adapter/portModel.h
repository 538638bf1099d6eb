// The program's picture of the hardware: adapters, their ports, the instances by which users name them, and the
// host's network interfaces. A reload replaces all of it.
#pragma once

#include "netpmxapi/netpmxapi.h"
#include "vantrel/adapter/appCNAInterface.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct LoopbackTestParams {
    std::uint32_t dataPattern = 0;
    std::uint32_t dataSize = 512;
    std::uint32_t numberOfTests = 1;
    std::uint32_t testIncrement = 1;
    bool abortOnError = false;
    bool continuous = false;
    std::uint32_t Loopback_Type = CNA_TEST_INTERNAL_LOOPBACK;
};

struct PingTestParams {
    std::uint32_t kind = CNA_TEST_PING;
    std::uint32_t count = 5;
    std::uint32_t packetSize = 526;
    std::uint32_t timeoutMs = 1000;
    IpAddress target{};
    std::uint16_t ttl = 30;
};

// The working copy of a port's DCBx configuration, which the editors change and the saves write.
struct DcbxSettings {
    std::uint8_t enabled = 0;
    std::uint8_t willing = 0;
    std::uint32_t pause_type = 0;
    std::uint32_t san_priority_cos = 0;
    std::uint32_t priority_tx_mode = 0;
    std::uint32_t lan_bw_percentage = 0; // this pair on the K5K family only
    std::uint32_t san_bw_percentage = 0;
    std::uint8_t lan_unused_bw_to_san = 0;
    std::uint8_t san_unused_bw_to_lan = 0;
    std::array<std::uint8_t, CNA_PRIORITY_COUNT> pg_percentage{}; // on the other families only
    std::uint32_t fcoe_priority_cos = 0;
    std::uint8_t ieee_enabled = 0;
    std::uint8_t ieee_ets_cfg_willing = 0;
    std::uint8_t ieee_pfc_cfg_willing = 0;
    std::uint8_t ieee_make_recommendation = 0;
};

// One PCI function of an adapter.
struct PortRecord {
    struct {
        std::uint32_t adapter_index = 0;
        std::uint32_t port_index = 0;
        bool enabled = false;    // the port has an instance
        bool unreadable = false; // it has one, but could not be opened or did not become ready
        CNA_ADAPTER_HANDLE adapter_handle = 0;
        CNA_PORT_HANDLE port_handle = 0;
    } info;

    PortProperties port{};       // edited in place until the settings are applied
    PortProperties port_saved{}; // what the adapter holds, to tell the edits by
    LibraryBlock<IPProperties> ip_props;
    // Of the load's read of ip_props; 0 also when the host answered that the port has no addresses.
    LibraryStatus ip_props_status;
    InterfaceRecord interace_attr{}; // all zero when no host interface has the port's name

    bool dcbx_enabled = false;
    bool dcbx_oper_enabled = false;
    DcbxSettings dcbx_settings;
    bool dcbx_unreadable = false; // the zeros in dcbx_settings are then not the port's, and must not be saved
    Status dcbx_config_status = CLI_ERR_NONE; // of the read of dcbx_settings; 0 also when the port does not give them
    // Read with the settings, so that an editor and the save that follows it decide by the same answer.
    Status dcbx_capabilities_status = CLI_ERR_NONE;
    DCBXCapabilities dcbx_capabilities{};
    OperBandwidthConfig oper_bandwidth{};
    LibraryStatus oper_bandwidth_status; // of the read of oper_bandwidth, which is empty when it failed
    std::vector<FCoELinkageEntry> fcoe_linkage;

    std::string phys_mac_alias;
    std::string laa_mac_alias;
    // Of the load's reads of the two aliases, each of which is empty when its read failed.
    LibraryStatus phys_mac_alias_status;
    LibraryStatus laa_mac_alias_status;
    std::uint32_t vlan_id = 0; // used when no teaming driver carries the VLAN
    std::uint32_t vlan_id_at_refresh = 0;
    std::uint32_t mtu_value = 0;
    std::uint32_t mtu_valueAtRefresh = 0;

    std::string loopback_options;
    std::string loopback_iterations;
    struct {
        LoopbackTestParams loopback_active;
        PingTestParams ping;
        IpAddress last_ping_target{};
    } port_misc;
};

// All zero and without ports when the adapter could not be read.
struct AdapterRecord {
    AdapterProperties adapter{};
    CNA_ADAPTER_HANDLE adapter_handle = 0;
    std::vector<PortRecord> pportentry;
    std::string alias;
    LibraryStatus alias_status; // of the load's read of alias, which is empty when it failed
};

// A port with an address. Its position in the instance table is its instance, which users see plus 1.
struct PortInstance {
    std::uint32_t adapter_index = 0;
    std::uint32_t port_index = 0;
    std::uint32_t cna_number = 0;   // shown plus 1 after "CNA:"
    std::uint32_t port_ordinal = 0; // among the adapter's usable ports, from 0
    // It could not be opened or did not become ready. It keeps its place, so that the ports after it keep their
    // numbers, but nothing may use it.
    bool unreadable = false;
};

struct NicAdapterGlobals {
    std::vector<AdapterRecord> padapters;
    bool adapterCountUnknown = false;         // then the library may have adapters that are not in the list
    Status adapterCountStatus = CLI_ERR_NONE; // of the read of the count
    std::vector<PortInstance> activePorts;
    // The first adapter whose ports could not be listed. No port after it has an instance, for its number would be a
    // guess: whatever a user names from there on is refused.
    std::optional<std::uint32_t> unlistedAdapter;
    int currentInstance = 0; // may lie outside the table
    LibraryList<InterfaceRecord> pinterfaces;
};

inline NicAdapterGlobals pglob;
