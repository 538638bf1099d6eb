#include "vantrel/flash/oem/rztool.h"

#include "core/featureMasks.h"
#include "core/modes.h"
#include "core/outsideFile.h"
#include "vantrel/flash/imageFile.h"
#include "vantrel/flash/oem/activation.h"
#include "vantrel/flash/oem/cardOperations.h"
#include "vantrel/flash/oem/discoveryReport.h"
#include "vantrel/flash/oem/help.h"
#include "vantrel/flash/oem/imageSupport.h"
#include "vantrel/flash/oem/interfaceDisplay.h"
#include "vantrel/flash/oem/selection.h"
#include "vantrel/flash/oem/state.h"
#include "vantrel/flash/oem/wakeAndBoot.h"
#include "vantrel/support/words.h"

#include <algorithm>

namespace {

constexpr OemSwitch kVersion{"v"};
constexpr OemSwitch kInterface{"i", "interface"};
constexpr OemSwitch kAllInterfaces{"ai", "all-interfaces"};
constexpr OemSwitch kDebug{"dbg", "debug"};
constexpr OemSwitch kK5Form{"k5"};

constexpr Format kNoInterface = "No interface specified.\n";
constexpr Format kUnreadableFile = "Unable to find/read file: %s\n";

// A switch in its place on the line.
struct Invocation {
    Words words;
    std::size_t at = 0;
    Status selectionStatus = CLI_ERR_NONE; // of the last "-i" before it

    const std::string& word() const { return words[at]; }

    // Counted from 1; nothing past the end of the line.
    std::optional<std::string> argument(std::size_t number) const
    {
        return at + number < words.size() ? std::optional{words[at + number]} : std::nullopt;
    }

    // The first argument, unless it is a switch.
    std::optional<std::string> value() const
    {
        return argument(1).value_or("-").starts_with('-') ? std::nullopt : argument(1);
    }
};

template <typename... Args>
Status refuse(FormatOf<sizeof...(Args)> format, const Args&... args)
{
    print(format, args...);
    return CLI_ERR_CLI_INV;
}

Status refuseWithHelp()
{
    rztool_silent_mode = false;
    rztool_dispaly_help();
    return CLI_ERR_CLI_INV;
}

// The files, then perhaps a report file, then perhaps "-k5". The length of the whole line says which are there.
std::optional<ReportRequest> readReportWords(const Invocation& call, std::size_t files)
{
    const std::size_t given = call.words.size() - 1;
    if (given < files || given > files + 2)
        return std::nullopt;

    ReportRequest request{.imageFile = call.argument(1).value_or(""), .reportFile = call.argument(files + 1)};
    if (given == files + 1 && kK5Form.matches(request.reportFile.value_or("")))
        return std::nullopt;
    if (given == files + 2) {
        if (!kK5Form.matches(call.argument(files + 2).value_or("")))
            return std::nullopt;
        request.form = ReportForm::K5Compatible;
    }
    return request;
}

Status discover(const Invocation& call)
{
    const std::optional<ReportRequest> request = readReportWords(call, 1);
    if (!request)
        return refuseWithHelp();
    return rztool_main_discovery(*request);
}

template <bool NoUpdate>
Status updateFromInput(const Invocation& call)
{
    if (NoUpdate)
        trace("rztool_set_no_update");
    std::optional<ReportRequest> request = readReportWords(call, 2);
    if (!request)
        return refuseWithHelp();
    request->no_update = NoUpdate;
    const std::optional<std::string> input = call.argument(2);
    return input ? rztool_main_update(*request, *input) : CLI_ERR_CLI_INV;
}

Status activate(const Invocation& call)
{
    if (call.words.size() != 2)
        return refuseWithHelp();
    const std::string serial = call.argument(1).value_or("");
    if (serial.empty())
        return CLI_ERR_CLI_INV;
    return nutils_is_all(serial) ? rztool_main_activate_all_adapters() : rztool_main_activate_one_adapter(serial);
}

// Only this form of the update resets the card.
LibraryStatus updateOneCard(int instance, const std::string& file)
{
    return rztool_update_images_by_instance_implementation(instance, file, true);
}

template <LibraryStatus (*OnOneCard)(int, const std::string&), Status (*OnSeveral)(const std::string&)>
Status withImage(const Invocation& call)
{
    const RztoolGlobals& globals = rztool_get_globals();
    if (!globals.interface_processed)
        return refuse(kNoInterface);

    const std::optional<std::string> given = call.argument(1);
    if (given && !image_file_readable(*given))
        return refuse(kUnreadableFile, *given);
    if (!given && call.selectionStatus != CLI_ERR_NONE)
        return refuse("Unable to determine flash file\n");

    const std::string file = given.value_or(os::joinPath(".", "mv_romimage"));
    return globals.selection.spansCards() ? OnSeveral(file)
                                          : static_cast<Status>(OnOneCard(globals.selection.instance, file));
}

template <FeatureBit SwitchedOff, Status (*Run)(const std::string&)>
Status withBoardFile(const Invocation& call)
{
    if (hasFeature(SwitchedOff))
        return refuse("This release does not suppor %s switch\n", call.word());
    if (!rztool_get_globals().interface_processed)
        return refuse("No interface specified prior to -b/--boardcfg switch.\n");

    const std::optional<std::string> file = call.argument(1);
    if (!file)
        return refuse("Config file must be specified.\n");
    return checkOutsideFile(*file, kMostDocumentBytes) ? Run(*file) : refuse(kUnreadableFile, *file);
}

Status checkSwitchOrder(const Invocation& call)
{
    const RztoolGlobals& globals = rztool_get_globals();
    if (!globals.interface_switch || globals.interface_processed)
        return CLI_ERR_NONE;
    return refuse("When %s and -i switches are used concurrently, then -i must procede %s\n", call.word(), call.word());
}

template <Status (*Show)()>
Status showSelection(const Invocation& call)
{
    const Status status = checkSwitchOrder(call);
    return status != CLI_ERR_NONE ? status : Show();
}

template <Status (*Set)(bool), bool Enabled>
Status setOnSelection(const Invocation& call)
{
    const RztoolGlobals& globals = rztool_get_globals();
    if (!globals.interface_switch && globals.selection.kind != Selection::Kind::AllPorts)
        return refuse(kNoInterface);
    const Status status = checkSwitchOrder(call);
    return status != CLI_ERR_NONE ? status : Set(Enabled);
}

Status listSupported(const Invocation& call)
{
    if (rztool_get_globals().interface_switch)
        print("The -i is ignored for option -s\n");
    const std::optional<std::string> file = call.value();
    return file ? rztool_display_supported_adapters(*file) : refuseWithHelp();
}

template <Status (*Show)()>
Status showText(const Invocation&)
{
    return Show();
}

enum class Output {
    Report,     // the mode stays quiet
    Messages,   // "-i" shows the header of its port first
    OwnHeaders, // it does not
};

struct Command {
    OemSwitch name;
    Status (*run)(const Invocation&);
    Output output;
    OemSwitch fakedName{}; // the form that only announces the command, and the flag that it sets
    bool RztoolGlobals::*fake = nullptr;
    bool changesHost = false; // under its own name; the faked form changes nothing

    bool matches(std::string_view word) const { return name.matches(word) || fakedName.matches(word); }
};

// clang-format off
constexpr Command kCommands[] = {
    {{"d"}, discover, Output::Report},
    {.name = {"u"}, .run = updateFromInput<false>, .output = Output::Report, .changesHost = true},
    {{.shortName = "nu", .withSlash = false}, updateFromInput<true>, Output::Report},
    {.name = {"asn", "activate"}, .run = activate, .output = Output::Messages, .changesHost = true},
    {{"h"}, showText<rztool_dispaly_help>, Output::Messages},
    {kBoardConfigHelpSwitch, showText<rztool_display_boardcfg_help>, Output::Messages},
    {kSupportedSwitch, listSupported, Output::Messages},
    {{"a", "all"}, withImage<updateOneCard, rztool_update_mulitiple_cards>, Output::OwnHeaders,
        {"noa", "noall"}, &RztoolGlobals::fake_flash, true},
    {{"val", "validate"}, withImage<rztool_validate_images_by_instance_implementation, rztool_validate_mulitiple_cards>,
        Output::Messages, {"noval", "novalidate"}, &RztoolGlobals::fake_flash},
    {{"b", "boardcfg"}, withBoardFile<FeatureBit::NoBoardConfigSwitch, rztool_update_board_cfg>, Output::OwnHeaders,
        {"nob", "noboardcfg"}, &RztoolGlobals::fake_boardcfg, true},
    {{"br", "boardcfg-repair"}, withBoardFile<FeatureBit::NoBoardConfigRepairSwitch, rztool_repair_board_cfg>,
        Output::OwnHeaders, {"nobr", "noboardcfg-repair"}, &RztoolGlobals::fake_boardcfg_repair, true},
    {{"info", "information"}, showSelection<rztool_display_info_For_all_available_interfaces>, Output::OwnHeaders},
    {{"vi", "view-all-interfaces"}, showSelection<rztool_view_all_available_interfaces>, Output::OwnHeaders},
    {.name = {"w0", "wol-off"}, .run = setOnSelection<rztool_set_wol_selected, false>, .output = Output::OwnHeaders, .changesHost = true},
    {.name = {"w1", "wol-on"}, .run = setOnSelection<rztool_set_wol_selected, true>, .output = Output::OwnHeaders, .changesHost = true},
    {.name = {"p0", "pxe-off"}, .run = setOnSelection<rztool_set_pxe_selected, false>, .output = Output::OwnHeaders, .changesHost = true},
    {.name = {"p1", "pxe-on"}, .run = setOnSelection<rztool_set_pxe_selected, true>, .output = Output::OwnHeaders, .changesHost = true},
};
// clang-format on

const Command* findCommand(std::string_view word)
{
    const auto command = std::ranges::find_if(kCommands, [&](const Command& row) { return row.matches(word); });
    return command != std::end(kCommands) ? command : nullptr;
}

Status runCommand(const Invocation& call)
{
    const Command* const command = findCommand(call.word());
    if (command == nullptr)
        return refuseWithHelp();
    if (command->output != Output::Report)
        rztool_silent_mode = false;
    if (command->fakedName.matches(call.word()))
        rztool_get_globals().*command->fake = true;
    return command->run(call);
}

bool showsOwnHeaders(std::string_view word)
{
    const Command* const command = findCommand(word);
    return command != nullptr && command->output == Output::OwnHeaders;
}

// Moves on to the value. One that names nothing does not end the line: the command then finds no port.
Status takeInterface(Invocation& call)
{
    RztoolGlobals& globals = rztool_get_globals();
    globals.interface_processed = true;
    rztool_silent_mode = false;
    if (globals.selection.kind == Selection::Kind::AllPorts)
        return refuse("Switch \"%s\" and -ai/--all-interfaces are exclusive\n", call.word());
    if (!call.value())
        return refuseWithHelp();

    ++call.at;
    call.selectionStatus = rztool_set_interface(call.word());
    if (call.selectionStatus == CLI_ERR_CLI_PORTOPEN)
        return call.selectionStatus;
    // A port that cannot be placed is not known to be the one meant, and the command goes no further.
    if (std::ranges::none_of(call.words, showsOwnHeaders)) {
        if (const Status shown = rztool_printHeaderOfFoundPort(); shown != CLI_ERR_NONE)
            return shown;
    }
    if (call.selectionStatus != CLI_ERR_NONE)
        print("Suspected value following -i switch: %s\n", call.word());

    if (call.argument(1))
        return CLI_ERR_NONE;
    print("Error: Expecting command following %s\n", call.word());
    return refuseWithHelp();
}

Status takeAllInterfaces(const Invocation& call)
{
    RztoolGlobals& globals = rztool_get_globals();
    if (globals.interface_processed)
        return refuse("Switch \"%s\" and -i/--interface are exclusive\n", call.word());
    rztool_silent_mode = false;
    globals.selection = {.kind = Selection::Kind::AllPorts};
    return CLI_ERR_NONE;
}

void startAfresh(Words words)
{
    const auto given = [words](const OemSwitch& name) {
        return std::ranges::any_of(words, [&](std::string_view word) { return name.matches(word); });
    };
    RztoolGlobals& globals = rztool_get_globals();
    globals = {.inventory_only = globals.inventory_only, .interface_switch = given(kInterface)};
    rztool_debug_mode = given(kDebug);
}

} // namespace

bool OemSwitch::matches(std::string_view word) const
{
    const auto spelled = [word](std::string_view prefix, std::string_view name) {
        return !name.empty() && word.starts_with(prefix) && equalsIgnoreCase(word.substr(prefix.size()), name);
    };
    return spelled("-", shortName) || spelled("--", longName) ||
           (withSlash && (spelled("/", shortName) || spelled("/", longName)));
}

bool rztool_writesReport(std::string_view word)
{
    const Command* const command = findCommand(word);
    return command != nullptr && command->output == Output::Report;
}

bool rztool_changesHost(Words words)
{
    return std::ranges::any_of(words, [](std::string_view word) {
        const Command* const command = findCommand(word);
        return command != nullptr && command->changesHost && command->name.matches(word);
    });
}

Status rztool_main(Words words)
{
    traceEntry();
    startAfresh(words);

    Invocation call{.words = words};
    for (; call.at < words.size(); ++call.at) {
        Status refusal = CLI_ERR_NONE;
        if (kInterface.matches(call.word()))
            refusal = takeInterface(call);
        else if (kAllInterfaces.matches(call.word()))
            refusal = takeAllInterfaces(call);
        else if (!kVersion.matches(call.word()))
            return runCommand(call);
        if (refusal != CLI_ERR_NONE)
            return refusal;
    }
    return call.selectionStatus;
}
