/*
 * Takes the command words of the KVU tool mode into one file-wide state, then writes the document
 * they ask for. xmltool_analyze_user_input comes first: it resets the state, loads the device
 * table and passes each word to the handler of its key. xmltool_process then opens the outputs and
 * runs the chosen mode from that state. xmltool_changesHost looks at the words alone and leaves
 * the state untouched.
 */
#include "vantrel/flash/kvu/xmlTool.h"

#include "core/appTrace.h"
#include "core/modes.h"
#include "vantrel/flash/kvu/reports.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/hostFacts.h"
#include "vantrel/support/program.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestWord = 1023;
constexpr std::size_t kLongestFileName = 260;

// None is the state before a mode word; runMode answers it with CLI_ERR_CLI_INV, so a command that
// names no mode fails.
enum class Mode { None, Inventory, Update, Version };

struct XmltoolGlobals {
    Mode mode = Mode::None;
    bool toStandardOutput = false;
    bool toErrorStream = false;
    std::string outputFile;
    std::string dumpFile;
    // Stays set when a later mac word is good, so one refused address fails the command.
    std::optional<std::string> refusedMac;
    KvuRequest request;
    char packageVersion[32] = {};
};

XmltoolGlobals globals;

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [text](std::string_view word) { return equalsIgnoreCase(text, word); });
}

void askForVersion()
{
    globals.mode = Mode::Version;
    // The version goes to standard output even when no output word was given.
    globals.toStandardOutput = true;
}

Status takeMode(std::string_view value)
{
    if (equalsIgnoreCase(value, "inventory"))
        globals.mode = Mode::Inventory;
    else if (equalsIgnoreCase(value, "update"))
        globals.mode = Mode::Update;
    else if (isOneOf(value, {"version", "ver"}))
        askForVersion();
    else
        return CLI_ERR_CLI_INV;
    return CLI_ERR_NONE;
}

// A name too long for a path is refused, rather than cut into the name of another file.
Status takeFileName(std::string_view value, std::string& name)
{
    if (value.size() > kLongestFileName)
        return CLI_ERR_CLI_INVFILE;
    name = value;
    return CLI_ERR_NONE;
}

// Outputs add up: "stdout", "stderr" and a file may all be given, each in its own word. A second
// file name replaces the first.
Status takeOutput(std::string_view value)
{
    if (equalsIgnoreCase(value, "verbose"))
        xmltools_silent_mode = false;

    if (isOneOf(value, {"stdout", "verbose"}))
        globals.toStandardOutput = true;
    else if (equalsIgnoreCase(value, "stderr"))
        globals.toErrorStream = true;
    else
        return takeFileName(value, globals.outputFile);
    return CLI_ERR_NONE;
}

Status takeFirmwareFile(std::string_view value)
{
    if (!os::pathExists(std::string{value}))
        return CLI_ERR_CLI_INVFILE;
    return takeFileName(value, globals.request.firmwareFile);
}

Status takeDumpFile(std::string_view value)
{
    return takeFileName(value, globals.dumpFile);
}

// A refused address fails the command only after the other words have had their say.
Status takeMac(std::string_view value)
{
    globals.request.mac = nicadapter_StrToMACADDR(value);
    if (!globals.request.mac)
        globals.refusedMac = std::string{value};
    return CLI_ERR_NONE;
}

// The flag is a template parameter so that each instance is a plain function that fits Key::take.
// A value outside the list, such as "off", clears the flag and is no error.
template <bool KvuRequest::*Flag>
Status takeFlag(std::string_view value)
{
    globals.request.*Flag = isOneOf(value, {"true", "on", "1", "yes", "y"});
    return CLI_ERR_NONE;
}

struct Key {
    std::string_view name;
    Status (*take)(std::string_view value);
};

// Any other key, "dbgfile" among them, is accepted and has no effect.
constexpr Key kKeys[] = {
    {"mode", takeMode},
    {"output", takeOutput},
    {"fwup", takeFirmwareFile},
    {"fwdump", takeDumpFile},
    {"mac", takeMac},
    {"comment", takeFlag<&KvuRequest::comments>},
    {"discoverall", takeFlag<&KvuRequest::discoverAll>},
};

Status takeWord(std::string_view word)
{
    // These words carry no "=", so they must be caught before the split, which would refuse them.
    if (isOneOf(word, {"all", "-all"})) {
        globals.request.discoverAll = true;
        return CLI_ERR_NONE;
    }

    const std::vector<std::string_view> pieces = splitTokens(word.substr(0, kLongestWord), "=");
    if (pieces.size() < 2)
        return CLI_ERR_CLI_INV;
    const auto key = std::ranges::find_if(kKeys, [&](const Key& row) { return equalsIgnoreCase(row.name, pieces[0]); });
    // An unknown key passes but a word without a value does not: "foo=1" gives CLI_ERR_NONE, "foo"
    // gives CLI_ERR_CLI_INV.
    return key != std::end(kKeys) ? key->take(pieces[1]) : CLI_ERR_NONE;
}

} // namespace

// The last mode word decides: "mode=update mode=inventory" gives false. Words are cut and split as
// in takeWord, and the two must stay alike.
bool xmltool_changesHost(Words words)
{
    bool update = false;
    for (const std::string_view word : words) {
        const std::vector<std::string_view> pieces = splitTokens(word.substr(0, kLongestWord), "=");
        if (pieces.size() >= 2 && equalsIgnoreCase(pieces[0], "mode"))
            update = equalsIgnoreCase(pieces[1], "update");
    }
    return update;
}

namespace {

Status runMode(ReportOutput& out)
{
    switch (globals.mode) {
    case Mode::Version:
        out.line("%s", app_getProgramVersion());
        return CLI_ERR_NONE;
    case Mode::Inventory:
        return xmltool_inventory_report(out, globals.request);
    case Mode::Update:
        // Tested here and not while the words are taken, since "fwup" may come after "mode".
        return globals.request.firmwareFile.empty() ? CLI_ERR_CLI_INV : xmltool_execution_report(out, globals.request);
    default:
        return CLI_ERR_CLI_INV;
    }
}

} // namespace

void xmltool_load_config_file(bool tellTrouble)
{
    // Drops everything an earlier command left behind, outputs and mode included, so it has to run
    // before any word is taken.
    globals = {};
    DeviceTable& table = globals.request.table;
    table = xmltool_read_config_file(os::joinPath(get_vantrel_path(), "kvutool.cfg"), tellTrouble);
    // The first entry's version stands for the whole package; with an empty table the text stays
    // empty.
    if (!table.empty())
        copyText(globals.packageVersion, table.front().version);
    xmltool_trace_config(table);
}

std::span<char> xmltool_package_version()
{
    // A view of the shared state, not a copy: the next load of the table changes what it shows.
    return globals.packageVersion;
}

Status xmltool_analyze_user_input(Words words)
{
    // Only the mode that uses the table says that it was refused.
    xmltool_load_config_file(true);
    if (words.empty())
        askForVersion();
    for (const std::string& word : words)
        if (const Status status = takeWord(word); status != CLI_ERR_NONE || globals.mode == Mode::Version)
            return status;
    if (!globals.refusedMac)
        return CLI_ERR_NONE;
    printErrorAlways("The mac value %s is no MAC address\n", *globals.refusedMac);
    return kFailed;
}

// The dump file is not written, and so not touched either.
Status xmltool_process()
{
    ReportOutput out;
    if (globals.toStandardOutput)
        out.addStandardOutput();
    if (globals.toErrorStream)
        out.addErrorStream();
    // Opened before the mode runs, so an update whose report file cannot be opened flashes
    // nothing.
    if (!globals.outputFile.empty() && !out.addFile(globals.outputFile)) {
        printAt(TraceLevel::Report, "Unable to open file for writing: %s\n", globals.outputFile);
        return CLI_ERR_CLI_INVFILE;
    }

    const Status status = runMode(out);
    // The mode's own failure goes before one from finishing the outputs.
    return firstFailure(status, out.finish());
}
