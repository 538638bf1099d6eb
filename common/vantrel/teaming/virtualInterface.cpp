#include "vantrel/teaming/virtualInterface.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaParameters.h"
#include "vantrel/adapter/cnaTeaming.h"
#include "vantrel/display/displayText.h"
#include "vantrel/settings/portEditor.h"
#include "vantrel/support/addressText.h"
#include "vantrel/teaming/dialogue.h"
#include "vantrel/teaming/interfaceProperties.h"
#include "vantrel/teaming/teamSave.h"

namespace {

constexpr CodeText kFailbackModes[] = {
    {CNA_FAILBACK_NONE, "No failover"},
    {CNA_FAILBACK_PREFERRED, "Failover to preferred port"},
    {CNA_FAILBACK_BEST_AVAILABLE, "Best available"},
};

// The display shows the rows whose value passes their check, so the rows have to mirror the record.
void mirror(PortParamId id, std::string_view text)
{
    PortParam[id].set(PortParam[id], text);
}

void mirror(PortParamId id, std::uint32_t number)
{
    mirror(id, std::to_string(number));
}

void loadProperties(const std::string& if_key, std::uint32_t kind)
{
    conf_vt_reset_vt_params();
    VirtualInterfaceRecord& record = virtualInterface;
    record.if_key = if_key;
    record.if_kind = kind;
    record.default_prop_list_status = cnainterface_getDefaultIfPropertyList(kind, record.default_prop_list);
    record.prop_list_status = cnainterface_getIfPropertyList(if_key, record.prop_list);
    if (record.prop_list_status != CLI_ERR_NONE)
        record.prop_list = {};
    record.saved_prop_list = record.prop_list;
}

Status loadTeamConfig(const TeamConfig& config)
{
    VirtualInterfaceRecord& record = virtualInterface;
    record.team_cfg = config;
    record.user_name = conf_vt_get_team_name(config);
    mirror(PORTPARAM_VT_NAME, record.user_name);

    const std::optional<TeamFields> fields = fieldsOf(record.team_cfg);
    if (!fields)
        return kFailed;
    record.team_type = teamTypeOf(config).value_or(TeamType::None);
    mirror(PORTPARAM_VT_MODE, static_cast<std::uint32_t>(record.team_type));

    // Every mode has a delay and every save writes it, although only a fail-over team is asked for it.
    record.failback_delay_ms = *fields->failbackDelayMillis;
    mirror(PORTPARAM_VT_FAILBACK_DELAY, record.failback_delay_ms / kMillisPerSecond);
    if (fields->failbackMode != nullptr) {
        record.failback_mode = *fields->failbackMode;
        mirror(PORTPARAM_VT_FAILBACK_MODE, record.failback_mode);
    }

    record.nac_applies = fields->networkAddressMode != nullptr;
    if (record.nac_applies) {
        record.nac_mode = *fields->networkAddressMode;
        record.nac_address = *fields->networkAddress;
        mirror(PORTPARAM_VT_NAC_AUTO_MAC_NON, record.nac_mode);
        mirror(PORTPARAM_VT_NACADDRESS, nicadapter_MACADDRToStr(record.nac_address));
    }
    return CLI_ERR_NONE;
}

Status editRow(PortParamId id, std::string_view hint = {})
{
    return conf_edit_port_param_retry(&virtualInterface, id, hint);
}

Status conf_vt_edit_team_mode()
{
    if (virtualInterface.prop_list_status != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;
    return editRow(PORTPARAM_VT_MODE,
                   "1=Fail Over; 2=Load Balanced; 3=Static; 4=Dynamic Team-Active; 5=Dynamic Team-Passive");
}

Status conf_vt_edit_vt_params()
{
    const VirtualInterfaceRecord& record = virtualInterface;
    if (record.prop_list_status != CLI_ERR_NONE)
        return CLI_ERR_CLI_INV;

    Status sum = editRow(PORTPARAM_VT_NAME);
    if (record.nac_applies) {
        sum += editRow(PORTPARAM_VT_NAC_AUTO_MAC_NON, formatText("1=%s 2=%s 3=%s", dsp_vt_nac_mode_text(1),
                                                                 dsp_vt_nac_mode_text(2), dsp_vt_nac_mode_text(3)));
        sum += editRow(PORTPARAM_VT_NACADDRESS);
    }
    if (record.if_kind == CNA_IF_KIND_TEAM && record.team_type == TeamType::FailOver) {
        sum += editRow(PORTPARAM_VT_FAILBACK_MODE,
                       formatText("1=%s; 2=%s; 3=%s\n", failbackModeText(1), failbackModeText(2), failbackModeText(3)));
        sum += editRow(PORTPARAM_VT_FAILBACK_DELAY, formatText("0 .. %d (in seconds)", kLongestFailbackSeconds));
    }
    return sum != CLI_ERR_NONE ? CLI_ERR_CLI_INV : CLI_ERR_NONE;
}

// Writes a type that the user has changed, and loads the record again in the layout of the new mode.
Status applyEditedType()
{
    const std::string if_key = virtualInterface.if_key;
    TeamConfig config = virtualInterface.team_cfg;
    const std::optional<TeamType> before = teamTypeOf(config);
    if (!before)
        return CLI_ERR_CLI_INV;
    if (*before == virtualInterface.team_type)
        return CLI_ERR_NONE;
    if (const Status status = changeTeamType(if_key, config, virtualInterface.team_type); status != CLI_ERR_NONE)
        return status;
    loadProperties(if_key, CNA_IF_KIND_TEAM);
    return loadTeamConfig(config);
}

// Only a fail-over team has a failback mode, and only the others have a network address.
bool hasPlaceFor(const VirtualInterfaceRecord& record, PortParamId id)
{
    const bool failOver = record.team_type == TeamType::FailOver;
    if (id == PORTPARAM_VT_NAC_AUTO_MAC_NON || id == PORTPARAM_VT_NACADDRESS)
        return record.nac_applies && !failOver;
    return id != PORTPARAM_VT_FAILBACK_MODE || failOver;
}

Status refuseParameter(PortParamId id)
{
    printWarning("Parameter %s is invalid.\n", PortParam[id].name);
    return CLI_ERR_CLI_INV;
}

// A VLAN has no configuration of its own, so only a team's load can fail for it.
Status teamConfigurationRead(Status loaded, std::uint32_t kind)
{
    return kind == CNA_IF_KIND_TEAM ? loaded : CLI_ERR_NONE;
}

} // namespace

void conf_vt_reset_vt_params()
{
    print("Updating parameters ... Please wait ...\n");
    virtualInterface = {};
    const std::string name = isInteractive() ? "" : PortParam[PORTPARAM_VT_NAME].text().value_or("");
    releasePortParams(kTeamParameterGroup);
    mirror(PORTPARAM_VT_NAME, name);
}

Status conf_vt_load_vt_params(const std::string& if_key, std::uint32_t kind)
{
    loadProperties(if_key, kind);
    TeamConfig config;
    const LibraryStatus status = cnainterface_getTeamConfig(if_key, config);
    if (status == CLI_ERR_NONE)
        return loadTeamConfig(config);
    // Only a team has a configuration to read.
    if (kind != CNA_IF_KIND_TEAM)
        return kFailed;
    virtualInterface.team_cfg_status = status;
    return reportUnreadTeamConfig(status);
}

Status conf_vt_display_current_vt_params()
{
    if (virtualInterface.if_kind != CNA_IF_KIND_TEAM && virtualInterface.if_kind != CNA_IF_KIND_VLAN)
        return CLI_ERR_CLI_INV;
    if (virtualInterface.team_cfg_status != CLI_ERR_NONE)
        return virtualInterface.team_cfg_status;
    for (const ParamRow* const row : rowsOfGroups(PortParam, kTeamParameterGroup)) {
        std::string text;
        if (row->get(*row, &virtualInterface, text) == CLI_ERR_NONE && row->check(*row) == CLI_ERR_NONE)
            print("%-35s : %s\n", row->name, text);
    }
    return CLI_ERR_NONE;
}

Status conf_vt_display_interface_params(const std::string& if_key, std::uint32_t kind)
{
    if (const Status status = requireTeaming(); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    if (const Status status = TEAMS_reinit_teams(true); status != CLI_ERR_NONE)
        return status;
    const Status configuration = teamConfigurationRead(conf_vt_load_vt_params(if_key, kind), kind);
    const Status status = conf_ifp_display_configurable_properties();
    if (status != CLI_ERR_NONE)
        return firstFailure(configuration, status);
    return configuration != CLI_ERR_NONE ? configuration : conf_vt_display_current_vt_params();
}

Status conf_vt_configure_interface(const InterfaceEdit& edit)
{
    if (const Status status = requireTeaming(); status != CLI_ERR_NONE)
        return pauseAfterOutput(status);
    Status sum = TEAMS_reinit_teams(true);
    // Values edited over a configuration that could not be read would be written over the team's own.
    if (const Status configuration = teamConfigurationRead(conf_vt_load_vt_params(edit.if_key, edit.kind), edit.kind);
        configuration != CLI_ERR_NONE)
        return configuration;
    if (!edit.newName.empty())
        virtualInterface.user_name = edit.newName;

    if (edit.offerTeamType) {
        sum += conf_vt_edit_team_mode();
        if (const Status status = applyEditedType(); status != CLI_ERR_NONE)
            return status;
    }
    const Status properties = conf_ifp_edit_interface_properties();
    if (properties != CLI_ERR_NONE && properties != CLI_ERR_CLI_INV)
        return properties;
    sum += properties;
    sum += conf_vt_edit_vt_params();
    if (sum == CLI_ERR_NONE)
        return conf_vt_save_extended_params(true);
    if (virtualInterface.prop_list_status == CLI_ERR_PMX_NOT_SUPPORTED)
        print("Configuration of properties is not supported by hardware/driver for this interface.\n");
    else if (virtualInterface.prop_list_status != CLI_ERR_NONE)
        printError("Unable to read the properties of the interface: %s\n", virtualInterface.prop_list_status.reason());
    return CLI_ERR_CLI_INV;
}

Status conf_vt_configure_vt_params(const ParameterValues& values)
{
    for (const auto& [id, text] : values) {
        ParamRow& row = PortParam[id];
        if (paramEntry_setAndCheck(row, text) != CLI_ERR_NONE)
            return refuseParameter(id);
        if (const Status status = row.put(row, &virtualInterface); status != CLI_ERR_NONE) {
            printAt(TraceLevel::Detail, "DBG:error while calling actionPut\n");
            return status;
        }
    }
    // Only now is it known which type the team is to have.
    for (const auto& [id, text] : values)
        if (!hasPlaceFor(virtualInterface, id))
            return refuseParameter(id);
    const VirtualInterfaceRecord& record = virtualInterface;
    if (record.if_kind == CNA_IF_KIND_TEAM && teamTypeOf(record.team_cfg) != record.team_type)
        return refuseForbiddenTeamType(record.if_key, record.team_type);
    return CLI_ERR_NONE;
}

std::string_view failbackModeText(std::uint32_t mode)
{
    return textOfCode(kFailbackModes, mode, "Unknown");
}
