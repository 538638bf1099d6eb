#include "vantrel/flash/oem/deviceReport.h"

#include "vantrel/adapter/appCNAInterface.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/flash/cardReset.h"
#include "vantrel/flash/imageValidation.h"
#include "vantrel/flash/oem/cardOperations.h"
#include "vantrel/flash/oem/interfaceDisplay.h"
#include "vantrel/flash/portQueries.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/appReturn.h"
#include "vantrel/support/versions.h"
#include "vantrel/support/words.h"
#include "vantrel/teaming/driverInfo.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace {

constexpr Keyword kUpgrade{"upgrade"};
constexpr Keyword kDowngrade{"downgrade"};
constexpr Keyword kRewrite{"rewrite"};
constexpr Keyword kSkip{"skip"};
constexpr Keyword kTrue{"true"};
constexpr Keyword kFalse{"false"};
constexpr std::string_view kError = "error";

constexpr int kEstimatedSeconds = 220;
constexpr std::string_view kResetUnknown =
    "Not activated: unable to tell whether the card can be reset. Reboot to activate";
constexpr std::string_view kResetQuestion = "whether the card can be reset";
constexpr std::size_t kLongestMessage = 127;

std::string cutMessage(std::string_view message)
{
    return std::string{cutXmlText(message, kLongestMessage)};
}

// What of a card the library could not tell. Each is written as unknown, never as a value, and is named in the card's
// message.
using Unknowns = std::vector<std::string_view>;

// What a report cannot do without: where the card and its functions sit.
constexpr std::string_view kCardLocation = "the PCI location";
constexpr std::string_view kFunctionLocation = "the PCI function of a port";

bool anyUnplaced(const Unknowns& unknowns)
{
    return std::ranges::any_of(
        unknowns, [](std::string_view what) { return what == kCardLocation || what == kFunctionLocation; });
}

constexpr std::string_view kUnknown = kUnknownValue;

std::string hexOrUnknown(const std::optional<IfResources>& location, std::uint32_t IfResources::*field)
{
    return pciNumberText(location, field, true);
}

struct Verdict {
    std::string_view action = kError;
    std::int64_t seconds = kEstimatedSeconds;
    std::string message;
};

// Finds each adapter's row in the update input.
class DecisionFinder {
public:
    DecisionFinder(std::span<const RztoolInputDevice> rows, ReportForm form) : rows_(rows), form_(form) {}

    // Null when no row matches. Cards that no serial number tells apart take the rows of their kind in turn, which is
    // the order in which the discovery listed them; when the rows run out, the first one serves again.
    const RztoolInputDevice* take(const Port& port)
    {
        const RztoolInputDevice* first = nullptr;
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            if (!matches(index, port.adapter, port.row.adapter_index))
                continue;
            if (used_.insert(index).second)
                return &rows_[index];
            if (first == nullptr)
                first = &rows_[index];
        }
        return first;
    }

    // The rows that no card took, each with the first of the adapters passed over that it matches, if any.
    std::vector<std::pair<const RztoolInputDevice*, std::optional<std::uint32_t>>>
    untaken(std::span<const std::uint32_t> passedOver) const
    {
        std::vector<std::pair<const RztoolInputDevice*, std::optional<std::uint32_t>>> rows;
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            if (used_.contains(index))
                continue;
            const auto adapter = std::ranges::find_if(passedOver, [&](std::uint32_t candidate) {
                return matches(index, pglob.padapters[candidate], candidate);
            });
            rows.emplace_back(&rows_[index], adapter != passedOver.end() ? std::optional{*adapter} : std::nullopt);
        }
        return rows;
    }

private:
    bool matches(std::size_t index, const AdapterRecord& adapter, std::uint32_t adapterIndex) const
    {
        const auto same = [&](std::string_view actual, const std::optional<std::string>& given) {
            const bool equal = equalsIgnoreCase(actual, given.value_or(""));
            trace("Comparing (adapter_idx=%d)=%s (xml_dev_idx=%d)=%s eq=%d\n", adapterIndex, actual, index,
                  given.value_or(""), equal);
            return equal;
        };
        const AdapterProperties& card = adapter.adapter;
        // The serial number as the report wrote it.
        return same(rztool_get_device_id_value(card), rows_[index].device_id) &&
               (form_ == ReportForm::K5Compatible ||
                same(xmlCharacters(textOf(card.SerialNumber)), rows_[index].device_sn));
    }

    std::span<const RztoolInputDevice> rows_;
    ReportForm form_;
    std::set<std::size_t> used_;
};

std::string rztool_format_version(std::string_view text)
{
    const std::optional<DriverVersion> version = nutils_parse_dotted_version(text);
    if (!version)
        return std::string{text};
    if (version->num_parts == 3)
        return formatText("%d.%d.%d", version->f1, version->f2, version->f3);
    return formatText("%d.%d.%d.%d", version->f1, version->f2, version->f3, version->f4);
}

std::string_view rztool_get_action_value(std::string_view imageText, std::string_view activeText)
{
    const std::optional<DriverVersion> image = nutils_parse_dotted_version(imageText);
    const std::optional<DriverVersion> active = nutils_parse_dotted_version(activeText);
    if (!image || !active)
        return kError;
    const int order = vtdriver_compare_versions(*image, *active);
    if (order == 0)
        return kRewrite.word;
    return order > 0 ? kUpgrade.word : kDowngrade.word;
}

Verdict failure(std::string_view what, const LibraryStatus& status)
{
    return {.message = cutMessage(formatText("Error. %s (%s)", what, status.reason()))};
}

// An "error" says which of the two versions could not be read.
Verdict recommend(const Port& port, const std::string& imageFile, const FlashImageVersion& image)
{
    bool mismatch = false;
    if (const LibraryStatus status = image_ValidateImage(imageFile, port.instance, mismatch); status != CLI_ERR_NONE)
        return failure("Unable to validate the image for this adapter", status);
    if (mismatch)
        return {.action = kSkip.word};
    const std::string_view imageVersion = textOf(image.ImageVersion);
    const std::string_view action = rztool_get_action_value(imageVersion, textOf(port.adapter.adapter.FlashVersion));
    if (action != kError)
        return {.action = action};
    if (!nutils_parse_dotted_version(imageVersion))
        return {.message = "Error. Unable to read the version of the image"};
    return {.message = "Error. Unable to read the active flash version of the adapter"};
}

// A card whose report says that it could not tell whether the card resets, and so asks for a reboot, is not reset.
Verdict carryOut(const RztoolInputDevice* decision, int instance, const ReportRequest& request, bool resetUnknown)
{
    if (decision == nullptr)
        return {.seconds = 0, .message = "Error. Unable to find matching adapter in input xml file"};

    const std::string_view action = decision->action ? std::string_view{*decision->action} : "";
    const bool flash = kUpgrade(action) || kDowngrade(action) || kRewrite(action);
    const bool asked = kTrue(decision->activate_now);
    const bool reset = asked && !resetUnknown;
    // What the card's report says of its ports would not be true of the card that is flashed.
    if (flash && std::ranges::any_of(pglob.padapters[findPort(instance)->row.adapter_index].pportentry, isUnreadPort))
        return {.seconds = 0, .message = "Error. A port of this adapter could not be read"};
    if (request.form == ReportForm::Normal && !asked && !kFalse(decision->activate_now))
        return {.message = "User or application Error. Suspected activate_now value."};
    if (!flash && !kSkip(action))
        return {.message = "User Error. Suspected action command value."};

    const auto start = std::chrono::steady_clock::now();
    bool leftRunning = false;
    if (flash && !request.no_update) {
        trace("Flash image\n");
        const Status status =
            rztool_update_images_by_instance_implementation(instance, request.imageFile, reset, &leftRunning);
        if (status != CLI_ERR_NONE)
            return {.message = cutMessage(formatText("Flash update Error: %s", cliret_getDescription(status)))};
        leftRunning = leftRunning || (asked && resetUnknown);
    }
    const auto taken = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    return {.action = action, .seconds = taken.count(), .message = leftRunning ? std::string{kResetUnknown} : ""};
}

// What the card can do. Where the manager has decided on this card, its own words, unless it asked for a reset that
// the card cannot have: then the update needs a reboot all the same. A card of which the library cannot tell whether it
// resets is taken for one that needs a reboot.
void writeActivation(ReportOutput& out, const Port& port, const RztoolInputDevice* decision, Unknowns& unknowns)
{
    const auto write = [&](std::string_view now, std::string_view requiresReboot) {
        out.line("\t\t\t<activate_now value=\"%s\"  />", now);
        out.line("\t\t\t<activate_requires_reboot value=\"%s\"  />", requiresReboot);
    };
    const std::optional<bool> known = resetsAfterUnattendedUpdate(port);
    // The manager's own "false" stands whatever the card can do.
    if (!known && (decision == nullptr || kTrue(decision->activate_now)))
        unknowns.push_back(kResetQuestion);
    const bool resets = known.value_or(false);
    if (decision != nullptr && (resets || !kTrue(decision->activate_now)))
        write(decision->activate_now, decision->activate_requires_reboot);
    else if (resets)
        write(kTrue.word, kFalse.word);
    else
        write(kFalse.word, kTrue.word);
}

void writeIdentity(ReportOutput& out, const Port& port, ReportForm form, const RztoolInputDevice* decision,
                   Unknowns& unknowns)
{
    const AdapterProperties& card = port.adapter.adapter;
    const std::optional<IfResources> location = readPciLocation(port);
    if (!location)
        unknowns.push_back(kCardLocation);
    const bool k5 = form == ReportForm::K5Compatible;

    out.line("\t\t\t<device_id value=\"%s\"  />", rztool_get_device_id_value(card));
    if (!k5) {
        writeActivation(out, port, decision, unknowns);
        out.line("\t\t\t<device_sn value=\"%s\"  />", card.SerialNumber);
    }
    out.line("\t\t\t<venid value=\"%04x\"  />", card.VendorID);
    out.line("\t\t\t<devid value=\"%04x\"  />", card.DeviceID);
    out.line("\t\t\t<subvenid value=\"%04x\"  />", card.SubVendorID);
    out.line("\t\t\t<subdevid value=\"%04x\"  />", card.SubSystemID);
    if (k5) {
        const std::optional<InterfaceRecord> record = location ? interfaceOf(port) : std::nullopt;
        if (!record)
            unknowns.push_back("the name of the port");
        out.line("\t\t\t<macaddress value=\"%s\" />", nicadapter_MACADDRToStr(port.record.port.PhysicalMacAddr));
        out.line("\t\t\t<product_id value=\"%s\" />", record ? textOf(record->Description) : kUnknown);
    }
    out.line("\t\t\t<busnumber value=\"%s\"  />", hexOrUnknown(location, &IfResources::BusNo));
    out.line("\t\t\t<devicenumber value=\"%s\"  />", hexOrUnknown(location, &IfResources::DeviceNo));
    if (k5)
        out.line("\t\t\t<funcnumber value=\"%s\" />", hexOrUnknown(location, &IfResources::FunctionNo));
    out.line("\t\t\t<slotnumber value=\"%s\"  />", hexOrUnknown(location, &IfResources::FunctionNo));
    out.line("\t\t\t<nictype value=\"%s\"  />", card.Model);
}

void beginFirmwareItem(ReportOutput& out, const AdapterProperties& card, const FlashImageVersion& image)
{
    out.line("\t\t\t<fw_item>");
    out.line("\t\t\t\t<type value=\"%s\" />", "ROM");
    out.line("\t\t\t\t<firmware_id value=\"c%s-f%s\" />", card.BoardConfigVersion,
             nutils_get_trimmed_fw_version(textOf(image.NICFirmwareVersion)));
    const std::string_view version = textOf(image.ImageVersion);
    out.line("\t\t\t\t<version value=\"%s\" />", version.empty() ? kUnknown : rztool_format_version(version));
    out.line("\t\t\t\t<active_version value=\"%s\" />", rztool_format_version(textOf(card.FlashVersion)));
}

void endFirmwareItem(ReportOutput& out, const Verdict& verdict)
{
    out.line("\t\t\t\t<action value=\"%s\" />", verdict.action);
    out.line("\t\t\t\t<duration value=\"%d\" />", verdict.seconds);
    out.line("\t\t\t\t<message value=\"%s\" />", verdict.message);
    out.line("\t\t\t\t<shared value=\"%s\" />", "no");
    out.line("\t\t\t</fw_item>");
}

struct PortEntry {
    std::optional<InterfaceRecord> record;
    std::string mac;
    std::optional<IfResources> location;
};

// The list ends at the first disabled port. Read before the card's message is written, which names what is unknown.
std::vector<PortEntry> readPorts(std::uint32_t adapter, Unknowns& unknowns)
{
    std::vector<PortEntry> entries;
    const std::vector<PortRecord>& records = pglob.padapters[adapter].pportentry;
    for (std::uint32_t index = 0; index < records.size(); ++index) {
        const std::optional<Port> port = findPort(nicadapter_findInstanceByAdapterPort(adapter, index));
        if (!port && isUnreadPort(records[index])) {
            entries.push_back({.mac = nicadapter_MACADDRToStr(records[index].port.PhysicalMacAddr)});
            unknowns.push_back("a port that could not be read");
            continue;
        }
        if (!port) // the list ends at a disabled port
            break;
        PortEntry& entry =
            entries.emplace_back(PortEntry{.record = interfaceOf(*port),
                                           .mac = nicadapter_MACADDRToStr(port->record.port.PhysicalMacAddr),
                                           .location = readPciLocation(*port)});
        if (!entry.record)
            unknowns.push_back("the name of a port");
        if (!entry.location)
            unknowns.push_back(kFunctionLocation);
    }
    return entries;
}

void writePorts(ReportOutput& out, std::span<const PortEntry> entries)
{
    out.line("\t\t<ports>");
    for (const PortEntry& entry : entries) {
        out.line("\t\t\t<port>");
        out.line("\t\t\t\t<port_id value=\"%s\" />", entry.record ? textOf(entry.record->PortId) : kUnknown);
        out.line("\t\t\t\t<macaddress value=\"%s\" />", entry.mac);
        out.line("\t\t\t\t<product_id value=\"%s\" />", entry.record ? textOf(entry.record->Description) : kUnknown);
        out.line("\t\t\t\t<funcnumber value=\"%s\" />", hexOrUnknown(entry.location, &IfResources::FunctionNo));
        out.line("\t\t\t</port>");
    }
    out.line("\t\t</ports>");
}

// The card's message names what the library could not tell, after what it says of the firmware; such a card is a
// failure of the report.
void addUnknowns(Verdict& verdict, Unknowns& unknowns)
{
    // An update that left the card running for that reason has said so already.
    if (verdict.message == kResetUnknown)
        std::erase(unknowns, kResetQuestion);
    if (unknowns.empty())
        return;
    std::string named;
    for (const std::string_view what : std::set<std::string_view>{unknowns.begin(), unknowns.end()})
        named += (named.empty() ? "" : ", ") + std::string{what};
    const std::string note = "Unable to read " + named;
    verdict.message = cutMessage(verdict.message.empty() ? "Error. " + note : verdict.message + ". " + note);
}

// A card that the report cannot describe through a port: what is known of it, and why it was not handled.
void writeUnreachable(ReportOutput& out, const RztoolInputDevice& device, std::string_view message, ReportForm form)
{
    out.line("\t\t<device>");
    out.line("\t\t\t<device_id value=\"%s\"  />", device.device_id.value_or(""));
    if (form == ReportForm::Normal) {
        out.line("\t\t\t<activate_now value=\"%s\"  />", device.activate_now);
        out.line("\t\t\t<activate_requires_reboot value=\"%s\"  />", device.activate_requires_reboot);
        out.line("\t\t\t<device_sn value=\"%s\"  />", device.device_sn.value_or(""));
    }
    out.line("\t\t\t<fw_item>");
    out.line("\t\t\t\t<type value=\"%s\" />", "ROM");
    endFirmwareItem(out, {.seconds = 0, .message = std::string{message}});
    out.line("\t\t</device>");
}

constexpr std::string_view kFirstPortUnavailable = "Error. The first port of this adapter is not available";
constexpr std::string_view kFirstPortUnread = "Error. The first port of this adapter could not be read";
constexpr std::string_view kUnnumbered =
    "Error. The ports of this adapter have no number: an adapter before it could not be read";
constexpr std::string_view kUnread = "Error. The adapter could not be read";

std::string_view whyUnreachable(std::uint32_t adapter)
{
    switch (whyPassedOver(adapter)) {
    case PassedOver::Unread:
        return kUnread;
    case PassedOver::Unnumbered:
        return kUnnumbered;
    case PassedOver::FirstPortUnread:
        return kFirstPortUnread;
    case PassedOver::FirstPortUnavailable:
        break;
    }
    return kFirstPortUnavailable;
}

// Cards that the library counts but that have no port to report through, with what is known of them, and rows of the
// input that no card took.
Status reportUnreachable(ReportOutput& out, std::span<const std::uint32_t> passedOver, const DecisionFinder& finder,
                         bool updating, ReportForm form)
{
    if (!updating) {
        for (const std::uint32_t adapter : passedOver) {
            const AdapterProperties& card = pglob.padapters[adapter].adapter;
            writeUnreachable(out,
                             {.device_id = rztool_get_device_id_value(card),
                              .device_sn = std::string{textOf(card.SerialNumber)},
                              .activate_now = std::string{kFalse.word},
                              .activate_requires_reboot = std::string{kTrue.word}},
                             whyUnreachable(adapter), form);
        }
        return passedOver.empty() ? CLI_ERR_NONE : CLI_ERR_CLI_FLASH_UPDATE_ERROR;
    }

    Status status = CLI_ERR_NONE;
    for (const auto& [row, adapter] : finder.untaken(passedOver)) {
        std::string_view message = "Error. Unable to find this adapter on the host";
        if (adapter)
            message = whyUnreachable(*adapter);
        else if (anyAdapterUnread())
            message = "Error. Unable to find this adapter: an adapter of the host could not be read";
        writeUnreachable(out, *row, message, form);
        status = CLI_ERR_CLI_FLASH_UPDATE_ERROR;
    }
    return status;
}

// The port through which the adapter is described and flashed.
std::optional<Port> reportedPort(std::uint32_t adapter, ReportForm form)
{
    std::uint32_t portIndex = 0;
    return findPort(form == ReportForm::K5Compatible ? nicadapter_getFunctionZeroInstance(adapter, portIndex)
                                                     : nicadapter_findInstanceByAdapterPort(adapter, portIndex));
}

} // namespace

Status rztool_iterate_devices(ReportOutput& out, const ReportRequest& request, const FlashImageVersion& image,
                              std::span<const RztoolInputDevice> decisions)
{
    DecisionFinder finder{decisions, request.form};
    Status status = CLI_ERR_NONE;
    std::vector<std::uint32_t> passedOver;
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter) {
        const std::optional<Port> port = reportedPort(adapter, request.form);
        if (!port) {
            passedOver.push_back(adapter);
            continue;
        }

        const RztoolInputDevice* const decision = finder.take(*port);
        Unknowns unknowns;
        out.line("\t\t<device>");
        writeIdentity(out, *port, request.form, decision, unknowns);
        beginFirmwareItem(out, port->adapter.adapter, image);
        const bool resetUnknown = std::ranges::find(unknowns, kResetQuestion) != unknowns.end();
        // A card that the report cannot place is not updated: nobody could tell from it which card that was.
        Verdict verdict = decisions.empty()       ? recommend(*port, request.imageFile, image)
                          : anyUnplaced(unknowns) ? Verdict{.seconds = 0}
                                                  : carryOut(decision, port->instance, request, resetUnknown);
        // A discovery's verdict says so itself.
        if (!decisions.empty() && textOf(image.ImageVersion).empty())
            unknowns.push_back("the version of the image");
        const std::vector<PortEntry> ports =
            request.form == ReportForm::Normal ? readPorts(adapter, unknowns) : std::vector<PortEntry>{};
        addUnknowns(verdict, unknowns);
        endFirmwareItem(out, verdict);
        if (request.form == ReportForm::Normal)
            writePorts(out, ports);
        out.line("\t\t</device>");

        // An update that was made as asked is not undone by what the report could not tell of the card; yet a report
        // that cannot tell where the card or its functions sit is no answer to the manager, and a port that the load
        // could not read is in the report without its details, which is no success either.
        if (verdict.action == kError || (decisions.empty() && !unknowns.empty()) || anyUnplaced(unknowns))
            status = CLI_ERR_CLI_FLASH_UPDATE_ERROR;
        else if (std::ranges::any_of(port->adapter.pportentry, isUnreadPort))
            status = firstFailure(status, CLI_ERR_CLI_PORTOPEN);
    }
    status = firstFailure(status, reportUnreachable(out, passedOver, finder, !decisions.empty(), request.form));
    // An adapter that could not be read may have been one to describe or to update.
    return firstFailure(status, anyAdapterUnread() ? CLI_ERR_CLI_PMXFAIL : CLI_ERR_NONE);
}
