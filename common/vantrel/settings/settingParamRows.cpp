// The handlers that turn the description of a port setting into a row of the parameter table.
#include "vantrel/settings/allowedValues.h"
#include "vantrel/settings/paramRows.h"
#include "vantrel/settings/portSettings.h"

namespace {

// Traces the entry of the row's handler.
const PortSetting& enter(std::string_view verb, const ParamRow& row)
{
    const PortSetting& setting = portSetting(row.id);
    traceHandler(verb, setting.handlerName.empty() ? setting.name : setting.handlerName);
    return setting;
}

std::optional<std::string> heldText(const ParamRow& row)
{
    if (const std::optional<std::int32_t> state = row.number())
        return *state == kParamOn ? "on" : "off";
    return row.text();
}

LibraryStatus conf_MTU_validate_str(std::string_view text)
{
    trace("Entered... conf_MTU_validate_str\n");
    return conf_check_allowed_value(nicadapter_getCurrentInstance(), PORTPARAM_FRAME_SIZE, text);
}

// 0 or 100, or the failure of a read that left the value unjudged.
LibraryStatus checkValue(const PortSetting& setting, std::string_view text)
{
    if (setting.id == PORTPARAM_FRAME_SIZE) {
        trace("check_Jumbo_Frames_MTU: The variable val contains %s\n", text);
        const LibraryStatus status = conf_MTU_validate_str(text);
        trace("check_Jumbo_Frames_MTU: conf_MTU_validate_str function call returncode=%d\n", Status{status});
        return status;
    }
    if (setting.kind.adapterDecides)
        return conf_check_allowed_value(nicadapter_getCurrentInstance(), setting.id, text);
    return validIf(setting.kind.parse(text).has_value());
}

Status setSetting(ParamRow& row, std::string_view text)
{
    enter("set", row);
    return paramEntry_set(row, text);
}

// The value is looked at before the port: the walks over a whole group must not find fault with rows nobody named.
LibraryStatus checkSetting(const ParamRow& row)
{
    const PortSetting& setting = enter("check", row);
    const std::optional<std::string> text = heldText(row);
    if (setting.offered != Offered::Nowhere) {
        if (!text)
            return CLI_ERR_CLI_INV;
        if (const LibraryStatus status = checkValue(setting, *text); status != CLI_ERR_NONE)
            return status;
    }
    if (!setting.isOfferedOn(kCurrentInstance))
        return CLI_ERR_CLI_PARAM_CONFIG_UNSUPPORTED_ERROR;
    return row.group == kPortPropertyGroup ? param_is_supported(setting.capability) : LibraryStatus{};
}

Status putSetting(const ParamRow& row, ParamTarget target)
{
    const PortSetting& setting = enter("put", row);
    const std::optional<std::string> text = heldText(row);
    if (!text)
        return kFailed;
    const std::optional<SettingValue> value = setting.kind.parse(*text);
    if (value)
        setting.field.write(*std::get<PortRecord*>(target), *value);
    return validIf(value.has_value());
}

Status getSetting(const ParamRow& row, ParamTarget target, std::string& text)
{
    text = enter("get", row).textIn(*std::get<PortRecord*>(target));
    return CLI_ERR_NONE;
}

Status traced(Format result, Status status)
{
    trace(result, status);
    return status;
}

LibraryStatus traced(Format result, const LibraryStatus& status)
{
    traced(result, static_cast<Status>(status));
    return status;
}

void addAddressTraces(ParamRow& address)
{
    static constexpr Format kResult = "return rc=%lld\n";
    address.check = [](const ParamRow& row) {
        const LibraryStatus status = checkSetting(row);
        if (status == CLI_ERR_CLI_INV && row.given())
            trace("check_LOCAL_Administered_Address_MAC(): Invalid Local Administered Address %s return rc=%lld\n",
                  *row.text(), static_cast<Status>(status));
        return traced(kResult, status);
    };
    address.put = [](const ParamRow& row, ParamTarget target) { return traced(kResult, putSetting(row, target)); };
}

void addFrameSizeTraces(ParamRow& frameSize)
{
    frameSize.set = [](ParamRow& row, std::string_view text) {
        return traced("set_Jumbo_Frames_MTU: returns returncode=%d\n", setSetting(row, text));
    };
    frameSize.check = [](const ParamRow& row) {
        const LibraryStatus status = checkSetting(row);
        if (!row.given())
            trace("check_Jumbo_Frames_MTU: variable val = NULL\n");
        return traced("check_Jumbo_Frames_MTU: returns returncode=%d\n", status);
    };
    frameSize.put = [](const ParamRow& row, ParamTarget target) {
        const Status status = putSetting(row, target);
        trace("put_Jumbo_Frames_MTU: The variable val contains %s\n", row.text().value_or(""));
        trace("put_Jumbo_Frames_MTU: The variable pport->mtu_value is set to %lld\n",
              std::get<PortRecord*>(target)->mtu_value);
        return traced("put_Jumbo_Frames_MTU: returns returncode=%d\n", status);
    };
    frameSize.get = [](const ParamRow& row, ParamTarget target, std::string& text) {
        const Status status = getSetting(row, target, text);
        const PortRecord& record = *std::get<PortRecord*>(target);
        trace("get_Jumbo_Frames_MTU: The variable pport->mtu_value=%lld, pport->mtu_valueAtRefresh=%lld \n",
              record.mtu_value, record.mtu_valueAtRefresh);
        return traced("get_Jumbo_Frames_MTU: returns returncode=%d\n", status);
    };
}

ParamRow makeRow(const PortSetting& setting, std::uint32_t group)
{
    ParamRow row{.id = setting.id,
                 .name = setting.name,
                 .keyword = setting.keyword,
                 .label = setting.label,
                 .kind = group == kDcbxFlagGroup ? ParamValueKind::OnOff : ParamValueKind::Text,
                 .set = setSetting,
                 .check = checkSetting,
                 .put = putSetting,
                 .get = getSetting,
                 .group = group};
    if (setting.id == PORTPARAM_LOCAL_ADMIN_ADDRESS)
        addAddressTraces(row);
    if (setting.id == PORTPARAM_FRAME_SIZE)
        addFrameSizeTraces(row);
    return row;
}

// A second way to the header-data split setting, with no value of its own.
ParamRow headerDataSplitEntry()
{
    static constexpr PortParamId kSetting = PORTPARAM_HEADER_DATA_SPLIT;
    return {
        .id = PORTPARAM_HEADER_DATA_SPLIT_ENTRY,
        .name = portSetting(kSetting).name,
        .keyword = "Enable Header Data Split",
        .label = "Header Data Split Enable",
        .kind = ParamValueKind::OnOff,
        .set = [](ParamRow&, std::string_view text) { return setSetting(PortParam[kSetting], text); },
        .check = [](const ParamRow&) { return checkSetting(PortParam[kSetting]); },
        .put = [](const ParamRow&, ParamTarget target) { return putSetting(PortParam[kSetting], target); },
        .get = [](const ParamRow&, ParamTarget target,
                  std::string& text) { return getSetting(PortParam[kSetting], target, text); },
        .group = kAlternateEntryGroup,
    };
}

} // namespace

std::vector<ParamRow> settingParamRows()
{
    std::vector<ParamRow> rows{headerDataSplitEntry()};
    for (const SettingGroup& group : settingGroups())
        for (const PortSetting& setting : group.settings)
            rows.push_back(makeRow(setting, group.group));
    return rows;
}
