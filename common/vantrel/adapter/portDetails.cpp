#include "vantrel/adapter/portDetails.h"

#include "vantrel/adapter/cnaAdapters.h"
#include "vantrel/adapter/cnaDcbx.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/adapter/portActions.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/support/appReturn.h"

#include <algorithm>

namespace {

// What the query gives, or the empty value when it fails.
template <typename T, typename... Keys>
T readOrEmpty(auto query, const Keys&... keys)
{
    T value{};
    return query(keys..., value) == CLI_ERR_NONE ? value : T{};
}

Status updateIpProperties(int instance)
{
    PortRecord& record = findPort(instance)->record;
    record.ip_props = {};

    LibraryBlock<IPProperties> properties;
    const LibraryStatus status = cnainterface_getIPPropertiesV2(
        cutText(textOf(record.port.InterfaceName), CNA_INTERFACE_NAME_SIZE - 1), properties, true);
    // The library's "not available" is its answer for an interface without addresses.
    record.ip_props_status = status == CLI_ERR_PMX_NOT_AVAILABLE ? LibraryStatus{} : status;
    if (status != CLI_ERR_NONE)
        return status;
    if (!properties || properties->Valid == 0)
        return kFailed;
    record.ip_props = std::move(properties);
    return CLI_ERR_NONE;
}

Status updateVlanId(const Port& port)
{
    port.record.vlan_id = port.record.vlan_id_at_refresh = 0;
    const auto support = readOrEmpty<CNAParamSupportInfo>(cnainterface_getCNAParamSupportInfo, port.handle());
    if ((support.Set & CNA_PARAM_VLAN_ID) == 0)
        return CLI_ERR_NONE;

    PortVlanId vlan{};
    const Status status = cnainterface_getPortVLANID(port.handle(), vlan);
    if (status == CLI_ERR_NONE)
        port.record.vlan_id = port.record.vlan_id_at_refresh = vlan.VlanId;
    else
        trace("Ignoring cnainterface_getPortVLANID return code %lld (%s)\n", status, cliret_getDescription(status));
    return status;
}

Status update_FCOE_LINKAGE(PortRecord& record)
{
    LibraryList<FCoELinkageEntry> entries;
    const Status status = cnainterface_getFCoELinkage(record.info.port_handle, entries);
    record.fcoe_linkage.assign(entries.begin(), entries.end());
    return status;
}

Status updateMiscProperties(int instance)
{
    const Port port = *findPort(instance);
    PortRecord& record = port.record;
    set_loopback_active_defaults(port);
    ping_set_defaults(record);

    record.dcbx_oper_enabled = readOrEmpty<bool>(cnainterface_getOperDCBXEnabled, port.handle());
    record.dcbx_enabled = readOrEmpty<bool>(cnainterface_getDCBXEnabled, port.handle());
    nicadapter_readMacAlias(port, CNA_MAC_PHYSICAL);
    nicadapter_readMacAlias(port, CNA_MAC_ACTIVE);
    record.oper_bandwidth_status = cnainterface_getOperBandwidthConfig(port.handle(), record.oper_bandwidth);

    if (const Status status = updateVlanId(port); status != CLI_ERR_NONE)
        return status;
    return update_FCOE_LINKAGE(record);
}

DcbxSettings toSettings(const DCBXConfig& config, Family family)
{
    DcbxSettings settings{.enabled = config.Enabled,
                          .willing = config.Willing,
                          .pause_type = config.PauseType,
                          .san_priority_cos = config.SanPriorityCoS,
                          .priority_tx_mode = config.PriorityTxMode,
                          .lan_unused_bw_to_san = config.LanUnusedBandwidthToSan,
                          .san_unused_bw_to_lan = config.SanUnusedBandwidthToLan,
                          .fcoe_priority_cos = config.FCoEPriorityCoS,
                          .ieee_enabled = config.IeeeEnabled,
                          .ieee_ets_cfg_willing = config.IeeeEtsCfgWilling,
                          .ieee_pfc_cfg_willing = config.IeeePfcCfgWilling,
                          .ieee_make_recommendation = config.IeeeMakeRecommendation};
    if (family == Family::K5K) {
        settings.lan_bw_percentage = config.LanBandwidthPercent;
        settings.san_bw_percentage = config.SanBandwidthPercent;
    } else {
        std::ranges::copy(config.PriorityGroupPercent, settings.pg_percentage.begin());
    }
    return settings;
}

// The status of the last port's step. The load has named the ports that it could not read.
Status onEveryReadPort(Status (*step)(int))
{
    Status status = CLI_ERR_NONE;
    for (const Port& port : allPorts())
        status = step(port.instance);
    return status;
}

} // namespace

void nicadapter_update_adapter_misc_properties()
{
    for (const Port& port : allPorts())
        nicadapter_readAdapterAlias(port);
}

LibraryStatus nicadapter_readAdapterAlias(const Port& port)
{
    AdapterRecord& adapter = port.adapter;
    adapter.alias_status = cnainterface_getAdapterAlias(adapter.adapter_handle, adapter.alias);
    return adapter.alias_status;
}

LibraryStatus nicadapter_readMacAlias(const Port& port, std::uint32_t kind)
{
    PortRecord& record = port.record;
    const bool physical = kind == CNA_MAC_PHYSICAL;
    LibraryStatus& status = physical ? record.phys_mac_alias_status : record.laa_mac_alias_status;
    status = cnainterface_getAliasByMACAddr(port.adapter.adapter_handle, kind,
                                            physical ? record.port.PhysicalMacAddr : record.port.MacAddr,
                                            physical ? record.phys_mac_alias : record.laa_mac_alias);
    return status;
}

Status nicadapter_update_interface_ip_properties(bool verbose)
{
    if (verbose && activePortCount() > 0)
        print("Updating IP properties for all ports ... Please wait ...\n");
    return onEveryReadPort(updateIpProperties);
}

Status nicadapter_update_port_misc_properties()
{
    return onEveryReadPort(updateMiscProperties);
}

void nicadapter_update_port_dcbx_properties()
{
    for (const Port& port : allPorts()) {
        trace("Updating the DCBX values for instance = %d\n", port.instance);
        DCBXCapabilities& capabilities = port.record.dcbx_capabilities;
        port.record.dcbx_capabilities_status = cnainterface_getDCBxCapabilities(port.handle(), capabilities);
        // A port that does not give its configuration has none to offer as the current values.
        const bool given = port.record.dcbx_capabilities_status == CLI_ERR_NONE && capabilities.GetDCBXConfig == 1;
        DCBXConfig config{};
        port.record.dcbx_config_status = given ? cnainterface_getDCBxConfig(port.handle(), config) : LibraryStatus{};
        port.record.dcbx_unreadable = !given || port.record.dcbx_config_status != CLI_ERR_NONE;
        if (!port.record.dcbx_unreadable)
            port.record.dcbx_settings = toSettings(config, familyOf(port.adapter));
    }
}
