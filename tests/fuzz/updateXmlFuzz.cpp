// The input of a batch update, in both of its forms.
#include "fuzzTarget.h"

#include "vantrel/flash/oem/updateInput.h"
#include "vantrel/flash/reportOutput.h"

void fuzzOne(std::string_view input)
{
    const std::string escaped = escapeXml(input);
    require(unescapeXml(escaped) == xmlCharacters(input));
    require(escaped.find("--") == std::string::npos && escaped.find('\n') == std::string::npos);

    for (const ReportForm form : {ReportForm::Normal, ReportForm::K5Compatible}) {
        std::vector<RztoolInputDevice> devices;
        if (rztool_read_update_input(input, form, devices) != CLI_ERR_NONE)
            continue;
        for (const RztoolInputDevice& device : devices)
            require(device.action && device.device_id && (device.device_sn || form == ReportForm::K5Compatible));
    }
}
