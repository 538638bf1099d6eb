#include "vantrel/flash/kvu/reports.h"

#include "vantrel/adapter/portLoop.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/flash/imageUpdate.h"
#include "vantrel/flash/portQueries.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/program.h"
#include "vantrel/support/versions.h"

#include <algorithm>

namespace {

constexpr std::string_view kFirmwareComponent = "FRMW";
constexpr std::uint32_t kPortsWithMacComment = 2;

// One PCI function. A disabled one has no port, nor one that could not be read.
struct PciFunction {
    const AdapterRecord& adapter;
    std::uint32_t index;
    std::optional<Port> port;
    bool unread = false;
};

std::vector<PciFunction> functionsOf(std::uint32_t adapterIndex)
{
    const AdapterRecord& adapter = pglob.padapters[adapterIndex];
    std::vector<PciFunction> functions;
    for (std::uint32_t index = 0; index < adapter.pportentry.size(); ++index)
        functions.push_back({adapter, index, findPort(nicadapter_findInstanceByAdapterPort(adapterIndex, index)),
                             isUnreadPort(adapter.pportentry[index])});
    return functions;
}

// A function that could not be read is of its adapter's family all the same; a disabled one is of none.
bool isOfK5Generation(const PciFunction& function)
{
    const Family family = familyOf(function.adapter);
    return (function.port || function.unread) && (family == Family::K5K || family == Family::Rovin);
}

std::string xmltool_short_version(std::string_view text)
{
    const DriverVersion version = nutils_parse_dotted_version(text).value_or(DriverVersion{});
    return formatText("%02d.%02d.%02d", version.f1, version.f2, version.f3);
}

std::string displayName(const AdapterRecord& adapter)
{
    // The model is not the last text here, so a character that its field cut is dropped now.
    return formatText("%s %s %s", "Morvek", cutXmlText(textOf(adapter.adapter.Model)), "Adapter");
}

void writeDeclaration(ReportOutput& out, const KvuRequest& request)
{
    out.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    if (request.comments)
        out.line("<!-- Wayrune (kvutool) version=\"%s\" -->", app_getProgramVersion());
}

void writeDeviceComments(ReportOutput& out, const PciFunction& function)
{
    const AdapterRecord& adapter = function.adapter;
    out.line("\t<!-- %s=\"%s\" -->", familyOf(adapter) == Family::Brannot ? "MP_IFW_Version" : "Active_FW_Version",
             nutils_get_trimmed_fw_version(textOf(adapter.adapter.MPIFirmwareVersion)));
    if (function.index < kPortsWithMacComment)
        out.line("\t\t<!-- MAC: %s (%s) -->",
                 nicadapter_MACADDRToStr(adapter.pportentry[function.index].port.PhysicalMacAddr),
                 isOfK5Generation(function) ? "K5K" : "Brannot");
}

bool isUnread(const AdapterRecord& adapter)
{
    return adapter.pportentry.empty();
}

// Where a function sits: unknown for a function whose port could not be read, or whose location the library cannot
// tell, and for an adapter that could not be read; a disabled function has none to tell. Not 0 when it is unknown: the
// status of the location's read, or else 102.
Status beginDevice(ReportOutput& out, const KvuRequest& request, const PciFunction& function)
{
    const AdapterProperties& card = function.adapter.adapter;
    const bool unread = isUnread(function.adapter);
    std::optional<IfResources> found;
    LibraryStatus status = CLI_ERR_CLI_PMXFAIL;
    if (function.port)
        found = readPciLocation(*function.port, status);
    else if (!unread && !function.unread)
        found = IfResources{};
    out.line("\t<Device vendorID=\"%04x\" subVendorID=\"%04x\" deviceID=\"%04x\" subDeviceID=\"%04x\" bus=\"%s\" "
             "device=\"%s\" function=\"%s\" display=\"%s\" >",
             card.VendorID, card.SubVendorID, card.DeviceID, card.SubSystemID,
             pciNumberText(found, &IfResources::BusNo), pciNumberText(found, &IfResources::DeviceNo),
             pciNumberText(found, &IfResources::FunctionNo), displayName(function.adapter));
    if (unread)
        out.line("\t\t<!-- Unable to read this adapter. -->");
    else if (!found)
        out.line("\t\t<!-- Unable to read the PCI location of this function. -->");
    if (request.comments && !unread)
        writeDeviceComments(out, function);
    return found ? LibraryStatus{} : status;
}

// The flash version of an adapter whose properties could not be read is unknown, not 00.00.00.
void writeInventoryApplication(ReportOutput& out, const AdapterRecord& adapter)
{
    const std::string_view flash = textOf(adapter.adapter.FlashVersion);
    out.line("\t\t<Application componentType=\"%s\" version=\"%s\" display=\"%s\"/>", kFirmwareComponent,
             flash.empty() ? std::string{kUnknownValue} : xmltool_short_version(flash), displayName(adapter));
}

bool belongsInInventory(const KvuRequest& request, const PciFunction& function)
{
    const bool filtered = !request.discoverAll && request.firmwareFile.empty() && !request.table.empty();
    return !filtered || !function.port ||
           xmltool_flash_requires_update(request.table, function.adapter.adapter, std::nullopt);
}

bool xmltool_adapter_has_mac(ReportOutput& out, const AdapterRecord& adapter, const CNA_MACADDR& mac, bool comments)
{
    for (const PortRecord& record : adapter.pportentry) {
        const bool equal = sameMac(record.port.PhysicalMacAddr, mac);
        if (comments)
            out.line("\t<!-- comparing %s with %s (%s) -->", nicadapter_MACADDRToStr(record.port.PhysicalMacAddr),
                     nicadapter_MACADDRToStr(mac), equal ? "equal" : "NOT equal");
        if (equal)
            return true;
    }
    return false;
}

// A failure says why, after the words that the update managers look for.
void writeOutcome(ReportOutput& out, std::string_view failure = {})
{
    const bool success = failure.empty();
    out.line("\t\t\t<SPStatus result=\"%s\">", success ? "true" : "false");
    out.line("\t\t\t\t<Message id=\"%d\">%s</Message>", success ? 0 : 1,
             success ? std::string{"Update success."} : formatText("Update failed. %s", failure));
    out.line("\t\t\t</SPStatus>");
}

void beginApplication(ReportOutput& out, const PciFunction& function, const std::string& version)
{
    out.line("\t\t<Application componentType=\"%s\" version=\"%s\" display=\"%s\" >", kFirmwareComponent, version,
             displayName(function.adapter));
    out.line("\t\t\t<Package version=\"%s\"/>", version);
}

// A card that the library counts but that offers no port to update it through.
Status reportNotUpdated(ReportOutput& out, const KvuRequest& request, const PciFunction& function,
                        const std::string& version, std::string_view reason)
{
    beginDevice(out, request, function);
    beginApplication(out, function, version);
    writeOutcome(out, reason);
    out.line("\t\t</Application>");
    out.line("\t</Device>");
    return CLI_ERR_CLI_FLASH_UPDATE_ERROR;
}

std::string_view whyUnreachable(std::uint32_t adapterIndex)
{
    switch (whyPassedOver(adapterIndex)) {
    case PassedOver::Unread:
        return "The adapter could not be read.";
    case PassedOver::Unnumbered:
        return "The ports of this adapter have no number, as an adapter before it could not be read.";
    case PassedOver::FirstPortUnread:
        return "The first port of this adapter could not be read.";
    case PassedOver::FirstPortUnavailable:
        break;
    }
    return "The first port of this adapter is not available.";
}

// The same for each function of the card, as an update reports each; the list ends at a disabled one after the first.
Status reportFunctionsNotUpdated(ReportOutput& out, const KvuRequest& request, std::span<const PciFunction> functions,
                                 const std::string& version, std::string_view reason)
{
    for (std::size_t index = 0; index < functions.size(); ++index) {
        if (index > 0 && !functions[index].port && !functions[index].unread)
            break;
        reportNotUpdated(out, request, functions[index], version, reason);
    }
    return CLI_ERR_CLI_FLASH_UPDATE_ERROR;
}

// The adapter is flashed once, and all of its functions report that result. Nothing when it was not to be updated.
// `flashed` is set once a flash was tried.
std::optional<Status> updateAdapter(ReportOutput& out, const KvuRequest& request, std::uint32_t adapterIndex,
                                    std::string_view imageVersion, bool& flashed)
{
    const std::string version = xmltool_short_version(imageVersion);
    const AdapterRecord& adapter = pglob.padapters[adapterIndex];
    if (adapter.pportentry.empty())
        return reportNotUpdated(out, request, {adapter, 0, std::nullopt}, version, whyUnreachable(adapterIndex));
    const std::vector<PciFunction> functions = functionsOf(adapterIndex);
    // A card with a function that could not be read is not flashed: its report would not be true of it.
    const bool partlyUnread = std::ranges::any_of(functions, &PciFunction::unread);
    if ((!functions.front().port || partlyUnread) &&
        xmltool_flash_requires_update(request.table, adapter.adapter, imageVersion) &&
        (!request.mac || xmltool_adapter_has_mac(out, adapter, *request.mac, request.comments)))
        return reportFunctionsNotUpdated(out, request, functions, version,
                                         functions.front().port ? "A function of this adapter could not be read."
                                                                : whyUnreachable(adapterIndex));

    std::optional<Status> result;
    Status unplaced = CLI_ERR_NONE; // of the first function whose location could not be read
    bool resetUnknown = false;
    for (const PciFunction& function : functions) {
        if (!isOfK5Generation(function) ||
            !xmltool_flash_requires_update(request.table, function.adapter.adapter, imageVersion))
            break;
        if (request.mac && !xmltool_adapter_has_mac(out, function.adapter, *request.mac, request.comments))
            continue;

        unplaced = firstFailure(unplaced, beginDevice(out, request, function));
        beginApplication(out, function, version);
        // A card whose function cannot be placed is not known to be the one in the table, and is left alone.
        if (!result && unplaced != CLI_ERR_NONE)
            result = unplaced;
        if (!result) {
            if (request.comments)
                out.line("\t\t\t<!-- Updating flash ... -->");
            flashed = true;
            result = image_update_images_by_instance_implementation(function.port->instance, request.firmwareFile, true,
                                                                    nullptr, &resetUnknown);
        }
        if (result == CLI_ERR_NONE && resetUnknown)
            out.line("\t\t\t<!-- The card was not reset: unable to tell whether it can be. -->");
        writeOutcome(out, result == CLI_ERR_NONE ? std::string{} : cliret_getDescription(*result));
        out.line("\t\t</Application>");
        out.line("\t</Device>");
    }
    return result ? std::optional{firstFailure(*result, unplaced)} : result;
}

// Without the image's version, no card can be matched to it: each that the table names is reported as not updated.
Status reportImageUnread(ReportOutput& out, const KvuRequest& request)
{
    constexpr std::string_view kReason = "Unable to read the version of the image.";
    const std::string version{kUnknownValue};
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter) {
        const std::vector<PciFunction> functions = functionsOf(adapter);
        if (functions.empty()) {
            reportNotUpdated(out, request, {pglob.padapters[adapter], 0, std::nullopt}, version, kReason);
            continue;
        }
        for (const PciFunction& function : functions)
            if (isOfK5Generation(function) &&
                xmltool_flash_requires_update(request.table, function.adapter.adapter, std::nullopt))
                reportNotUpdated(out, request, function, version, kReason);
    }
    return CLI_ERR_CLI_FLASH_UPDATE_ERROR;
}

Status updateAdapters(ReportOutput& out, const KvuRequest& request, std::string_view imageVersion)
{
    Status status = CLI_ERR_NONE;
    bool flashed = false;
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter)
        if (const std::optional<Status> result = updateAdapter(out, request, adapter, imageVersion, flashed))
            status = firstFailure(status, *result);
    // Cards that were only reported as not updated need no reboot.
    if (flashed)
        out.line("\t<RebootRequired>%d</RebootRequired>", 1);
    return status;
}

// An adapter that could not be read may have been one to list or to update. A port that could not be read is in the
// report, which says so, and fails it all the same.
Status completeness()
{
    if (anyAdapterUnread())
        return CLI_ERR_CLI_PMXFAIL;
    return anyPortUnread() ? CLI_ERR_CLI_PORTOPEN : CLI_ERR_NONE;
}

} // namespace

Status xmltool_inventory_report(ReportOutput& out, const KvuRequest& request)
{
    writeDeclaration(out, request);
    // Also when the library could not count them: an empty inventory must not pass for a true one.
    if (pglob.padapters.empty()) {
        out.line("<KVUInventory lang=\"en\" />");
        return pglob.adapterCountUnknown ? reportUncountedAdapters() : CLI_ERR_CLI_NO_PORT;
    }

    out.line("<KVUInventory lang=\"en\">");
    bool located = true;
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter) {
        // No table can match what could not be read, so it is listed whatever the filter.
        if (const AdapterRecord& record = pglob.padapters[adapter]; isUnread(record)) {
            located = beginDevice(out, request, {record, 0, std::nullopt}) == CLI_ERR_NONE && located;
            writeInventoryApplication(out, record);
            out.line("\t</Device>");
            continue;
        }
        for (const PciFunction& function : functionsOf(adapter)) {
            if (!belongsInInventory(request, function))
                continue;
            located = beginDevice(out, request, function) == CLI_ERR_NONE && located;
            writeInventoryApplication(out, function.adapter);
            out.line("\t</Device>");
        }
    }
    out.line("</KVUInventory>");
    return firstFailure(completeness(), located ? CLI_ERR_NONE : CLI_ERR_CLI_PMXFAIL);
}

Status xmltool_execution_report(ReportOutput& out, const KvuRequest& request)
{
    writeDeclaration(out, request);
    const std::string imageVersion = image_GetImageVersions(request.firmwareFile).value_or("");
    out.line("<KVUExecution lang=\"en\">");
    Status status = CLI_ERR_NONE;
    if (pglob.padapters.empty()) {
        out.line("\t<!-- No adapters were found; nothing was updated. -->");
        status = pglob.adapterCountUnknown ? reportUncountedAdapters() : CLI_ERR_CLI_NO_PORT;
    } else if (imageVersion.empty()) {
        // Not the name: a comment cannot hold every file name.
        out.line("\t<!-- Unable to read the version of the image; nothing was updated. -->");
        status = reportImageUnread(out, request);
    } else {
        status = updateAdapters(out, request, imageVersion);
    }
    out.line("</KVUExecution>");
    return firstFailure(status, completeness());
}
