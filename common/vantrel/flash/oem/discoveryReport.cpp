#include "vantrel/flash/oem/discoveryReport.h"

#include "core/appTrace.h"
#include "core/outsideFile.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/flash/oem/deviceReport.h"
#include "vantrel/support/program.h"

namespace {

constexpr Format kCannotRead = "Unable to open file for reading: %s\n";

bool openReportFile(ReportOutput& out, const std::string& path)
{
    if (out.addFile(path))
        return true;
    printError("Unable to open file for writing: %s\n", path);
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
    ReportOutput out;
    if (!request.reportFile)
        out.addStandardOutput();
    else if (!openReportFile(out, *request.reportFile))
        return CLI_ERR_CLI_INVFILE;
    return writeDocument(out, request);
}

Status rztool_discovery_with_fallback(const ReportRequest& request)
{
    ReportOutput out;
    const bool fallsBack = request.reportFile && !openReportFile(out, *request.reportFile);
    if (!request.reportFile || fallsBack)
        out.addStandardOutput();
    return firstFailure(writeDocument(out, request), fallsBack ? CLI_ERR_CLI_INVFILE : CLI_ERR_NONE);
}

Status rztool_main_update(const ReportRequest& request, const std::string& inputFile)
{
    const std::optional<std::string> text = readOutsideFile(inputFile, kMostDocumentBytes);
    if (!text) {
        // The quiet mode lets only the second one through.
        printError(kCannotRead, inputFile);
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
