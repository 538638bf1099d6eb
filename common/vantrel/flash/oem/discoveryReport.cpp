#include "vantrel/flash/oem/discoveryReport.h"

#include "core/appTrace.h"
#include "core/outsideFile.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/flash/oem/deviceReport.h"
#include "vantrel/support/program.h"

namespace {

constexpr Format kCannotRead = "Unable to open file for reading: %s\n";

// A report on an image that cannot be read would say nothing true of any card.
bool imageReadable(const ReportRequest& request)
{
    if (image_file_readable(request.imageFile))
        return true;
    printAt(TraceLevel::Report, "Unable to find/read file: %s\n", request.imageFile);
    return false;
}

bool openReportFile(ReportOutput& out, const std::string& path)
{
    if (out.addFile(path))
        return true;
    printAt(TraceLevel::Report, "Unable to open file for writing: %s\n", path);
    return false;
}

// All zero when the image cannot be read, which makes every action of a discovery "error".
FlashImageVersion rztool_get_infile_flash_version_v2(const std::string& file)
{
    if (file.empty()) {
        trace("Suspected flash file name: %s\n", "NULL");
        return {};
    }
    FlashImageVersion versions{};
    if (image_GetImageVersions_all(file, versions) != CLI_ERR_NONE)
        return {};
    traceImageVersions(versions);
    return versions;
}

Status writeDocument(ReportOutput& out, const ReportRequest& request, std::span<const RztoolInputDevice> decisions = {})
{
    const FlashImageVersion image = rztool_get_infile_flash_version_v2(request.imageFile);
    out.line("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    out.line("<rz_rom_discovery version=\"%s\">", app_getProgramVersion());
    out.line("\t<type value=\"%s\"  />", kReportType);
    out.line("\t<alt_name value=\"%s\"  />", "RZ MV6xxx Series Morvek Online Firmware Upgrade Utility");
    out.line("\t<version value=\"%s\"  />", app_getProgramVersion());
    out.line("\t<takes_effect value=\"%s\" />", "deferred");
    out.line("\t<devices>");
    const Status status = rztool_iterate_devices(out, request, image, decisions);
    out.line("\t</devices>");
    out.line("</rz_rom_discovery>");
    return firstFailure(status, out.finish());
}

} // namespace

Status rztool_main_discovery(const ReportRequest& request)
{
    if (!imageReadable(request))
        return CLI_ERR_CLI_INVFILE;
    ReportOutput out;
    if (!request.reportFile)
        out.addStandardOutput();
    else if (!openReportFile(out, *request.reportFile))
        return CLI_ERR_CLI_INVFILE;
    return writeDocument(out, request);
}

Status rztool_main_update(const ReportRequest& request, const std::string& inputFile)
{
    if (!imageReadable(request))
        return CLI_ERR_CLI_INVFILE;
    const std::optional<std::string> text = readOutsideFile(inputFile, kMostDocumentBytes);
    if (!text) {
        printAt(TraceLevel::Report, kCannotRead, inputFile);
        return CLI_ERR_CLI_INV;
    }

    std::vector<RztoolInputDevice> decisions;
    if (const Status status = rztool_read_update_input(*text, request.form, decisions);
        status != CLI_ERR_NONE || decisions.empty())
        return status;

    ReportOutput out;
    if (request.reportFile && !openReportFile(out, *request.reportFile))
        return CLI_ERR_CLI_INVFILE;
    return writeDocument(out, request, decisions);
}
