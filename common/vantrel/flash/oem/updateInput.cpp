#include "vantrel/flash/oem/updateInput.h"

#include "core/appTrace.h"
#include "vantrel/flash/reportOutput.h"

namespace {

using Lines = std::vector<std::string_view>;

constexpr std::size_t kLongestLine = 4095;
constexpr std::size_t kLongestDeviceId = 127;
constexpr std::size_t kLongestSerial = 31;
constexpr std::size_t kLongestAction = 31;
constexpr std::size_t kLongestActivateNow = 23;
constexpr std::size_t kLongestRequiresReboot = 11;

bool holds(std::string_view line, std::string_view part)
{
    return line.find(part) != std::string_view::npos;
}

bool isTypeLine(std::string_view line)
{
    return holds(line, "type value=") && holds(line, kReportType);
}

template <typename... Args>
Status reportBadInput(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    printAt(TraceLevel::Report, format, args...);
    return CLI_ERR_CLI_XML_TAG_MISSING_ERROR;
}

// The first text between double quotes; without a closing quote, the rest of the line.
std::string rztool_get_tag_value(std::string_view line, std::size_t longest)
{
    const std::size_t quote = line.find('"');
    if (!holds(line, "value") || !holds(line, "=") || quote == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(quote + 1);
    return std::string{cutXmlText(unescapeXml(rest.substr(0, rest.find('"'))), longest)};
}

// Also checks the frame of the document. One that does not end after its devices may have been cut short, and what a
// cut left out cannot be told.
Status rztool_get_device_count(const Lines& lines, int& count)
{
    int closed = 0;
    bool typeFound = false;
    bool rootFound = false;
    bool ended = false;
    for (const std::string_view line : lines) {
        if (holds(line, "<device>"))
            ++count;
        else if (holds(line, "</device>"))
            ++closed;
        else if (isTypeLine(line))
            typeFound = true;
        else if (holds(line, "<rz_rom_discovery"))
            rootFound = true;
        if (holds(line, "<device>") || holds(line, "</device>"))
            ended = false;
        else if (holds(line, "</rz_rom_discovery>"))
            ended = true;
    }

    Status status = CLI_ERR_NONE;
    if (!rootFound)
        status = reportBadInput("Unable to find mandatory tag: <rz_rom_discovery ... /> \n");
    if (!typeFound)
        status = reportBadInput("Unable to find mandatory tag: <type value=\"%s\" /> \n", kReportType);
    if (count != closed)
        status = reportBadInput("Mismatch between count for tags: <device>(%d) vs. </device>(%d) /> \n", count, closed);
    if (!ended)
        status = reportBadInput("Unable to find mandatory tag: </rz_rom_discovery> at the end of the input\n");
    return status;
}

void readDeviceLine(std::string_view line, ReportForm form, RztoolInputDevice& device)
{
    if (holds(line, "<device_id"))
        device.device_id = rztool_get_tag_value(line, kLongestDeviceId);
    else if (holds(line, "<device_sn"))
        device.device_sn = rztool_get_tag_value(line, kLongestSerial);
    else if (holds(line, "<action"))
        device.action = rztool_get_tag_value(line, kLongestAction);
    else if (holds(line, "<activate_now"))
        device.activate_now = rztool_get_tag_value(line, kLongestActivateNow);
    else if (holds(line, "<activate_requires_reboot"))
        device.activate_requires_reboot = rztool_get_tag_value(line, kLongestRequiresReboot);
    else if (holds(line, "<venid") && form == ReportForm::K5Compatible)
        device.activate_now = device.activate_requires_reboot = "false";
}

Status checkDevice(const RztoolInputDevice& device, std::size_t number, ReportForm form)
{
    Status status = CLI_ERR_NONE;
    if (!device.action)
        status = reportBadInput("Unable to find mandatory tag: <action value ... /> for device %d\n", number);
    if (!device.device_id)
        status = reportBadInput("Unable to find mandatory tag: <device_id ... /> for device %d\n", number);
    if (!device.device_sn && form == ReportForm::Normal)
        status = reportBadInput("Unable to find mandatory tag: <device_sn ... /> for device %d\n", number);
    return status;
}

Status rztool_get_device_info(const Lines& lines, ReportForm form, std::vector<RztoolInputDevice>& devices)
{
    for (const std::string_view line : lines) {
        if (isTypeLine(line) || holds(line, "<takes_effect"))
            continue;
        if (holds(line, "<device>"))
            devices.emplace_back();
        else if (!devices.empty())
            readDeviceLine(line, form, devices.back());
    }
    if (devices.empty())
        return reportBadInput("Unable to find mandatory tag: <device>\n");

    Status status = CLI_ERR_NONE;
    for (std::size_t index = 0; index < devices.size(); ++index)
        status = firstFailure(status, checkDevice(devices[index], index + 1, form));
    return status;
}

void ptool_display_device_info(std::span<const RztoolInputDevice> devices)
{
    for (std::size_t index = 0; index < devices.size(); ++index) {
        const auto show = [index](std::string_view name, std::string_view value) {
            print("%02d: %s=%s\n", index, name, value);
        };
        show("action", devices[index].action.value_or(""));
        show("device_id", devices[index].device_id.value_or(""));
        show("device_sn", devices[index].device_sn.value_or(""));
        show("activate_now", devices[index].activate_now);
    }
}

} // namespace

Status rztool_read_update_input(std::string_view text, ReportForm form, std::vector<RztoolInputDevice>& devices)
{
    devices.clear();
    const Lines lines = splitLines(text, kLongestLine);
    int count = 0;
    if (const Status status = rztool_get_device_count(lines, count); status != CLI_ERR_NONE || count == 0)
        return status;

    const Status status = rztool_get_device_info(lines, form, devices);
    ptool_display_device_info(devices);
    return status;
}
