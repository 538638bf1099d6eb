#include "vantrel/settings/portParams.h"

#include "vantrel/settings/paramRows.h"

namespace {

std::array<ParamRow, PORTPARAM_COUNT> makeTable()
{
    std::array<ParamRow, PORTPARAM_COUNT> table;
    for (const auto rowsOfSubject : {aliasParamRows, settingParamRows, diagnosticParamRows, interfaceParamRows})
        for (const ParamRow& row : rowsOfSubject())
            table.at(row.id) = row;
    return table;
}

struct Renaming {
    std::string_view deprecated;
    PortParamId row;
};

constexpr Renaming kRenamings[] = {
    {"Jumbo_Frames_MTU_Value", PORTPARAM_FRAME_SIZE},
    {"Receive_Buffer_Count", PORTPARAM_RECEIVE_BUFFERS},
    {"Transmit_Buffer_Count", PORTPARAM_TRANSMIT_BUFFERS},
};

} // namespace

std::array<ParamRow, PORTPARAM_COUNT> PortParam = makeTable();

std::vector<ParamRow*> rowsOfGroups(ParamTable table, std::uint32_t groups)
{
    std::vector<ParamRow*> rows;
    for (ParamRow& row : table)
        if ((row.group & groups) != 0)
            rows.push_back(&row);
    return rows;
}

void releasePortParams(std::uint32_t groups)
{
    for (ParamRow* const row : rowsOfGroups(PortParam, groups))
        paramEntry_freeValue(*row);
}

std::optional<std::string_view> conf_rename_deprecated_param_name(std::string_view name)
{
    for (const Renaming& renaming : kRenamings)
        if (trim(name) == renaming.deprecated)
            return PortParam[renaming.row].name;
    return std::nullopt;
}
