/*
 * Lets the user edit a port's DCBx and IEEE DCBx settings in its working record, and writes them
 * to the adapter in a separate step. Editors and saves both begin with offerOf, which sorts the
 * port by its capability and by whether its settings could be read, and they go on only at
 * Offer::Yes. The editors then walk a table of rows and prompt for those that fit the adapter's
 * family. The saves read the adapter's record, lay one kind of settings over it and write the
 * whole record back.
 */
#include "vantrel/settings/dcbxSettings.h"

#include "core/modes.h"
#include "vantrel/adapter/cnaDcbx.h"
#include "vantrel/display/dcbxState.h"
#include "vantrel/settings/portEditor.h"
#include "vantrel/settings/portSettings.h"

#include <algorithm>

namespace {

constexpr Format kNotAvailableInRelease = "DCBx Configuration function is not available in this release.\n";

// The K5K family shares its bandwidth between LAN and SAN, the others among eight priority groups.
enum class AskedOf { EveryPort, K5K, OtherFamilies };

struct EditorRow {
    PortParamId id;
    std::string_view traceName;
    AskedOf askedOf = AskedOf::EveryPort;
};

// The rows are asked in this order. A K5K port gets the eight common ones and the two percentages,
// ten prompts; another family gets the eight and its eight groups, sixteen.
constexpr EditorRow kDcbxRows[] = {
    {PORTPARAM_DCBX_ENABLED, "DCBX_ENABLED"},
    {PORTPARAM_DCBX_WILLING, "DCBX_WILLING"},
    {PORTPARAM_DCBX_PORT_PAUSE_TYPE, "DCBX_PORT_PAUSE_TYPE"},
    {PORTPARAM_DCBX_SAN_PRIORITY_COS, "DCBX_SAN_PRIORITY_COS"},
    {PORTPARAM_DCBX_FCOE_PRIORITY_COS, "DCBX_FCOE_PRIORITY_COS"},
    {PORTPARAM_DCBX_PRIORITY_TXMODE, "DCBX_PRIORITY_TXMODE"},
    {PORTPARAM_DCBX_LAN_UNUSED_BW_TO_SAN, "DCBX_LAN_UNUSED_BW_TO_SAN"},
    {PORTPARAM_DCBX_SAN_UNUSED_BW_TO_LAN, "DCBX_SAN_UNUSED_BW_TO_LAN"},
    {PORTPARAM_DCBX_SAN_BW_PERCENTAGE, "DCBX_SAN_BW_PERCENTAGE", AskedOf::K5K},
    {PORTPARAM_DCBX_LAN_BW_PERCENTAGE, "DCBX_LAN_BW_PERCENTAGE", AskedOf::K5K},
    {PORTPARAM_DCBX_PRIORITY_GROUP0, "DCBX_PRIORITY_GROUP0", AskedOf::OtherFamilies},
    {PORTPARAM_DCBX_PRIORITY_GROUP1, "DCBX_PRIORITY_GROUP1", AskedOf::OtherFamilies},
    {PORTPARAM_DCBX_PRIORITY_GROUP2, "DCBX_PRIORITY_GROUP2", AskedOf::OtherFamilies},
    {PORTPARAM_DCBX_PRIORITY_GROUP3, "DCBX_PRIORITY_GROUP3", AskedOf::OtherFamilies},
    {PORTPARAM_DCBX_PRIORITY_GROUP4, "DCBX_PRIORITY_GROUP4", AskedOf::OtherFamilies},
    {PORTPARAM_DCBX_PRIORITY_GROUP5, "DCBX_PRIORITY_GROUP5", AskedOf::OtherFamilies},
    {PORTPARAM_DCBX_PRIORITY_GROUP6, "DCBX_PRIORITY_GROUP6", AskedOf::OtherFamilies},
    {PORTPARAM_DCBX_PRIORITY_GROUP7, "DCBX_PRIORITY_GROUP7", AskedOf::OtherFamilies},
};

constexpr EditorRow kIeeeRows[] = {
    {PORTPARAM_IEEE_DCBX_ENABLED, "IEEE_DCBX_ENABLED"},
    {PORTPARAM_IEEE_DCBX_MAKE_RECOMMENDATION, "IEEE_DCBX_MAKE_RECOMMENDATION"},
    {PORTPARAM_IEEE_DCBX_ETS_CFG_WILLING, "IEEE_DCBX_ETS_CFG_WILLING"},
    {PORTPARAM_IEEE_DCBX_PFC_CFG_WILLING, "IEEE_DCBX_PFC_CFG_WILLING"},
};

// Shows the options first, where the setting has a list of them, and then prompts. The new value
// is in the record after a successful read, so the trace takes it from there.
Status editRow(const EditorRow& row, PortRecord& record)
{
    const PortSetting& setting = portSetting(row.id);
    if (setting.kind.options != nullptr)
        print("%s", setting.kind.options());
    const Status status = conf_read_port_param_retry(&record, row.id, setting.kind.hint);
    if (status == CLI_ERR_NONE)
        trace("PortParam[PORTPARAM_%s].value = %d\n", row.traceName, setting.field.read(record));
    return status;
}

// NoSuchFunction also stands for a missing port. It is passed over without a word to the user,
// whereas No can be reported as not available.
enum class Offer { Yes, No, NoSuchFunction, Unreadable };

Offer offerOf(const std::optional<Port>& port, std::uint8_t DCBXCapabilities::*capability)
{
    if (!port)
        return Offer::NoSuchFunction;
    // The capability bits mean something only once this status is 0, so it is tested before them.
    if (const Status status = port->record.dcbx_capabilities_status; status != CLI_ERR_NONE)
        return status == CLI_ERR_PMX_NOT_SUPPORTED ? Offer::NoSuchFunction : Offer::Unreadable;
    if (port->record.dcbx_capabilities.*capability != 1)
        return Offer::No;
    // A port that offers the function but whose settings were not read counts as unreadable, since
    // an edit or a save would start from values that are not the port's.
    return port->record.dcbx_unreadable ? Offer::Unreadable : Offer::Yes;
}

// Passing over a port that lacks the function is no failure.
Status statusWithout(Offer offer)
{
    return offer == Offer::Unreadable ? CLI_ERR_CLI_PMXFAIL : CLI_ERR_NONE;
}

Status runEditor(int instance, std::uint8_t DCBXCapabilities::*capability, std::span<const EditorRow> rows)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    const Offer offer = offerOf(port, capability);
    if (offer == Offer::No)
        print(kNotAvailableInRelease);
    // checkDcbxSettingsRead tells the user and gives the status of the read that failed. Should it
    // answer 0, control goes on to statusWithout, which gives CLI_ERR_CLI_PMXFAIL.
    if (offer == Offer::Unreadable && port) {
        if (const Status status = checkDcbxSettingsRead(*port); status != CLI_ERR_NONE)
            return status;
    }
    if (offer != Offer::Yes)
        return statusWithout(offer);

    const AskedOf family = nicadapter_isK5KAdapter(port->adapter) ? AskedOf::K5K : AskedOf::OtherFamilies;
    Status status = CLI_ERR_NONE;
    // A refused row does not end the loop, so the later ones are still asked. The answers go into
    // port->record, the place from which a save takes them.
    for (const EditorRow& row : rows)
        if (row.askedOf == AskedOf::EveryPort || row.askedOf == family)
            status = editRow(row, port->record);
    if (status != CLI_ERR_NONE)
        trace("Encountered errors while configuring port parameters.\n");
    return status;
}

// What sets one kind of save apart: save runs the same steps for both and calls these two
// functions between the read and the write.
struct DcbxSave {
    std::string_view kind; // of the settings, as the user reads it
    void (*putSettings)(const Port&, DCBXConfig&);
    void (*traceConfig)(const DCBXConfig&);
};

constexpr DcbxSave kDcbxSave{"DCBX", putDcbxSettings, traceDcbxConfig};
constexpr DcbxSave kIeeeDcbxSave{"IEEE DCBX", putIeeeDcbxSettings, traceIeeeDcbxConfig};

// The menus answer 0 whatever happened, so there the user is told how the save went.
Status save(const Port& port, const DcbxSave& kind)
{
    // The adapter's record is read first because the write sends both kinds of settings. Starting
    // from the zeroed config would send zeros for the kind that putSettings does not touch, so a
    // failed read ends here, before the write.
    DCBXConfig config{};
    if (const LibraryStatus status = cnainterface_getDCBxConfig(port.handle(), config); status != CLI_ERR_NONE) {
        if (isInteractive())
            printError("Unable to read the %s settings of the port: %s\n", kind.kind, status.reason());
        return status;
    }
    kind.putSettings(port, config);
    kind.traceConfig(config);

    const LibraryStatus status = cnainterface_setDCBxConfig(port.handle(), config);
    trace(status == CLI_ERR_NONE ? Format{"cnainterface_setDCBxConfig() called succeeded.\n"}
                                 : Format{"cnainterface_setDCBxConfig() called failed.\n"});
    // Outside the menus nothing is printed about the outcome, and the caller has to report it from
    // the status.
    if (!isInteractive())
        return status;
    if (status == CLI_ERR_NONE)
        print("Successfully saved the %s settings of the port.\n", kind.kind);
    else
        printError("Unable to save the %s settings of the port: %s\n", kind.kind, status.reason());
    return status;
}

} // namespace

Status conf_DCBxConfiguredPortSettings(int instance)
{
    return runEditor(instance, &DCBXCapabilities::SetDCBXConfig, kDcbxRows);
}

Status conf_IEEEDCBxConfiguredPortSettings(int instance)
{
    return runEditor(instance, &DCBXCapabilities::DCBXConfigIeeeExt, kIeeeRows);
}

Status conf_DCBxConfig_SAVE(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    const Offer offer = offerOf(port, &DCBXCapabilities::SetDCBXConfig);
    if (offer == Offer::No) {
        trace("cnainterface_setDCBxConfig() CNA_FALSE at NETPMXAPI level.\n");
        if (isInteractive())
            print(kNotAvailableInRelease);
    }
    return offer == Offer::Yes ? save(*port, kDcbxSave) : statusWithout(offer);
}

Status conf_IEEEDCBxConfig_SAVE(int instance)
{
    const std::optional<Port> port = findPortOrCurrent(instance);
    const Offer offer = offerOf(port, &DCBXCapabilities::DCBXConfigIeeeExt);
    if (offer == Offer::No)
        trace("DCBXConfigIeeeExt CNA_FALSE at NETPMXAPI level.\n");
    if (offer != Offer::Yes)
        return statusWithout(offer);
    // The capability alone is not enough for this kind: on another adapter the save ends with 0
    // and a line in the trace, before the adapter's record is read.
    if (!nicadapter_isTamsaAdapter(port->adapter)) {
        trace("Selected adapter is not Tamsa and IEEE DCBX parameters is not supported.\n");
        return CLI_ERR_NONE;
    }
    return save(*port, kIeeeDcbxSave);
}

Status checkDcbxSettingsRead(const Port& port)
{
    // The settings are read only after the port's capabilities; where those could not be read, none are held.
    const Status status =
        firstFailure(unlessUnsupported(port.record.dcbx_capabilities_status), port.record.dcbx_config_status);
    if (status != CLI_ERR_NONE)
        printError("Unable to read the DCBX settings of the port.\n");
    return status;
}

void putDcbxSettings(const Port& port, DCBXConfig& config)
{
    const DcbxSettings& settings = port.record.dcbx_settings;
    config.Enabled = settings.enabled;
    config.Willing = settings.willing;
    config.PauseType = settings.pause_type;
    config.SanPriorityCoS = settings.san_priority_cos;
    config.LanUnusedBandwidthToSan = settings.lan_unused_bw_to_san;
    config.SanUnusedBandwidthToLan = settings.san_unused_bw_to_lan;
    config.FCoEPriorityCoS = settings.fcoe_priority_cos;
    config.PriorityTxMode = settings.priority_tx_mode;

    // The working settings hold only the family's own form of the bandwidth.
    if (nicadapter_isK5KAdapter(port.adapter)) {
        // On this family PriorityGroupPercent keeps what config already held; on the others the
        // two percentages below do.
        config.LanBandwidthPercent = settings.lan_bw_percentage;
        config.SanBandwidthPercent = settings.san_bw_percentage;
    } else {
        // std::ranges::copy does not check the room, so PriorityGroupPercent needs at least as
        // many elements as pg_percentage.
        std::ranges::copy(settings.pg_percentage, config.PriorityGroupPercent);
    }
}

// Touches just the four IEEE fields, none of which putDcbxSettings writes, so neither kind of save
// disturbs the other's part of the record.
void putIeeeDcbxSettings(const Port& port, DCBXConfig& config)
{
    const DcbxSettings& settings = port.record.dcbx_settings;
    config.IeeeEnabled = settings.ieee_enabled;
    config.IeeeEtsCfgWilling = settings.ieee_ets_cfg_willing;
    config.IeeePfcCfgWilling = settings.ieee_pfc_cfg_willing;
    config.IeeeMakeRecommendation = settings.ieee_make_recommendation;
}
