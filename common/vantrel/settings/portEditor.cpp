#include "vantrel/settings/portEditor.h"

#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/settings/allowedValues.h"
#include "vantrel/settings/portSettings.h"
#include "vantrel/teaming/teamTable.h"

namespace {

constexpr int kAttempts = 3;

constexpr PortParamId kFurtherSettings[] = {
    PORTPARAM_WAKE_ON_LAN,
    PORTPARAM_PXE,
    PORTPARAM_VLAN_ID,
    PORTPARAM_CHIMNEY_MODE,
    PORTPARAM_LRO,
    PORTPARAM_PRIORITY_TAGGING,
    PORTPARAM_FLOW_CONTROL,
    PORTPARAM_VLAN_TAGGING,
    PORTPARAM_RSS_RING_COUNT,
    PORTPARAM_HEALTH_MONITORING,
    PORTPARAM_MAX_JUMBO_BUFFERS,
    PORTPARAM_MAX_OFFLOAD_CONNECTIONS,
    PORTPARAM_RECEIVE_BUFFERS,
    PORTPARAM_TRANSMIT_BUFFERS,
    PORTPARAM_PORT_OPTIMIZE,
    PORTPARAM_TCP_CONNECTION_OFFLOAD_IPV4,
    PORTPARAM_COMPLETION_QUEUE_SIZE,
    PORTPARAM_INTERRUPT_MODERATION,
};

std::vector<PortParamId> editorOrder()
{
    std::vector<PortParamId> order{std::begin(kLeadingSettings), std::end(kLeadingSettings)};
    order.insert(order.end(), std::begin(kFurtherSettings), std::end(kFurtherSettings));
    return order;
}

Status holdCurrentValue(ParamRow& row, ParamTarget target)
{
    if (row.get == nullptr)
        return CLI_ERR_NONE;
    std::string current;
    const Status status = row.get(row, target, current);
    return status != CLI_ERR_NONE ? status : row.set(row, current);
}

bool isEditable(const PortSetting& setting, int instance, const CNAParamSupportInfo& support)
{
    const bool editable = setting.capability.writable(support) && setting.isOfferedOn(instance);
    if (setting.id == PORTPARAM_LOCAL_ADMIN_ADDRESS)
        trace(editable ? Format{"Attempting to set CNA_PARAM_SUPPORTED_LOCAL_ADMIN_ADDRESS\n"}
                       : Format{"Skipping CNA_PARAM_SUPPORTED_LOCAL_ADMIN_ADDRESS\n"});
    return editable;
}

Status editSetting(const PortSetting& setting, const Port& port)
{
    if (setting.kind.options != nullptr)
        print("%s", setting.kind.options());
    const Status status =
        conf_edit_port_param_retry(&port.record, setting.id, conf_get_allowed_values_hint(port.instance, setting.id));
    // Left in its row, the value would be given to whichever port the next command line names.
    paramEntry_freeValue(PortParam[setting.id]);
    return status;
}

Status conf_read_port_param(ParamTarget target, PortParamId id, std::string_view hint)
{
    ParamRow& row = PortParam[id];
    if (const Status status = holdCurrentValue(row, target); status != CLI_ERR_NONE)
        return status;

    const Status status = CNA_readParam_gen(target, row, "[%s]: ", formatText("%s %s", row.name, hint));
    if (status != CLI_ERR_NONE)
        return status == kValueKept ? CLI_ERR_NONE : status;
    return row.put != nullptr ? row.put(row, target) : CLI_ERR_NONE;
}

} // namespace

Status conf_read_port_param_retry(ParamTarget target, PortParamId id, std::string_view hint)
{
    Status status = kFailed;
    // Only a refused answer is asked again; a value that could not be read ends the editing.
    for (int attempt = 0; attempt < kAttempts && status != CLI_ERR_NONE; ++attempt)
        if (status = conf_read_port_param(target, id, hint); isLibraryFailure(status))
            break;
    return status;
}

Status conf_edit_port_param_retry(ParamTarget target, PortParamId id, std::string_view hint)
{
    return isInteractive() ? conf_read_port_param_retry(target, id, hint) : CLI_ERR_NONE;
}

Status conf_configuredPortSettings_implementation(int instance)
{
    if (const Status status = TEAMS_reinit_teams(!nicadapter_isK5GenPort(instance)); status != CLI_ERR_NONE) {
        trace("Problem with reloading interfaces\n");
        return pauseAfterOutput(status);
    }
    if (const Status status = checkPortInstance(instance, NoPortNotice::Warn); status != CLI_ERR_NONE)
        return status;

    const Port port = *findPort(instance);
    const SupportRead support = supportOf(port);
    // Masks that cannot be read would pass for a port that offers nothing.
    if (!support.known()) {
        printError("Unable to tell which settings can be set on this adapter/port (%s)\n", support.status.reason());
        return support.status;
    }
    bool anyOffered = false;
    print("\n");
    for (const PortParamId id : editorOrder()) {
        if (!isEditable(portSetting(id), instance, support.masks))
            continue;
        anyOffered = true;
        if (editSetting(portSetting(id), port) != CLI_ERR_NONE)
            return CLI_ERR_CLI_INV;
    }
    print("\n");
    if (!anyOffered)
        print("No configuration is available for this Adapter/Port.\n");
    return CLI_ERR_NONE;
}
